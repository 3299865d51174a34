#pragma once

#include <QString>

/// What the export chooser remembers.
struct StemDownloadSettings {
    /// "all" exports the chosen stems one by one, "mix" exports their mix.
    QString selectedTab = QStringLiteral("all");
    bool ruvid = true;
    bool drums = true;
    bool bass = true;
    bool piano = true;
    bool guitar = true;
    bool otherStem = true;

    bool operator==(const StemDownloadSettings&) const = default;
};
