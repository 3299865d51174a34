/*
 * Opens each dialog, answers it with real clicks and key presses, and checks the result, the
 * dimming of the main window and what is stored. A blocking dialog cannot be answered after its
 * call, so answerWith first registers the steps to run once a dialog is shown. Dialogs that do not
 * block are clicked directly.
 */
#include "app/AppUrl.h"
#include "app/Config.h"
#include "support/Widgets.h"
#include "widgets/AboutDialog.h"
#include "widgets/CloseTipDialog.h"
#include "widgets/DeleteMessageBox.h"
#include "widgets/MessageDialog.h"
#include "widgets/MessageTitleDialog.h"
#include "widgets/StdMessageBox.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace test;

const QString kEscape = "Escape";
const QString kReturn = "Return";

/// Answers the next dialog by clicking the named widgets, or pressing the named keys, in turn.
void answerWith(const QStringList& steps) {
    whenShown<QDialog>([steps](QDialog& dialog) {
        for (const QString& step : steps) {
            if (step == kEscape || step == kReturn)
                QTest::keyClick(&dialog, step == kEscape ? Qt::Key_Escape : Qt::Key_Return);
            else
                click(dialog, step);
        }
    });
}

TEST(Dialogs, AcceptOnlyThroughTheirConfirmingButton) {
    // One way of asking, with the answers that must return true and those that must return false.
    // Each answer opens the dialog anew.
    struct Case {
        std::function<bool()> ask;
        QStringList accepting;
        QStringList rejecting;
    };
    MaskedWindow main;
    // Return is listed only where it confirms. For the two delete-style boxes it appears in
    // neither list, so its effect there is not checked.
    const Case cases[] = {
        {[&] { return MessageTitleDialog::execChoice("?", "Yes", &main, 0, "name", "No", false); },
         {"tryBtn", kReturn},
         {"cancelBtn", "closeBtn", kEscape}},
        {[&] { return MessageTitleDialog::execOk("!", "Fine", &main); }, {"okBtn", kReturn}, {"closeBtn", kEscape}},
        {[&] { return MessageDialog::execChoice("?", "Yes", nullptr, 0, "name", "No", true); },
         {"tryBtn", kReturn},
         {"cancelBtn", "closeBtn", kEscape}},
        {[&] { return StdMessageBox::execAsk("?", "NO", "YES", &main); },
         {"deleteMsgBox_deleteBtn"},
         {"cancelBtn", "closeBtn", kEscape}},
        {[&] { return DeleteMessageBox::execAsk("?", &main); }, {"deleteMsgBox_deleteBtn"}, {"cancelBtn", kEscape}},
        {[&] { return CloseTipDialog(&main).exec(); }, {"okBtn"}, {"closeBtn", kEscape}},
    };
    for (const Case& c : cases) {
        for (const QString& answer : c.accepting + c.rejecting) {
            answerWith({answer});
            EXPECT_EQ(c.ask(), c.accepting.contains(answer)) << answer << " in case " << &c - cases;
            // By the time the call returns, the dimming is lifted and the dialog no longer hangs
            // on its parent.
            EXPECT_FALSE(main.masked);
            EXPECT_EQ(main.findChild<QDialog*>(), nullptr);
        }
    }
}

TEST(StdMessageBox, IsALightCardUnderItsDarkText) {
    StdMessageBox box;
    box.setMsgText("?");
    box.show();
    const QImage image = box.grab().toImage();
    EXPECT_EQ(image.pixelColor(box.width() / 2, box.height() / 2).name(), "#fafafa");
    EXPECT_EQ(child<QLabel>(box, "msgText").palette().color(QPalette::WindowText).name(), "#000000");
}

