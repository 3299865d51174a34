/*
 * Answers the account and feedback requests of the local services. One AccountService stands
 * behind nearly all routes: Answer() takes the lock, parses the body, calls the route's method,
 * saves the accounts after a POST and wraps the outcome in an envelope of code, message and data.
 * A method refuses by throwing Refusal, which skips the save, so it has to make its checks before
 * it changes an account. Refusals still travel with HTTP status 200, and only the envelope's code
 * tells them apart.
 */
#include "services/AccountRoutes.h"

#include "platform/Crypto.h"
#include "platform/WholeFile.h"
#include "services/AccountStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <mutex>

namespace services {
namespace {

using Json = nlohmann::json;

// Written in hex this gives 12 characters, within the 6 to 18 that ValidPassword() allows.
constexpr std::size_t kMailedPasswordBytes = 6;

/// Thrown by a route, before it has changed anything.
struct Refusal : std::runtime_error {
    Refusal(int refusal_code, const char* message) : std::runtime_error(message), code(refusal_code) {}
    int code;
};

struct Call {
    Json body;
    std::string token; ///< Of the header.

    // A missing member, one that is not a string and a body that is not a JSON object all read as
    // empty text, so the routes need no checks of their own for these.
    std::string Text(const char* name) const {
        const auto member = body.find(name);
        return member != body.end() && member->is_string() ? member->get<std::string>() : "";
    }
};

// Null data is sent as an empty object, so a client finds an object there even when a route
// returns nothing.
Reply Envelope(int code, const std::string& message, const Json& data = {}) {
    return Reply::Json(Json{{"code", code}, {"msg", message}, {"data", data.is_null() ? Json::object() : data}}.dump());
}

std::string ValidPassword(std::string password) {
    // Counts characters rather than bytes by leaving out UTF-8 continuation bytes, which have the
    // form 10xxxxxx. A password of five ASCII letters and one "ä" has 7 bytes and counts as 6.
    const auto characters = std::ranges::count_if(password, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
    if (characters < 6 || characters > 18)
        throw Refusal(400, "Password must be 6-18 characters.");
    return password;
}

// Looks only at the current password. A mailed one does not pass here until a login has made it
// the current one.
void RequirePassword(const Account& account, const std::string& password) {
    if (!account.password.Matches(password))
        throw Refusal(403, "Incorrect password.");
}

/// Each route returns the reply's "data".
class AccountService {
public:
    using Route = Json (AccountService::*)(const Call&);

    // The store throws for an accounts file that it cannot understand, so the service is then not
    // created at all.
    explicit AccountService(const Site& site) : site_(site), store_(site.state_folder / "accounts.json") {}

    Reply Answer(Route route, const Request& request) {
        // Held through the route and the save, because the store is not thread-safe and routes
        // work on references into it.
        const std::scoped_lock lock(mutex_);
        try {
            // With exceptions turned off, a malformed body becomes a discarded value, in which
            // Text() finds nothing.
            const Json data = (this->*route)({Json::parse(request.body, nullptr, false), request.Header("token")});
            return request.method != "POST" || store_.Save() ? Envelope(200, "success", data) : Reply::Status(500);
        } catch (const Refusal& refusal) {
            return Envelope(refusal.code, refusal.what());
        }
    }

    Json CheckEmail(const Call& call) {
        // "store" asks whether an address can still be registered. Any other action asks whether
        // it already is.
        if (call.Text("action") == "store")
            FreeEmail(call);
        else
            Registered(call);
        return {};
    }

    Json Register(const Call& call) {
        // Both checks come before Add(), since a refusal after it would leave a half-filled
        // account in the store.
        const std::string email = FreeEmail(call);
        const std::string password = ValidPassword(call.Text("password"));
        Account& account = store_.Add();
        account.email = email;
        account.username = call.Text("username");
        account.lastname = call.Text("lastname");
        account.SetPassword(password);
        return {{"token", account.NewToken()}};
    }

    Json Login(const Call& call) {
        // Checked first, so a caller without the key gets the same answer whether or not the
        // address is registered.
        if (call.Text("encryption_key") != site_.deployment.login_key)
            throw Refusal(403, "This program may not log in here.");
        Account& account = Registered(call);
        const std::string password = call.Text("password");
        if (account.mailed_password.Matches(password)) {
            account.SetPassword(password);
            // Has to follow SetPassword(), which clears the flag. The token below also has to come
            // after it, because it drops all tokens.
            account.has_default_password = true;
        } else {
            RequirePassword(account, password);
        }
        return {{"token", account.NewToken()}};
    }

    Json UserInfo(const Call& call) {
        const Account& account = SignedIn(call.token);
        return {{"id", account.id},
                {"username", account.username},
                {"lastname", account.lastname},
                {"email", account.email},
                {"isAllowChangeEmail", true},
                {"pwd_notice", account.has_default_password ? "reset" : "none"}};
    }

    Json Logout(const Call& call) {
        // Ends this session only. The account's other tokens stay valid.
        SignedIn(call.token).RevokeToken(call.token);
        return {};
    }

    Json ChangeEmail(const Call& call) {
        // This route takes its token from the body, unlike the others, which use the header.
        Account& account = SignedIn(call.Text("token"));
        RequirePassword(account, call.Text("password"));
        account.email = FreeEmail(call);
        return {};
    }

    Json ChangePassword(const Call& call) {
        Account& account = SignedIn(call.token);
        RequirePassword(account, call.Text("password"));
        // Ends every session, the caller's included, and returns no new token, so the client has
        // to log in again.
        account.SetPassword(ValidPassword(call.Text("new_password")));
        return {};
    }

    /// The old password stays good until the mailed one is used, so that asking for a mail locks nobody out.
    Json MailPassword(const Call& call) {
        Account& account = Registered(call);
        const std::string password = platform::ToHex(platform::RandomBytes(kMailedPasswordBytes));
        // Written before the hash is stored: if the mail cannot be written, the refusal leaves the
        // account as it was.
        Write("mail.txt", "To: " + account.email + "\n\nLog in with this default password: " + password + '\n');
        account.mailed_password = PasswordHash::Of(password);
        return {};
    }

    /// The request proves nothing about its sender, so it is good only while the account's notice is open.
    Json SetPassword(const Call& call) {
        Account& account = Registered(call);
        if (!account.has_default_password)
            throw Refusal(403, "This account has no default password.");
        account.SetPassword(ValidPassword(call.Text("password")));
        return {};
    }

    Json Feedback(const Call& call) {
        if (!call.body.is_object())
            throw Refusal(400, "The form is not a JSON object.");
        // The file is read and written back whole with one more line. The lock in Answer() keeps
        // two forms from overwriting each other, and dump() escapes line breaks, so each form
        // stays on one line.
        const auto earlier = platform::ReadWholeFile(site_.state_folder / "feedback.jsonl");
        Write("feedback.jsonl", earlier.value_or("") + call.body.dump() + '\n');
        return {};
    }

private:
    // The reference points into the store's vector and holds only until an account is added.
    Account& Registered(const Call& call) {
        if (Account* account = store_.WithEmail(call.Text("email")))
            return *account;
        throw Refusal(404, "Email is not registered.");
    }

    Account& SignedIn(const std::string& token) {
        if (Account* account = store_.WithToken(token))
            return *account;
        throw Refusal(401, "Please log in again.");
    }

    std::string FreeEmail(const Call& call) {
        std::string email = call.Text("email");
        // Checks the outline only: "a@b" passes, while "@b", "a@" and "a@b@c" do not.
        if (std::ranges::count(email, '@') != 1 || email.starts_with('@') || email.ends_with('@') ||
            email.find_first_of(" \t\r\n") != std::string::npos)
            throw Refusal(400, "Please enter a valid email address.");
        if (store_.WithEmail(email))
            throw Refusal(409, "Email is already registered.");
        return email;
    }

    void Write(const char* name, const std::string& text) const {
        if (!platform::ReplacePrivateFile(site_.state_folder / name, text))
            throw Refusal(500, "The service cannot write to its folder.");
    }

    const Site site_;
    // Guards the store and also the text files that Write() replaces.
    std::mutex mutex_;
    AccountStore store_;
};

} // namespace

void AddAccountRoutes(Server& server, const Site& site) {
    // Each handler holds a share of the one service, which therefore lives as long as any of them,
    // with one lock and one store for all.
    const auto answer = [service = std::make_shared<AccountService>(site)](AccountService::Route route) {
        return [service, route](const Request& request) { return service->Answer(route, request); };
    };
    server.Post("/gu/checkEmail", answer(&AccountService::CheckEmail));
    server.Post("/gu/register", answer(&AccountService::Register));
    server.Post("/gu/login", answer(&AccountService::Login));
    server.Get("/gu/getUserInfo", answer(&AccountService::UserInfo));
    server.Post("/gu/logout", answer(&AccountService::Logout));
    server.Post("/gu/changeEmail", answer(&AccountService::ChangeEmail));
    server.Post("/gu/password/reset", answer(&AccountService::ChangePassword));
    server.Post("/gu/password/email", answer(&AccountService::MailPassword));
    server.Post("/gu/setPassword", answer(&AccountService::SetPassword));
    server.Post("/gu/feedback", answer(&AccountService::Feedback));
    // Acknowledged without looking at the body or taking the lock. Nothing is kept.
    server.Post("/dl/uploadLog", [](const Request&) { return Envelope(200, "success"); });
}

} // namespace services
