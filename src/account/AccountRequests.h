#pragma once

#include "app/HttpClient.h"

#include <QJsonObject>

#include <optional>

struct AccountRequest {
    const char* logTag = "";
    HttpRequest http;
};

/// The account service's envelope.
struct AccountReply {
    QJsonValue code;
    QString message;
    QJsonObject data;

    bool ok() const { return code.toInt() == 200; }
    QString codeText() const { return QString::number(code.toInt()); }
    QString token() const { return data.value("token").toString(); }
};

/// The reply is empty when the transfer failed or the body is not a JSON object.
using AccountHandler = std::function<void(const std::optional<AccountReply>&)>;

/// What the account service is sent. Bodies and headers hold secrets, so the log gets the address, the status and the
/// reply's code and nothing else.
namespace AccountRequests {

// The session's requests.
AccountRequest login(const QString& email, const QString& password);
AccountRequest blockingLogin(const QString& email, const QString& password);
AccountRequest userInfo(const QString& token);
AccountRequest logout(const QString& token);

// The dialogs' checks of an address.
AccountRequest checkLoginEmail(const QString& email);
AccountRequest checkSignupEmail(const QString& email);
AccountRequest checkForgottenEmail(const QString& email);
AccountRequest checkNewEmail(const QString& email);

// What the dialogs submit.
AccountRequest dialogLogin(const QString& email, const QString& password);
AccountRequest signup(const QString& email, const QString& name, const QString& password);
AccountRequest resetMail(const QString& email);
AccountRequest setPassword(const QString& email, const QString& password);
AccountRequest changePassword(const QString& token, const QString& password, const QString& newPassword);
AccountRequest changeEmail(const QString& token, const QString& password, const QString& newEmail);

/// The handler runs once, later, unless `context` is destroyed first.
void send(const AccountRequest& request, QObject* context, AccountHandler onFinished);
std::optional<AccountReply> sendAndWait(const AccountRequest& request);

} // namespace AccountRequests
