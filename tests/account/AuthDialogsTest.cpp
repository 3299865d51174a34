/*
 * Drives the six account dialogs as a user would, by filling in fields and pressing Return,
 * against the test service. A Form describes each dialog, so the same helpers and the
 * parameterised tests can run on all of them. The tests then compare what the user sees, what the
 * service received and what was stored. Requests are asynchronous, so a test waits for a toast, a
 * tip or a new token before it goes on.
 */
#include "account/AccountFixture.h"
#include "account/ChangeDefaultPasswordWindow.h"
#include "account/ChangeEmailWindow.h"
#include "account/ChangePasswordWindow.h"
#include "account/ForgetpwdWindow.h"
#include "account/LoginWindow.h"
#include "account/SignupWindow.h"
#include "app/Database.h"
#include "support/Files.h"
#include "widgets/LoadingWd.h"
#include "widgets/Toast.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using namespace test;
using services::Reply;

namespace {

constexpr char kNetworkError[] = "Network error. Please try again.";
constexpr char kLengthRule[] = "Password must be 6-18 characters.";
// Ten characters, so within the length rule. The quote and backslash need escaping in JSON, and %1
// would be replaced if the text passed through QString::arg.
constexpr char kNewPassword[] = R"(a"b\c %1 d)";

// What the helpers need to know of a dialog. Entry i of goodInput goes into the field named by
// entry i of fields, and failureTip names the label that shows what the service or network
// answered.
struct Form {
    const char* name;
    std::unique_ptr<QDialog> (*make)();
    QStringList fields;
    QStringList goodInput;
    std::string path;
    const char* failureTip;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Form's namespace; a
// failing case then shows the form's name.
void PrintTo(const Form& form, std::ostream* out) {
    *out << form.name;
}

template <class Dialog> std::unique_ptr<QDialog> make() {
    return std::make_unique<Dialog>();
}

// clang-format off
const Form kLogin{"Login", make<LoginWindow>, {"loginEmailEdit", "loginPwdEdit"},
                  {kEmail, kPassword}, "/gu/login", "loginPwdLabel"};
const Form kSignup{"Signup", make<SignupWindow>, {"signupEmailEdit", "signupPwdEdit", "signupNameEdit"},
                   {kEmail, kPassword, " \"Ada\"  L\\ "}, "/gu/register", "signupNameLabel"};
const Form kForgotten{"Forgotten", make<ForgetpwdWindow>, {"forgetEmailEdit"},
                      {kEmail}, "/gu/password/email", "forgetEmailLabel"};
const Form kDefault{"Default", make<ChangeDefaultPasswordWindow>, {"changePwdEdit", "changePwd2Edit"},
                    {kNewPassword, kNewPassword}, "/gu/setPassword", "changePwd2Label"};
const Form kNewPwd{"Password", make<ChangePasswordWindow>, {"changePwdEdit", "changeNewPwdEdit", "changeNewPwd2Edit"},
                   {kPassword, kNewPassword, kNewPassword}, "/gu/password/reset", "changeNewPwd2Label"};
const Form kNewEmail{"Email", make<ChangeEmailWindow>, {"changeNewEmailEdit", "changePwdEdit"},
                     {"new@example.com", kPassword}, "/gu/changeEmail", "changePwdLabel"};
// clang-format on

class AuthDialogs : public AccountFixture {
protected:
    // Replaces and destroys the dialog of an earlier call, so references to its widgets end here.
    void open(const Form& form) {
        m_dialog = form.make();
        m_dialog->show();
    }

    // The input may not be longer than the form's fields; fields beyond it keep what the dialog
    // put there.
    void submit(const Form& form, const QStringList& input) {
        open(form);
        for (int i = 0; i < input.size(); ++i)
            child<QLineEdit>(*m_dialog, form.fields[i]).setText(input[i]);
        pressEnter(form);
    }

    void pressEnter(const Form& form) { QTest::keyClick(&child(*m_dialog, form.fields.last()), Qt::Key_Return); }

    /// Submits the form and dismisses the toast, whose text it returns.
    QString complete(const Form& form, const QStringList& input) {
        QString thanks;
        // Set up before the form is submitted, so that the toast cannot come and go unnoticed. The
        // text doubles as the signal that ends the wait below.
        whenShown<Toast>([&thanks](Toast& toast) {
            thanks = child<QLabel>(toast, "msgText").text();
            toast.close();
        });
        submit(form, input);
        // If no toast comes, the failure message carries the dialog's own tip, which usually tells
        // why.
        EXPECT_TRUE(waitUntil([&] { return !thanks.isEmpty(); })) << tip(form.failureTip);
        return thanks;
    }

