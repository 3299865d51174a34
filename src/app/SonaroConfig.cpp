/*
 * Reads the separation settings from their stored form and puts a default in place of a missing or
 * unusable value.
 */
#include "app/SonaroConfig.h"

#include <QStandardPaths>

int splitModeOverlap(int mode) {
    switch (mode) {
    case SplitModePro:
        return 2;
    case SplitModeStudio:
        return 4;
    default:
        return 1;
    }
}

SonaroConfig* SonaroConfig::instance() {
    static SonaroConfig config;
    return &config;
}

QString SonaroConfig::getLastFileDir() {
    QString folder = value("lastFileDir");
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
        setLastFileDir(folder);
    }
    return folder;
}

int SonaroConfig::getSplitMode() const {
    // Missing or non-numeric text converts to 0, the standard mode; a stored 7 ends as the
    // standard mode too.
    const int mode = value("splitMode").toInt();
    return mode == SplitModePro || mode == SplitModeStudio ? mode : SplitModeStandard;
}
