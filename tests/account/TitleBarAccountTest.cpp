/*
 * Shows the real main window and checks that the title bar leads to the right dialogs and follows
 * the login state. Handlers for dialogs that have yet to appear carry each scenario forward, and a
 * flag tells the test that the last one ran.
 */
#include "account/AccountFixture.h"
#include "account/ChangePasswordWindow.h"
#include "account/ForgetpwdWindow.h"
#include "account/LoginWindow.h"
#include "account/SignupWindow.h"
#include "mainwindow/RuvidRemoveMainWindow.h"

#include <QLabel>

using namespace test;

namespace {

class TitleBarAccount : public AccountFixture {
protected:
    void SetUp() override { m_window.show(); }

    RuvidRemoveMainWindow m_window;
};

TEST_F(TitleBarAccount, TheDialogsLeadToEachOtherOneAtATime) {
    bool arrived = false;
    // The handlers are in place before the click that starts the chain.
    whenShown<LoginWindow>([](LoginWindow& login) { click(login, "loginForgetBtn"); });
    // The second login handler is added here, or the first login dialog would take it too.
    whenShown<ForgetpwdWindow>([](ForgetpwdWindow& forgotten) {
        click(forgotten, "signupToLoginBtn");
        whenShown<LoginWindow>(
            [](LoginWindow& login) { emit child<QLabel>(login, "loginSignupBtn").linkActivated({}); });
    });
    whenShown<SignupWindow>([&](SignupWindow& signup) {
        // The dialogs before this one must be gone, not hidden beneath it.
        EXPECT_EQ(m_window.findChildren<BaseAuthDialog*>().size(), 1);
        signup.reject();
        arrived = true;
    });
    click(m_window, "title_login2btn");
    EXPECT_TRUE(waitUntil([&] { return arrived; }));
}

TEST_F(TitleBarAccount, TheUserCentreChangesThePasswordAndLogsOut) {
    signIn();
    bool opened = false;
    whenShown<ChangePasswordWindow>([&](ChangePasswordWindow& dialog) {
        dialog.reject();
        opened = true;
    });
    click(m_window, "title_userbtn");
    click(m_window, "changePwdBtn");
    ASSERT_TRUE(waitUntil([&] { return opened; }));

    click(m_window, "title_userbtn");
    click(m_window, "logoutBtn");
    // Logging out swaps the two title buttons at once.
    EXPECT_TRUE(child(m_window, "title_login2btn").isVisible());
    EXPECT_FALSE(child(m_window, "title_userbtn").isVisible());
}

} // namespace
