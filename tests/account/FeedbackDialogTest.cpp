/*
 * Fills in the feedback dialog and follows one submission to the service, through failures and
 * past an early close. The fixture prepares a form that is ready to send, and submit() returns the
 * toast that answers it. The dialog deletes itself once it is done, so the tests hold it by a
 * QPointer that turns null.
 */
#include "account/FeedbackDialog.h"

#include "account/AccountFixture.h"
#include "app/JsonText.h"
#include "support/Files.h"
#include "widgets/Toast.h"

#include <QAbstractButton>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTextEdit>

using namespace test;
using services::Reply;

namespace {

constexpr char kFeedback[] = "/gu/feedback";

class Feedback : public AccountFixture {
protected:
    void SetUp() override {
        // The dialog takes its address from here, so it has to be set before the dialog is shown;
        // no test types it for the successful case.
        config().setMemberRememberLoginAccount(kEmail);
        m_dialog->setSatisfied(false);
        m_dialog->setFeedbackType("Stem Splitter");
        m_dialog->show();
        child<QTextEdit>(*m_dialog, "suggestionsEdit").setPlainText("More\ncowbell");
    }

    // After a dialog has deleted itself the pointer is null, and deleting null does nothing.
    void TearDown() override { delete m_dialog; }

    /// Returns the text of the toast that follows.
    QString submit() {
        QString text;
        whenShown<Toast>([&text](Toast& toast) {
            text = child<QLabel>(toast, "msgText").text();
            toast.close();
        });
        click(*m_dialog, "submitBtn");
        EXPECT_TRUE(waitUntil([&] { return !text.isEmpty(); }));
        return text;
    }

    QPointer<FeedbackDialog> m_dialog = new FeedbackDialog;
    // Must stay below m_dialog, because members are initialised in the order of their declaration.
    QSignalSpy m_submitted{m_dialog.data(), &FeedbackDialog::sFeedbackSubmitted};
};

TEST_F(Feedback, ReachesTheServiceAndThenThanksTheUser) {
    // Checked in the opposite order to the one expected below: the choices are sent in a fixed
    // order, not in that of the clicks.
    child<QAbstractButton>(*m_dialog, "drum_separationBtn").setChecked(true);
    child<QAbstractButton>(*m_dialog, "better_resultBtn").setChecked(true);
    EXPECT_EQ(submit(), "Thank you! The form was submitted successfully.");
    EXPECT_EQ(m_submitted.size(), 1);
    EXPECT_TRUE(waitUntil([&] { return !m_dialog; }));

    const QJsonObject expected{{"cont_one", "Dissatisfied"},
                               {"cont_two", "Better separate result,Drum separation"},
                               {"device", "Client-local-win"},
                               {"type", "Stem Splitter"},
                               {"suggest", "More\ncowbell"},
                               {"email", kEmail},
                               {"platform", "Win"},
                               {"task_id", ""}};
    EXPECT_EQ(QString::fromStdString(last(kFeedback).body), jsonObjectToText(expected));
    EXPECT_NE(ReadFile(m_services.site().state_folder / "feedback.jsonl").find("cowbell"), std::string::npos);
}

TEST_F(Feedback, AFailureKeepsTheFormAndItsText) {
    const EndlessBody endless;
    for (const services::Fault& fault :
         {services::Fault{.reply = Reply::Status(500)}, services::Fault{.reply = Reply::Json(R"({"code": 400})")},
          endless.fault(-1, Reply::Json(R"({"code": 200, "msg": "A)"))}) {
        // The newest fault is served first, so each one takes over from the one before without
        // clearing it.
        m_services.server().Script(kFeedback, fault);
        EXPECT_EQ(submit(), "Network error. Please try again.");
    }
    EXPECT_TRUE(endless.wasCutOff());
    EXPECT_TRUE(m_submitted.isEmpty());
    EXPECT_EQ(child<QTextEdit>(*m_dialog, "suggestionsEdit").toPlainText(), "More\ncowbell");
}

TEST_F(Feedback, NeedsAnAddress) {
    child<QLineEdit>(*m_dialog, "emailEdit").clear();
    EXPECT_FALSE(child(*m_dialog, "submitBtn").isEnabled());
    child<QLineEdit>(*m_dialog, "emailEdit").setText("ada@example");
    // A malformed address leaves the button enabled and is refused on submitting, whereas an empty
    // one disables it.
    EXPECT_EQ(submit(), "Please enter a valid email address.");
    EXPECT_EQ(count(kFeedback), 0u);
}

TEST_F(Feedback, CanBeClosedButNotSentAgainWhileTheServiceIsSilent) {
    stall(kFeedback);
    click(*m_dialog, "submitBtn");
    ASSERT_TRUE(waitUntil([&] { return count(kFeedback) == 1; }));
    EXPECT_FALSE(child(*m_dialog, "submitBtn").isEnabled());
    click(*m_dialog, "closeBtn");
    // The dialog must go away although its reply never comes.
    EXPECT_TRUE(waitUntil([&] { return !m_dialog; }));
    EXPECT_TRUE(m_submitted.isEmpty());
}

} // namespace
