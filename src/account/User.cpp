#include "account/User.h"

#include "account/AccountRequests.h"
#include "app/Config.h"
#include "app/Database.h"
#include "app/GAnalytics.h"
#include "app/JsonText.h"
#include "app/SoleInstance.h"

#include <QDebug>
#include <QPointer>

using namespace std::chrono_literals;

namespace {

constexpr int kMaxRetries = 6;
constexpr auto kLoginRetryDelay = 200ms;
constexpr auto kUserInfoRetryDelay = 500ms;
constexpr auto kCachedLoginDelay = 1s;
constexpr auto kStoredNoticeDelay = 500ms;
constexpr auto kStateReportDelay = 2s;
constexpr auto kWebLoginInterval = 1s;

constexpr char kNoticeDefaultPassword[] = "reset";
constexpr char kNoticeResetPassword[] = "password";

Config& config() {
    return *Config::instance();
}

/// Another account's notice must not count: answering it would set that account's password.
QString storedNoticeFor(const QString& email) {
    return !email.isEmpty() && email == config().getRegisterEmail() ? config().getRegisterPwdNotice() : QString();
}

} // namespace

User* User::instance() {
    return SoleInstance<User>::get([] { return new User; });
}

User::User() {
    connect(this, &User::sUseUserToken, this, &User::onUseUserToken);
    connect(this, &User::sUserInfo, this, &User::onUserInfo);
    connect(this, &User::sLogin, this, &User::onLogin);
    connect(&m_webLoginTimer, &QTimer::timeout, this, &User::onTimerWebloginTimeout);
    loadCachedUserInfo();
}

QString User::errorText(const QString& /*code*/) {
    return {};
}

void User::setLocation(const QString& country, const QString& city) {
    m_country = country;
    m_city = city;
}

// The login state

void User::setLoginState(LoginState state, const QString& name) {
    m_loginState = state;
    config().setMemberType(state);
    if (state == LoggedIn)
        config().setMemberName(name);
    config().commitLoginState();
    if (state == LoggedIn) {
        emit sUserInfoUpdate(state);
        qDebug() << "login normal";
        return;
    }
    m_displayName.clear();
    m_email.clear();
    emit sUserInfoUpdate(state);
    emit sUserInfo("{}");
    qDebug() << "login out";
}

void User::applyLoginState() {
    if (!m_token.isEmpty())
        setLoginState(LoggedIn, m_username);
    emit sTokenLoginSuccess(true);
}

bool User::restoreCachedUserInfo() {
    m_userInfoJson = config().getUserInfo();
    QJsonObject data;
    if (parseJsonObjectStrict(m_userInfoJson, data) != 0)
        return false;
    parseUserInfo(data);
    return true;
}

void User::loadCachedUserInfo() {
    if (restoreCachedUserInfo())
        QTimer::singleShot(kCachedLoginDelay, m_session.context(), [this] { applyLoginState(); });
}

void User::parseUserInfo(const QJsonObject& data) {
    m_token = data["token"].toString();
    m_id = data["id"].toInt();
    m_username = data["username"].toString();
    m_lastname = data["lastname"].toString();
    m_email = data["email"].toString();
    m_displayName = m_lastname.isEmpty() ? m_username : m_username + ' ' + m_lastname;
    m_isAllowChangeEmail = data["isAllowChangeEmail"].toBool();
    m_pwdNotice = data["pwd_notice"].toString();

    if (!m_refreshUserInfo)
        config().setAccountToken(m_token);
    config().setAccountEmail(m_email);
    Database::instance()->saveLoginEmail(m_email, {});
}

// Logging in and out

void User::login(const QString& email, const QString& password) {
    m_loginEmail = email;
    m_loginPassword = password;
    m_loginRequest.drop();
    AccountRequests::send(AccountRequests::login(email, password), m_loginRequest.context(),
                          [this](const auto& reply) { reply ? onLoginReply(*reply) : scheduleLoginRetry(); });
}

void User::onLoginReply(const AccountReply& reply) {
    sendAnalyticsEvent("user_login_" + reply.code.toString());
    if (reply.token().isEmpty())
        return scheduleLoginRetry();

    setToken(reply.token());
    config().setMemberRememberLoginAccount(m_loginEmail);
    if (config().getMemberRememberLogin())
        config().setMemberRememberLoginPwd(m_loginPassword);
    m_email = m_loginEmail;
    config().setAccountEmail(m_email);
}

void User::scheduleLoginRetry() {
    if (++m_loginRetryCount > kMaxRetries)
        m_loginRetryCount = 0;
    else
        QTimer::singleShot(kLoginRetryDelay, m_loginRequest.context(),
                           [this] { emit sLogin(m_loginEmail, m_loginPassword); });
}

void User::setToken(const QString& token) {
    m_token = token;
    config().setAccountToken(token);
    m_loggedOut = false;
    emit sUseUserToken(token);
}

