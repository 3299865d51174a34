#pragma once

#include <QString>

/// The program's name, version and edition switches.
class AppInfo {
public:
    static AppInfo* instance();

    /// Takes the three version texts from "config.json" beside the executable, where it sets them.
    void loadLocalConfig();
    void loadLocalConfig(const QString& path);

    QString version() const;
    QString versionForWeb() const;
    QString upgradeDate() const;

    /// Seconds between two checks of the stored login.
    int loginRefreshInterval() const { return 86400; }

    QString appName() const;
    QString appFileName() const;
    bool hideUser() const;
    bool useMP4() const;

    /// A deployment setting of the same name takes the place of the edition's value.
    QString gaMeasurementId() const;
    QString gaApiSecret() const;

    QString gaMeasurementIdMac() const;
    QString gaApiSecretMac() const;

private:
    AppInfo();

    QString m_localVersion;
    QString m_localVersionForWeb;
    QString m_localUpgradeDate;
};