    QString complete(const Form& form) { return complete(form, form.goodInput); }
    QString tip(const QString& name) const { return child<QLabel>(*m_dialog, name).text(); }
    // Qt also reports a child as not visible when its window is hidden, so after a dialog is
    // closed the overlay has to be asked with isHidden() instead.
    bool isLoading() const { return test::child<LoadingWd>(*m_dialog, {}).isVisible(); }

    // The stored user info contains the token, so it stops containing the old one once the fresh
    // login is stored. Read the old token before submitting the change, or there is nothing to
    // compare with.
    static bool getsNewToken(const QString& old) {
        return waitUntil([&] { return !config().getUserInfo().contains(old); });
    }

    // Declared in the derived fixture, so the dialog is destroyed before the test services in the
    // base.
    std::unique_ptr<QDialog> m_dialog;
};

TEST_F(AuthDialogs, ANewUserChangesPasswordAndAddressWithoutARememberedPassword) {
    // With remembering off, the password changes below must work from what the user types, and
    // none may end up in the settings.
    config().setMemberRememberLogin(false);
    EXPECT_EQ(complete(kSignup), "Sign up successfully.");
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(last(kSignup.path).body, R"({"email": "ada@example.com", "username": "Ada L\\", "lastname": "", )"
                                       R"("password": "first-secret", "site": 28, "product": 1, "platform": 1 })");
    // Signing up also signs the user in, which the next two dialogs depend on.
    ASSERT_TRUE(waitUntil([] { return user().isLoggedIn(); }));

    const QString token = config().getAccountToken();
    EXPECT_EQ(complete(kNewPwd), "Your password has been changed.");
    EXPECT_EQ(last(kNewPwd.path).body, R"({"password": "first-secret", "new_password": "a\"b\\c %1 d" })");
    ASSERT_TRUE(getsNewToken(token));
    EXPECT_EQ(config().getMemberRememberLoginPwd(), "");

    // The form's goodInput still has the first password, which no longer holds, so the input is
    // given here.
    EXPECT_EQ(complete(kNewEmail, {"new@example.com", kNewPassword}), "Your email has been changed.");
    EXPECT_TRUE(waitUntil([] { return user().email() == "new@example.com"; }));
}

TEST_F(AuthDialogs, ALoginIsRememberedFollowsANewAddressAndLeavesNoSecretInTheClear) {
    // Starts before the account exists, so the messages of the whole scenario are searched further
    // down.
    const MessageLog log;
    createAccount();
    // The stray quotes and spaces around both entries must be gone from the request body that
    // follows.
    EXPECT_EQ(complete(kLogin, {" \"ada@example.com\"", " first-secret "}), "Logged in successfully");
    EXPECT_EQ(last(kLogin.path).body, "{\n    \"email\": \"ada@example.com\",\n    \"encryption_key\": \"" +
                                          m_services.site().deployment.login_key +
                                          "\",\n    \"password\": \"first-secret\",\n    \"platform\": 1,\n"
                                          "    \"product\": 1,\n    \"site\": 28\n}\n");
    const QString token = config().getAccountToken();
    complete(kNewEmail);
    ASSERT_TRUE(getsNewToken(token));
    EXPECT_EQ(user().email(), "new@example.com");

    // A newly opened login is filled in from the settings, so it shows whether the remembered
    // address followed the change.
    open(kLogin);
    EXPECT_EQ(child<QLineEdit>(*m_dialog, "loginEmailEdit").text(), "new@example.com");
    EXPECT_EQ(child<QLineEdit>(*m_dialog, "loginPwdEdit").text(), kPassword);
    // Switching to an address other than the remembered one must clear the password, which belongs
    // to the other address.
    static_cast<LoginWindow&>(*m_dialog).setEmail(kEmail);
    EXPECT_EQ(child<QLineEdit>(*m_dialog, "loginPwdEdit").text(), "");

    // Just the log at this point; the login key is looked for here, before the files under the
    // home folder are appended.
    std::string written = MessageLog::text();
    EXPECT_NE(written.find("[Login]"), std::string::npos);
    EXPECT_EQ(written.find(m_services.site().deployment.login_key), std::string::npos);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(toPath(QDir::homePath())))
        written += entry.is_regular_file() ? ReadFile(entry.path()) : "";
    // Proves that the settings really were among the files read. Without it, the search for
    // secrets could pass by having looked at nothing.
    EXPECT_NE(written.find("member_remember_login_pwd"), std::string::npos);
    for (const QString& secret : {QString(kPassword), token, config().getAccountToken()})
        EXPECT_EQ(written.find(secret.toStdString()), std::string::npos) << secret;
}

