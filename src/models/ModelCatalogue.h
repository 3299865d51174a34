#pragma once

#include <QSize>

#include <vector>

/// How the "Select Model" dialog presents the separation modes. Texts are untranslated.
struct ModelCatalogueEntry {
    int modelType;
    const char* iconFile;
    QSize iconSize;
    const char* title;
    const char* subtitle;
};

struct ModelCatalogueGroup {
    const char* title;
    int columns;
    QSize cardSize;
    std::vector<ModelCatalogueEntry> entries;

    bool hasWideCards() const { return cardSize.width() > 200; }
};

/// The first entry is the one selected at first.
const std::vector<ModelCatalogueGroup>& modelCatalogue();
