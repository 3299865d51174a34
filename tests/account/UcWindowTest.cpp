/*
 * Opens the user centre as a popup of a button and checks the account link it opens and how it
 * goes away after a logout.
 */
#include "account/UcWindow.h"

#include "account/AccountFixture.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace test;

namespace {

class UserCentre : public AccountFixture {
protected:
    QPointer<UcWindow> open() {
        // Puts the button in its pressed state, which the popup must undo when it closes.
        m_button.setCheckable(true);
        m_button.setChecked(true);
        auto* popup = new UcWindow(&m_button);
        popup->setAccountCenterVisible(true);
        popup->show();
        return popup;
    }

    QPushButton m_button;
};

TEST_F(UserCentre, OpensTheAccountPageWithoutThePassword) {
    config().setMemberRememberLoginAccount("a+b&c.rather.long@example.com");
    config().setMemberRememberLoginPwd(kPassword);
    const OpenedUrls opened;
    const QPointer popup = open();
    // The 29 characters are cut to the first 23 and three dots.
    EXPECT_EQ(child<QLabel>(*popup, "labEmail").text(), "a+b&c.rather.long@examp...");
    click(*popup, "userBtn");
    // Unescaped, the & would end the parameter and the + could be read as a space.
    EXPECT_EQ(opened.urls,
              QStringList{"https://www.sonaro.example/account/?email=a%2Bb%26c.rather.long%40example.com"});
}

TEST_F(UserCentre, LogsOutGoesAwayAndReleasesItsButton) {
    signIn();
    const QPointer popup = open();
    click(*popup, "logoutBtn");
    EXPECT_FALSE(user().isLoggedIn());
    EXPECT_TRUE(waitUntil([&] { return !popup; }));
    EXPECT_FALSE(m_button.isChecked());
}

} // namespace