TEST_F(AuthDialogs, AMailedPasswordIsReplacedAndOnlyThat) {
    // This account chose its own password, so the service refuses to replace a default one.
    signIn();
    submit(kDefault, kDefault.goodInput);
    ASSERT_TRUE(waitUntil([&] { return !isLoading(); }));
    EXPECT_EQ(tip(kDefault.failureTip), "This account has no default password.");
    user().logout();

    EXPECT_EQ(complete(kForgotten), "Please check your inbox/spam to reset password.");
    EXPECT_TRUE(m_dialog->isVisible());
    // The mailed password is the last word of the message, hence the text after the last space.
    const QString mail = QString::fromStdString(ReadFile(m_services.site().state_folder / "mail.txt"));
    // Must exist before the login, which emits the signal when the password came by mail.
    QSignalSpy asked(&user(), &User::sUserChangePwd);
    complete(kLogin, {kEmail, mail.section(' ', -1).trimmed()});
    ASSERT_EQ(asked.size(), 1);

    const QString token = config().getAccountToken();
    EXPECT_EQ(complete(kDefault), "Changed successfully.");
    EXPECT_EQ(last(kDefault.path).body, R"({"email": "ada@example.com", "password": "a\"b\\c %1 d", "site": 28 })");
    ASSERT_TRUE(getsNewToken(token));
    EXPECT_EQ(config().getMemberRememberLoginPwd(), kNewPassword);
    // Still one: the login that follows the change must not ask for a new password again.
    EXPECT_EQ(asked.size(), 1);
}

TEST_F(AuthDialogs, BadInputIsExplainedAndNotSent) {
    // Each row fails one rule, some of them just past the limit: 19 characters where 18 are
    // allowed, or " 12345 ", which has seven characters but five once trimmed. Six spaces count as
    // no password at all. The passwords 123456 pass those rules and fail because nobody is signed
    // in.
    const struct {
        const Form& form;
        QStringList input;
        const char* tip;
        const char* text;
    } cases[] = {
        {kLogin, {" ", kPassword}, "loginEmailLabel", "Please enter your email."},
        {kLogin, {kEmail, "12345"}, "loginPwdLabel", kLengthRule},
        {kSignup, {"ada@example", kPassword, "Ada"}, "signupEmailLabel", "Please enter a valid email address."},
        {kSignup, {"", QString(19, 'x'), ""}, "signupPwdLabel", kLengthRule},
        {kSignup, {kEmail, kPassword, " \" "}, "signupNameLabel", "Please enter your name."},
        {kForgotten, {"  "}, "forgetEmailLabel", "Please enter your email."},
        {kDefault, {"      ", "      "}, "changePwdLabel", "Please enter your password."},
        {kDefault, {"123456", "123456"}, "changePwd2Label", "Please log in first."},
        {kNewPwd, {kPassword, " 12345 ", " 12345 "}, "changeNewPwdLabel", kLengthRule},
        {kNewPwd,
         {kPassword, "123456", QString(18, 'x')},
         "changeNewPwd2Label",
         "The password does not match the previous one."},
        {kNewEmail, {"  ", kPassword}, "changeNewEmailLabel", "Please enter your email."},
    };
    for (const auto& [form, input, tipName, text] : cases) {
        submit(form, input);
        EXPECT_EQ(tip(tipName), text) << form.name;
        // The overlay is up while a request is under way, so its absence shows that the input was
        // stopped before sending.
        EXPECT_FALSE(isLoading()) << form.name;
    }
}

TEST_F(AuthDialogs, LeavingAnAddressAsksTheServiceAboutIt) {
    createAccount();
    const auto leave = [this](const Form& form, const QString& email, const QString& tipName) {
        open(form);
        auto& edit = child<QLineEdit>(*m_dialog, form.fields[0]);
        // Qt delivers focus changes to the active window, so without this wait the field might
        // never gain focus, nor lose it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
        edit.setFocus();
        edit.setText(email);
        // Takes the focus away from the field, which sets off the address check.
        m_dialog->setFocus();
        EXPECT_TRUE(waitUntil([&] { return !tip(tipName).isEmpty(); })) << form.name;
        return tip(tipName);
    };
    EXPECT_EQ(leave(kLogin, "a\"@b.c", "loginEmailLabel"), "Email is not registered.");
    EXPECT_EQ(last("/gu/checkEmail").body, R"({"email": "a\"@b.c", "site": 28, "action": "reset" })");
    EXPECT_EQ(leave(kForgotten, "a@b.c", "forgetEmailLabel"), "Email is not registered.");
    EXPECT_EQ(leave(kSignup, kEmail, "signupEmailLabel"), "Email is already registered.");
    // The account was created in lower case, so this also shows that case makes no difference.
    EXPECT_EQ(leave(kNewEmail, "ADA@example.com", "changeNewEmailLabel"), "Email is already registered.");
}