TEST(MessageTitleDialog, ShowsOnlyTheTextsItIsGivenInTheMiddleOfItsParent) {
    MaskedWindow main;
    // This variant returns while the dialog is still open. The QPointer becomes null when the
    // dialog is deleted, which the last check relies on. The tip text is empty, so its label must
    // stay hidden.
    const QPointer dialog = MessageTitleDialog::showChoice("?", "Yes", &main, 0, "name", "No", "Title", "", false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(child(*dialog, "titleLab").isVisible());
    EXPECT_FALSE(child(*dialog, "tipLab").isVisible());
    // Allows a few pixels for rounding and the window frame.
    EXPECT_LE((dialog->frameGeometry().center() - main.geometry().center()).manhattanLength(), 6);

    OpenedUrls opened;
    // No address is set yet, so this click must open nothing; the list below holds only the second
    // click.
    click(*dialog, "msgLab");
    dialog->setMessageUrl(QUrl("https://help.example/"));
    click(*dialog, "msgLab");
    EXPECT_EQ(opened.urls, QStringList{"https://help.example/"});

    dialog->close();
    // Closing may delete the dialog later, from the event loop, so the test waits for it.
    EXPECT_TRUE(waitUntil([&] { return !dialog; }));
}

TEST(CloseTipDialog, StoresItsChoicesOnlyOnOk) {
    struct Case {
        QStringList steps;
        QString tray;
        QString hidden;
    };
    // The cases share one Config and run in this order. Closing stores nothing, and choosing exit
    // stores nothing unless the box for not asking again is ticked; ticking it twice clears it.
    // Tray is stored as "1" either way, and the last case overwrites it with "0".
    for (const Case& c : {Case{{"trayCheckBtn", "neverShowThisBtn", "closeBtn"}, "", ""},
                          Case{{"exitCheckBtn", "neverShowThisBtn", "neverShowThisBtn", "okBtn"}, "", ""},
                          Case{{"trayCheckBtn", "okBtn"}, "1", ""}, Case{{"okBtn"}, "1", ""},
                          Case{{"exitCheckBtn", "neverShowThisBtn", "okBtn"}, "0", "1"}}) {
        CloseTipDialog dialog;
        answerWith(c.steps);
        if (dialog.exec() == QDialog::Accepted) {
            // An empty value also means exit here, as in the second case, where exit was chosen
            // but not stored.
            EXPECT_EQ(dialog.isExitChosen(), c.tray != "1");
        }
        EXPECT_EQ(Config::instance()->value("settings_use_system_tray_when_close"), c.tray) << c.steps.join(' ');
        EXPECT_EQ(Config::instance()->value("settings_hide_close_tip_dialog"), c.hidden) << c.steps.join(' ');
    }
}

TEST(AboutDialog, DimsTheMainWindowAndReportsHowItWasLeft) {
    MaskedWindow main;
    OpenedUrls opened;
    for (const QString answer : {"checkUpdateBtn", "learnMoreLabel", "closeBtn", "Escape"}) {
        {
            // The inner block ends the dialog's life, since the mask goes up on construction and
            // is checked to be down only after destruction.
            AboutDialog dialog(&main);
            EXPECT_TRUE(main.masked);
            answerWith({answer});
            dialog.exec();
            EXPECT_EQ(dialog.isCheckUpdateRequested(), answer == "checkUpdateBtn");
        }
        EXPECT_FALSE(main.masked);
    }
    // Over all four rounds exactly one page was opened, by the label.
    EXPECT_EQ(opened.urls, QStringList{AppUrl::instance()->pageServer()});
}

TEST(ugBaseDialog, FollowsALeftDragWithoutJumping) {
    ugBaseDialog dialog;
    dialog.move(100, 100);
    const auto drag = [&](QPoint to) {
        sendMouse(dialog, QEvent::MouseMove, to);
        return dialog.pos();
    };
    // A right press must not begin a drag, so the following move leaves the dialog in place.
    sendMouse(dialog, QEvent::MouseButtonPress, {110, 110}, Qt::RightButton);
    EXPECT_EQ(drag({150, 150}), QPoint(100, 100));
    sendMouse(dialog, QEvent::MouseButtonPress, {110, 110});
    // The pointer went from (110, 110) to (130, 140), so the dialog moves by (20, 30).
    EXPECT_EQ(drag({130, 140}), QPoint(120, 130));
    dialog.setCanMove(false);
    // The dialog stays put, but the pointer position must still be remembered. The next move then
    // adds only (1, 2), from (200, 200) to (201, 202), instead of leaping by the (71, 62) covered
    // since the last permitted move.
    EXPECT_EQ(drag({200, 200}), QPoint(120, 130));
    dialog.setCanMove(true);
    EXPECT_EQ(drag({201, 202}), QPoint(121, 132));
    sendMouse(dialog, QEvent::MouseButtonRelease, {201, 202});
    EXPECT_EQ(drag({300, 300}), QPoint(121, 132));
}

} // namespace
