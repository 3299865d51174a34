#include "account/AccountRequests.h"

#include "app/Addresses.h"
#include "app/AppUrl.h"
#include "app/DeploymentSetting.h"
#include "app/JsonText.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

using namespace std::chrono_literals;

namespace {

constexpr auto kRequestLimit = 10s;
constexpr auto kBlockingLoginLimit = 5s;
constexpr char kUserAgent[] =
    "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/36.0.1985.143 Safari/537.36";

const AppUrl& urls() {
    return *AppUrl::instance();
}

QByteArray indented(const QJsonObject& object) {
    return QJsonDocument(object).toJson();
}

/// One line with the members in the given order: {"a": "b", "c": 1 }
QByteArray oneLine(std::initializer_list<std::pair<QByteArray, QJsonValue>> members) {
    QByteArrayList texts;
    for (const auto& [name, value] : members) {
        const QByteArray inBrackets = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        texts << '"' + name + "\": " + inBrackets.mid(1).chopped(1);
    }
    return '{' + texts.join(", ") + " }";
}

AccountRequest plainPost(const char* logTag, const QString& url, const QByteArray& body) {
    return {logTag,
            {.method = HttpRequest::Post,
             .url = url,
             .headers = {{"Content-Type", "application/json"}},
             .body = body,
             .idleLimit = kRequestLimit}};
}

AccountRequest browserPost(const char* logTag, const QString& url, const QByteArray& body) {
    AccountRequest request = plainPost(logTag, url, body);
    request.http.headers = {{"Content-Type", "application/json; charset=utf-8"}, {"User-Agent", kUserAgent}};
    return request;
}

AccountRequest withToken(const QString& token, AccountRequest request) {
    request.http.headers["token"] = token.toUtf8();
    return request;
}

QByteArray loginBody(const QString& email, const QString& password) {
    return indented({{"email", email},
                     {"password", password},
                     {"site", urls().argSite()},
                     {"product", urls().argProduct()},
                     {"platform", urls().argPlatformWin()},
                     {"encryption_key", deploymentSetting(&platform::Deployment::login_key)}});
}

AccountRequest oneLineCheck(const QString& email, const char* action) {
    return browserPost("[Check Email]", urls().checkEmail(),
                       oneLine({{"email", email}, {"site", urls().argSite()}, {"action", action}}));
}

AccountRequest indentedCheck(const char* logTag, const QString& email, const char* action) {
    return plainPost(logTag, urls().checkEmail(),
                     indented({{"email", email}, {"site", urls().argSite()}, {"action", action}}));
}

std::optional<AccountReply> readReply(const AccountRequest& request, const HttpResponse& response) {
    QJsonObject envelope;
    const bool usable = response.status == 200 && response.ok() && parseJsonObjectStrict(response.body, envelope) == 0;
    qDebug().noquote() << request.logTag << withoutLogins(request.http.url.toString()) << "status" << response.status
                       << "code" << envelope.value("code").toInt();
    if (!usable)
        return std::nullopt;
    return AccountReply{envelope.value("code"), envelope.value("msg").toString(), envelope.value("data").toObject()};
}

} // namespace

namespace AccountRequests {

AccountRequest login(const QString& email, const QString& password) {
    return browserPost("[Login]", urls().login(), loginBody(email, password));
}

AccountRequest blockingLogin(const QString& email, const QString& password) {
    AccountRequest request = plainPost("[token test]", urls().login(), loginBody(email, password));
    request.http.timeLimit = kBlockingLoginLimit;
    return request;
}

AccountRequest userInfo(const QString& token) {
    return withToken(
        token, {"[Token User Info]",
                {.url = urls().getUserInfo(), .headers = {{"User-Agent", kUserAgent}}, .timeLimit = kRequestLimit}});
}

AccountRequest logout(const QString& token) {
    return withToken(token, browserPost("[Logout]", urls().logout(), {}));
}

AccountRequest checkLoginEmail(const QString& email) {
    return oneLineCheck(email, "reset");
}

AccountRequest checkSignupEmail(const QString& email) {
    return oneLineCheck(email, "store");
}

AccountRequest checkForgottenEmail(const QString& email) {
    return indentedCheck("[Forget Password]", email, "reset");
}

AccountRequest checkNewEmail(const QString& email) {
    return indentedCheck("[Check email]", email, "store");
}

AccountRequest dialogLogin(const QString& email, const QString& password) {
    return plainPost("[Login]", urls().login(), loginBody(email, password));
}

AccountRequest signup(const QString& email, const QString& name, const QString& password) {
    return browserPost("[Register]", urls().registerUser(),
                       oneLine({{"email", email},
                                {"username", name},
                                {"lastname", ""},
                                {"password", password},
                                {"site", urls().argSite()},
                                {"product", urls().argProduct()},
                                {"platform", urls().argPlatformWin()}}));
}

AccountRequest resetMail(const QString& email) {
    return plainPost("[Forget Password]", urls().forgetPasswordEmail(),
                     indented({{"email", email}, {"site", urls().argSite()}, {"product", urls().argProduct()}}));
}

AccountRequest setPassword(const QString& email, const QString& password) {
    return browserPost("[Change Default Pwd]", urls().setPassword(),
                       oneLine({{"email", email}, {"password", password}, {"site", urls().argSite()}}));
}

AccountRequest changePassword(const QString& token, const QString& password, const QString& newPassword) {
    return withToken(token, browserPost("[Change password]", urls().resetPassword(),
                                        oneLine({{"password", password}, {"new_password", newPassword}})));
}

AccountRequest changeEmail(const QString& token, const QString& password, const QString& newEmail) {
    return plainPost("[Change email]", urls().changeEmail(),
                     indented({{"email", newEmail}, {"password", password}, {"token", token}}));
}

void send(const AccountRequest& request, QObject* context, AccountHandler onFinished) {
    HttpClient::send(request.http, context, [request, handler = std::move(onFinished)](const HttpResponse& response) {
        handler(readReply(request, response));
    });
}

std::optional<AccountReply> sendAndWait(const AccountRequest& request) {
    return readReply(request, HttpClient::sendAndWait(request.http));
}

} // namespace AccountRequests