TEST_F(AuthDialogs, ATokenThatFailsItsVerificationKeepsTheLoginOpen) {
    answer(kLogin.path, Reply::Json(R"({"code": 200, "data": {"token": "forged"}})"));
    // The fault scripted last is served first. This reply has no token and costs one more attempt;
    // the next carries a forged token, which ends the attempts but fails when it is checked. That
    // makes two requests.
    answer(kLogin.path, Reply::Json(R"({"code": 200})"), 1);
    EXPECT_EQ(complete(kLogin), "Failed to login.");
    EXPECT_EQ(count(kLogin.path), 2u);
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_FALSE(isLoading());
    EXPECT_FALSE(user().isLoggedIn());
}

TEST_F(AuthDialogs, DeletingTheRememberedAddressForgetsItsPassword) {
    signIn();
    open(kLogin);
    auto& combo = child<QComboBox>(*m_dialog, "loginEmailComboBox");
    combo.showPopup();
    const QRect row = combo.view()->visualRect(combo.model()->index(0, 0));
    // A press near the right end of the row deletes the entry, while the text further left is for
    // choosing it.
    QTest::mousePress(combo.view()->viewport(), Qt::LeftButton, {}, {row.right() - 24, row.center().y()});
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(Database::instance()->loginEmails(), QStringList{});
    // The joined text is empty just when both settings are.
    EXPECT_EQ(config().getMemberRememberLoginAccount() + config().getMemberRememberLoginPwd(), "");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

class EveryAuthDialog : public AuthDialogs, public testing::WithParamInterface<Form> {
protected:
    // Gives the dialogs that need a signed-in user an address without a login, so no other request
    // disturbs the counts.
    void SetUp() override { config().setAccountEmail(kEmail); }
};

TEST_P(EveryAuthDialog, ShowsARefusalAndKeepsItThroughALanguageChange) {
    const Form& form = GetParam();
    // Keeps the address check from giving a verdict, which in some forms would land in the same
    // label as the refusal.
    answer("/gu/checkEmail", Reply::Json("not JSON"));
    answer(form.path, Reply::Json(R"({"code": 403, "msg": "No."})"));
    submit(form, form.goodInput);
    // A second Return while the first request is pending must not send another one, as the count
    // at the end shows.
    pressEnter(form);
    ASSERT_TRUE(waitUntil([&] { return !isLoading(); }));
    // Retranslating resets the dialog's texts, and the service's message must survive that.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(m_dialog.get(), &change);
    EXPECT_EQ(tip(form.failureTip), "No.");
    EXPECT_EQ(count(form.path), 1u);
}

TEST_P(EveryAuthDialog, GivesUpAfterSevenAttempts) {
    const Form& form = GetParam();
    const EndlessBody endless;
    // Faults are served newest first: two endless bodies, then three broken ones, then this one
    // for the last two attempts, 2 + 3 + 2 = 7. Each kind of failure is thus retried.
    answer(form.path, Reply::Status(500));
    answer(form.path, Reply::Json("{broken"), 3);
    m_services.server().Script(form.path, endless.fault(2));
    submit(form, form.goodInput);
    ASSERT_TRUE(waitUntil([&] { return !isLoading(); }));
    EXPECT_EQ(tip(form.failureTip), kNetworkError);
    EXPECT_EQ(count(form.path), 7u);
    // The client must have stopped reading by itself, since the body has no end.
    EXPECT_TRUE(endless.wasCutOff());
}

TEST_P(EveryAuthDialog, IgnoresTheReplyOnceItIsClosed) {
    const Form& form = GetParam();
    m_services.server().Script(form.path,
                               {.reply = Reply::Json(R"({"code": 200, "data": {"token": "t"}})"), .stall = true});
    submit(form, form.goodInput);
    // Closing earlier could cancel the dialog's work before anything was sent, and the test would
    // prove nothing.
    ASSERT_TRUE(waitUntil([&] { return count(form.path) == 1; }));
    m_dialog->reject();
    // Releases the held reply, which now reaches a dialog that is already closed.
    m_services.server().ClearFaults();
    test::letPass(200ms);
    // Every dialog takes its overlay down when it handles a reply, and the login remembers the account.
    EXPECT_FALSE(test::child<LoadingWd>(*m_dialog, {}).isHidden());
    EXPECT_EQ(config().getMemberRememberLoginAccount(), "");
    EXPECT_EQ(count(form.path), 1u);
}

INSTANTIATE_TEST_SUITE_P(Account, EveryAuthDialog,
                         testing::Values(kLogin, kSignup, kForgotten, kDefault, kNewPwd, kNewEmail));

} // namespace
