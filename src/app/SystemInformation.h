#pragma once

#include <QString>

struct SystemHardwareInfo {
    QString cpu;
    QString ram; ///< "15.86 GB"
    QString gpu; ///< The adapters' names, joined by " | ".
};

SystemHardwareInfo systemHardwareInfo();

/// The operating system as the hardware report names it; empty when unknown.
QString windowsVersionName();

/// The release as an update description names it. Empty where there is no such name, which admits every update.
QString windowsMajorName();
