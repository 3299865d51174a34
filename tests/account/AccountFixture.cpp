/*
 * Sets up accounts through real signup requests, scripts the test server's replies and reads back
 * the requests it recorded.
 */
#include "account/AccountFixture.h"

#include "account/AccountRequests.h"

namespace test {

QString AccountFixture::createAccount(const QString& email) {
    return AccountRequests::sendAndWait(AccountRequests::signup(email, "Ada", kPassword))
        .value_or(AccountReply{})
        .token();
}

void AccountFixture::signIn() {
    // The service must know the account before the login is sent.
    createAccount();
    config().setMemberRememberLogin(true);
    user().login(kEmail, kPassword);
    ASSERT_TRUE(waitUntil([] { return user().isLoggedIn(); }));
}

void AccountFixture::answer(const std::string& path, const services::Reply& reply, int times) {
    m_services.server().Script(path, {.times = times, .reply = reply});
}

void AccountFixture::stall(const std::string& path) {
    m_services.server().Script(path, {.stall = true});
}

// With nothing recorded, an empty request is returned, so a comparison fails instead of back()
// reading an empty list.
services::Request AccountFixture::last(const std::string& path) {
    const auto requests = m_services.server().Requests(path);
    return requests.empty() ? services::Request{} : requests.back();
}

} // namespace test