void User::tryLogin() {
    if (m_loggedOut)
        return;
    qDebug() << "[tryLogin]";
    const QPointer<QObject> session = m_session.context();

    m_email = config().getAccountEmail();
    m_pwdNotice = storedNoticeFor(m_email);
    if (m_pwdNotice == kNoticeDefaultPassword || m_pwdNotice == kNoticeResetPassword)
        return QTimer::singleShot(kStoredNoticeDelay, session.data(), [this] { announcePasswordNotice(); });

    const QString token = fetchTokenSync();
    if (!session) // The user logged out during the wait.
        return;
    if (token.isEmpty()) {
        m_userInfoJson = "{}";
        onUserInfo();
    } else {
        qDebug() << "[use Token]";
        m_tokenLoginPending = true;
        emit sUseUserToken(token);
    }
    QTimer::singleShot(kStateReportDelay, session.data(), [this] { emit sUserInfoUpdate(m_loginState); });
}

QString User::fetchTokenSync() {
    const QString email = config().getMemberRememberLoginAccount();
    const QString password = config().getMemberRememberLoginPwd();
    if (email.isEmpty() || password.isEmpty() || config().getAccountToken().isEmpty())
        return {};
    const auto reply = AccountRequests::sendAndWait(AccountRequests::blockingLogin(email, password));
    return reply ? reply->token() : QString();
}

void User::logout() {
    qDebug() << "log out";
    m_session.drop();
    m_loginRequest.drop();
    endUserInfoRequest();
    m_loggedOut = true;
    setLoginState(LoggedOut, {});

    m_loginEmail.clear();
    m_loginPassword.clear();
    m_userInfoJson = "{}";
    config().setAccountEmail({});
    config().setAccountToken({});
    config().setUserInfo({});
    postLogout();
}

void User::postLogout() {
    AccountRequests::send(AccountRequests::logout(m_token), this, [](const auto&) {});
}

// The user information

void User::onUseUserToken(const QString& token) {
    m_pendingToken = token;
    m_refreshUserInfo = false;
    requestUserInfo();
}

void User::refreshUserInfo() {
    if (!m_pendingToken.isEmpty()) // The answer is on its way already.
        return;
    m_pendingToken = config().getAccountToken();
    m_refreshUserInfo = true;
    requestUserInfo();
}

void User::requestUserInfo() {
    m_userInfoRequest.drop();
    AccountRequests::send(AccountRequests::userInfo(m_pendingToken), m_userInfoRequest.context(),
                          [this](const auto& reply) { reply ? processResponse(*reply) : retry(); });
}

void User::processResponse(const AccountReply& reply) {
    if (!reply.ok()) {
        m_userInfoRetryCount = 0;
        m_token.clear();
        endUserInfoRequest();
        emit sTokenLoginSuccess(false);
        return;
    }
    QJsonObject data = reply.data;
    data["token"] = m_pendingToken;
    m_userInfoJson = jsonObjectToText(data);
    config().setUserInfo(m_userInfoJson);
    qDebug() << "[UserInfo Detail save to JS]";
    parseUserInfo(data);
    endUserInfoRequest();

    keepPasswordNotice();
    applyLoginState();
    announcePasswordNotice();
    emit sUserInfo(m_userInfoJson);
    emit sUpdateUcContent();
}

void User::retry() {
    if (++m_userInfoRetryCount <= kMaxRetries)
        return QTimer::singleShot(kUserInfoRetryDelay, m_userInfoRequest.context(), [this] { requestUserInfo(); });

    const bool useCache = m_tokenLoginPending;
    m_userInfoRetryCount = 0;
    m_token.clear();
    endUserInfoRequest();
    if (!useCache)
        emit sTokenLoginSuccess(false);
    else if (restoreCachedUserInfo())
        applyLoginState();
}

void User::endUserInfoRequest() {
    m_userInfoRequest.drop();
    m_pendingToken.clear();
    m_tokenLoginPending = false;
    m_refreshUserInfo = false;
}

void User::keepPasswordNotice() {
    if (m_pwdNotice.isEmpty() || m_pwdNotice == "none") {
        m_pwdNotice = storedNoticeFor(m_email);
        return;
    }
    config().setRegisterEmail(m_email);
    config().setRegisterPwdNotice(m_pwdNotice);
}

void User::announcePasswordNotice() {
    if (m_pwdNotice == kNoticeDefaultPassword)
        emit sUserChangePwd();
    else if (m_pwdNotice == kNoticeResetPassword)
        emit sUserResetPwd();
}

/// From the first user information on, it is repeated for listeners that come later.
void User::onUserInfo() {
    if (!m_webLoginTimer.isActive())
        m_webLoginTimer.start(kWebLoginInterval);
}

void User::onTimerWebloginTimeout() {
    emit sUserInfo(m_userInfoJson);
}
