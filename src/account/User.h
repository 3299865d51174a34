#pragma once

#include "account/PendingWork.h"

#include <QTimer>

#include <stop_token>

class QJsonObject;
struct AccountReply;

/// The signed-in account. It mirrors itself into the settings, so that the next start begins signed in.
/// GUI thread only, but for setLocation and uploadHardWare.
class User : public QObject {
    Q_OBJECT

public:
    enum LoginState { LoggedOut = 0, LoggedIn = 1 };

    /// The first call restores the stored account, which counts as logged in one second later.
    static User* instance();

    bool isLoggedIn() const { return m_loginState == LoggedIn; }
    QString email() const { return m_email; }
    QString displayName() const { return m_displayName; }
    bool isAllowChangeEmail() const { return m_isAllowChangeEmail; }

    void showLoginWindow() { emit sShowLoginWindow(); }

    /// Logs in in the background and remembers the account. A failure is not reported.
    void login(const QString& email, const QString& password);
    /// Verifies a new token; sTokenLoginSuccess tells the outcome.
    void setToken(const QString& token);
    /// Also drops every reply, retry and timer that could sign the user in again.
    void logout();
    /// Logs in again with the remembered password, unless the user has logged out. Blocks like fetchTokenSync.
    void tryLogin();
    /// A new token for the remembered account; empty on any failure. Blocks in a local event loop for at most 5 s.
    QString fetchTokenSync();
    void refreshUserInfo();

    /// Our own wording of one of the service's codes. There is none yet, so callers show the service's message.
    static QString errorText(const QString& code);

    void setLocation(const QString& country, const QString& city);
    /// Reports the machine, once in the life of an installation; a report that a stop keeps from going out is left to
    /// the next start. Blocks for at most 10 s.
    static void uploadHardWare(const std::stop_token& stop = {});

signals:
    /// `type` is a LoginState.
    void sUserInfoUpdate(int type);
    void sUserInfo(const QString& userInfo);
    void sUseUserToken(const QString& token);
    void sTokenLoginSuccess(bool bSuccess);
    void sUserResetPwd();
    /// The account has a default password, which the user should replace.
    void sUserChangePwd();
    void sShowLoginWindow();
    void sLogin(const QString& email, const QString& pwd);
    void sUpdateUcContent();

private:
    User();

    void setLoginState(LoginState state, const QString& name);
    void applyLoginState();
    bool restoreCachedUserInfo();
    void loadCachedUserInfo();
    void parseUserInfo(const QJsonObject& data);

    void onLogin(const QString& email, const QString& pwd) { login(email, pwd); }
    void onLoginReply(const AccountReply& reply);
    void scheduleLoginRetry();
    void postLogout();

    void onUseUserToken(const QString& token);
    void requestUserInfo();
    void processResponse(const AccountReply& reply);
    void retry();
    void endUserInfoRequest();

    void keepPasswordNotice();
    void announcePasswordNotice();
    void onUserInfo();
    void onTimerWebloginTimeout();

    LoginState m_loginState = LoggedOut;
    bool m_loggedOut = false; ///< By the user, in this run.
    QString m_token;
    int m_id = 0;
    QString m_username;
    QString m_lastname;
    QString m_displayName;
    QString m_email;
    bool m_isAllowChangeEmail = false;
    QString m_pwdNotice;
    QString m_userInfoJson;
    PendingWork m_session;

    QString m_loginEmail;
    QString m_loginPassword;
    int m_loginRetryCount = 0;
    PendingWork m_loginRequest;

    // The user-info request under way.
    QString m_pendingToken;
    bool m_tokenLoginPending = false; ///< It is tryLogin's, so the cache stands in for an unreachable service.
    bool m_refreshUserInfo = false;   ///< It is a refresh, which leaves the stored token alone.
    int m_userInfoRetryCount = 0;
    PendingWork m_userInfoRequest;

    QTimer m_webLoginTimer;
    QString m_country;
    QString m_city;
};
