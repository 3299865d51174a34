#pragma once

#include "app/Config.h"

/// The split quality, as it is stored.
enum SplitMode { SplitModeStandard = 0, SplitModePro = 1, SplitModeStudio = 2 };

/// How many windows overlap at that quality: 1, 2 or 4.
int splitModeOverlap(int mode);

/// The settings of the separation screens.
class SonaroConfig : public Config {
    Q_OBJECT

public:
    static SonaroConfig* instance();

    /// Where files were last added from. The first read stores the user's Music folder.
    QString getLastFileDir();
    void setLastFileDir(const QString& folder) { setValue("lastFileDir", folder); }

    /// Always a valid SplitMode.
    int getSplitMode() const;
    void setSplitMode(int mode) { setValue("splitMode", QString::number(mode)); }

    /// The worker's `num_overlap`.
    int splitModeFlag() const { return splitModeOverlap(getSplitMode()); }

    bool getSplitSettingsTipShown() const { return value("splitSettingsTipShown") == "yes"; }
    void setSplitSettingsTipShown(bool shown) { setValue("splitSettingsTipShown", shown ? "yes" : "no"); }

private:
    SonaroConfig() = default;
};
