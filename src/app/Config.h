/*
 * Gives the settings typed getters and setters over a store of text, in which a key names a value.
 * The inline getters convert the text as they read it: numbers are parsed, flags are compared with
 * "1", and a few login values pass through secret and storeSecret instead. A key that was never
 * written reads as empty text, so a number comes out as 0 and a flag as false, and valueOr
 * supplies a fallback where empty text would be no use. As nothing is cached, two reads in a row
 * may differ when another thread writes between them.
 */
#pragma once

#include <QObject>

class Database;

/// The typed settings. Nothing is cached, and any thread may read and write.
class Config : public QObject {
    Q_OBJECT

public:
    /// The first call opens the settings database and restores the save location.
    static Config* instance();

    /// Empty for a key that was never written.
    QString value(const QString& key) const;

    /// Logs the value, so it is not for secrets.
    void setValue(const QString& key, const QString& value);

    // Installation.
    qint64 getFirstTimeInstall() const { return value("first_time_install").toLongLong(); }
    void checkFirstTimeInstall();
    void sendInstallEvent(const QString& baseName);
    // Stores the word "no" and not a "0" or "1", so this key cannot be tested in the way of the
    // flags below.
    void setFirstSetup() { store("first_setup", "no"); }
    void setUpgradeSuccessDialog(bool shown, int version);
    QString getGaClientId() const { return value("ga_client_id"); }
    void setGaClientId(const QString& text) { store("ga_client_id", text); }
    int getHardware() const;
    void setHardware(int reported);

    // Account.
    void setMemberType(int type) { store("member_type", QString::number(type)); }
    void setMemberName(const QString& text) { store("member_name", text); }
    // Only the exact text "1" counts as on. A new settings file starts with "1" under this key, so
    // the choice is on until something else is stored.
    bool getMemberRememberLogin() const { return value("member_remember_login") == "1"; }
    void setMemberRememberLogin(bool on) { storeFlag("member_remember_login", on); }
    QString getMemberRememberLoginAccount() const { return value("member_remember_login_account"); }
    void setMemberRememberLoginAccount(const QString& text) { store("member_remember_login_account", text); }
    QString getAccountEmail() const { return value("account_email"); }
    void setAccountEmail(const QString& text) { store("account_email", text); }
    QString getRegisterEmail() const { return value("register_email"); }
    void setRegisterEmail(const QString& text) { store("register_email", text); }
    QString getRegisterPwdNotice() const { return value("register_pwd_notice"); }
    void setRegisterPwdNotice(const QString& text) { store("register_pwd_notice", text); }

    /// Nothing is left to do: each setter has written its key.
    void commitLoginState() {}

    // Sealed at rest; the user information holds the token.
    QString getMemberRememberLoginPwd() const { return secret("member_remember_login_pwd"); }
    // The getter reads with secret, so this has to write with storeSecret; the two must change
    // together.
    void setMemberRememberLoginPwd(const QString& text) { storeSecret("member_remember_login_pwd", text); }
    QString getAccountToken() const { return secret("account_token"); }
    void setAccountToken(const QString& text) { storeSecret("account_token", text); }
    QString getUserInfo() const { return secret("user_info"); }
    void setUserInfo(const QString& text) { storeSecret("user_info", text); }

    // Export.
    QString getSettingDownloadFormat() const;
    void setSettingDownloadFormat(const QString& format);
    // The unit is part of the stored text, so a caller that needs a number has to parse it out of
    // "44.1khz".
    QString getSettingDownloadSampleRate() const { return valueOr("settings_download_sample_rate", "44.1khz"); }
    void setSettingDownloadSampleRate(const QString& text) { store("settings_download_sample_rate", text); }
    QString getSettingDownloadBitDepth() const { return valueOr("settings_download_bit_depth", "16-bit"); }
    void setSettingDownloadBitDepth(const QString& text) { store("settings_download_bit_depth", text); }
    bool getSettingShowNotificationWhenDownloaded() const;
    void setSettingShowNotificationWhenDownloaded(bool on);

    // Closing the main window.
    bool getSettingUseSystemTrayWhenClose() const { return value("settings_use_system_tray_when_close") == "1"; }
    void setSettingUseSystemTrayWhenClose(bool on) { storeFlag("settings_use_system_tray_when_close", on); }
    // A key that was never written is not "1", so the tip counts as wanted until the user hides
    // it.
    bool getSettingHideCloseTipDialog() const { return value("settings_hide_close_tip_dialog") == "1"; }
    void setSettingHideCloseTipDialog(bool on) { storeFlag("settings_hide_close_tip_dialog", on); }
    void quitApplication();

    /// The models' root folder. The first read stores the default.
    QString getSdkModelStoragePath();
    void setSdkModelStoragePath(const QString& folder);

    // The last geolocation lookup.
    QString getCountry() const { return value("country"); }
    // Written with setValue, so the country, like the city and the time below, appears in the log.
    void setCountry(const QString& text) { setValue("country", text); }
    QString getCity() const { return value("city"); }
    void setCity(const QString& text) { setValue("city", text); }
    // The key has a small "t" in "time". Getter and setter must keep the same spelling, or the
    // stored time is no longer found.
    QString getLastOpenTime() const { return value("lastOpentime"); }
    void setLastOpenTime(const QString& text) { setValue("lastOpentime", text); }

signals:
    // Carries no value; a receiver reads the new format with getSettingDownloadFormat.
    void sSettingDownloadFormatChanged();

protected:
    // Protected, so that an object comes from instance() or from a subclass.
    Config();

private:
    QString valueOr(const QString& key, const QString& fallback) const;
    QString secret(const QString& key) const;
    void store(const QString& key, const QString& value);
    void storeFlag(const QString& key, bool on);
    void storeSecret(const QString& key, const QString& value);

    // Not owned: the destructor of Database is protected, so this class could not delete it.
    Database* m_database;
};
