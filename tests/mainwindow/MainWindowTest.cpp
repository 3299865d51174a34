/*
 * Drives the main window as a user would, by clicks, menu entries and answered dialogs, and checks
 * what is then stored, opened or shown. The fixture opens a window before each test body, and
 * entry() looks menus up by name in whichever window is current. A test that reopens the window
 * therefore has to open the options menu again first. Handlers for dialogs are registered before
 * the action that raises them, because the checks right after it already count on the answer.
 */
#include "app/AppUrl.h"
#include "app/Config.h"
#include "app/StoragePath.h"
#include "app/ZelkTranslatorManage.h"
#include "mainwindow/WindowTest.h"
#include "settings/Upgrade10Dlg.h"
#include "settings/UpgradeForce10Dlg.h"
#include "settings/UpgradeProgress10Dlg.h"
#include "support/Files.h"
#include "support/TestServices.h"
#include "widgets/AboutDialog.h"
#include "widgets/CloseTipDialog.h"

#include <QLabel>
#include <QMenu>

#include <stdexcept>

namespace test {
namespace {

class MainWindow : public WindowTest {
protected:
    MainWindow() { openWindow(); }

    /// The entry of the newest menu of that name. Throws when there is none.
    QAction& entry(const QString& menuName, const QString& text) {
        const QList<QMenu*> menus = window().findChildren<QMenu*>(menuName);
        // A missing menu gives an empty list, so it ends in the same exception as a missing entry.
        const QList<QAction*> actions = menus.isEmpty() ? QList<QAction*>() : menus.last()->actions();
        const auto found = std::ranges::find(actions, text, &QAction::text);
        if (found == actions.end())
            throw std::runtime_error("no entry \"" + text.toStdString() + "\" in a menu named " +
                                     menuName.toStdString());
        // Refers to the action itself and not to the local list, so it stays valid for as long as
        // the action lives.
        return **found;
    }
};

TEST_F(MainWindow, TheLanguageMenuStoresAndLoadsALanguageAndLeavesTheNameAlone) {
    click(window(), "title_optbtn");
    EXPECT_TRUE(entry("option_menu_lang", "English").isChecked());
    entry("option_menu_lang", "Deutsch").trigger();
    QApplication::processEvents();
    EXPECT_EQ(StoragePath::storedLanguage(), "de");
    EXPECT_EQ(ZelkTranslatorManage::instance()->currentLanguage(), "de");
    EXPECT_EQ(sentEvents().last(), "set_language_German");
    EXPECT_EQ(child<QLabel>(window(), "appTitle").text(), "Sonaro");
    EXPECT_EQ(window().windowTitle(), "Sonaro");

    // The second window has a menu of its own, so its check mark has to come from the choice made
    // above.
    openWindow();
    click(window(), "title_optbtn");
    EXPECT_TRUE(entry("option_menu_lang", "Deutsch").isChecked());
    EXPECT_FALSE(entry("option_menu_lang", "English").isChecked());
}

TEST_F(MainWindow, ContactUsOpensThePageInTheStoredLanguage) {
    OpenedUrls desktop;
    click(window(), "title_optbtn");
    // Stored only after the menu was opened, so the address has to be built when the entry is
    // triggered.
    StoragePath::language("fr");
    entry("option_menu", "Contact Us").trigger();
    EXPECT_EQ(desktop.urls, QStringList{AppUrl::instance()->pageServer() + "/fr/contact/"});
}

TEST_F(MainWindow, DismissingTheExitReminderKeepsTheWindow) {
    whenShown<CloseTipDialog>([](QDialog& reminder) { reminder.reject(); });
    EXPECT_FALSE(window().close());
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(shows("maskWidget"));
}

TEST_F(MainWindow, TheTraysExitAlsoEndsWhileTheExitReminderIsOpen) {
    whenShown<CloseTipDialog>([this](QDialog& reminder) {
        entry("trayMenu", "Exit").trigger();
        EXPECT_FALSE(reminder.isVisible());
        // The reminder is hidden by now; turning it down this late must not take back the exit.
        reminder.reject();
    });
    EXPECT_TRUE(window().close());
}

TEST_F(MainWindow, WithoutATrayClosingToItMinimisesAndExitStillEnds) {
    Config::instance()->setSettingHideCloseTipDialog(true);
    Config::instance()->setSettingUseSystemTrayWhenClose(true);
    EXPECT_FALSE(window().close());
    EXPECT_TRUE(window().isVisible() && window().isMinimized());

    entry("trayMenu", "Show Window").trigger();
    EXPECT_FALSE(window().isMinimized());

    // With the reminder allowed again and no handler here to answer one, Exit still has to end.
    Config::instance()->setSettingHideCloseTipDialog(false);
    entry("trayMenu", "Exit").trigger();
    EXPECT_FALSE(window().isVisible());
}

TEST_F(MainWindow, AnUpdateCheckLeadsToTheRightPromptOrToTheDownloadUnderWay) {
    TestServices services;
    const auto description = services.site().state_folder / "update.json";
    click(window(), "title_optbtn");

    WriteFile(description, R"({"version": "9.0.0", "forceUpdate": true})");
    bool demanded = false;
    // Both handlers come before the trigger, because the forced prompt is raised by a check that
    // starts inside the open dialog.
    whenShown<AboutDialog>([](QDialog& about) { click(about, "checkUpdateBtn"); });
    whenShown<UpgradeForce10Dlg>([&](QDialog& prompt) {
        demanded = true;
        prompt.reject();
    });
    entry("option_menu", "About").trigger();
    EXPECT_TRUE(demanded);

    WriteFile(description, R"({"version": "9.0.0"})");
    whenShown<Upgrade10Dlg>([](QDialog& prompt) { click(prompt, "updateBtnLabel"); });
    entry("option_menu", "Check for Updates").trigger();
    // Owned here and declared last, so it is destroyed before the services, even when a check
    // fails.
    const std::unique_ptr<QWidget> download(UpgradeProgress10Dlg::current());
    ASSERT_TRUE(download);
    download->close();
    entry("option_menu", "Check for Updates").trigger();
    EXPECT_TRUE(download->isVisible());
}

TEST_F(MainWindow, TheMaskCoversTheWholeWindowAtAnySize) {
    window().onIsShowMainMask(true);
    window().resize(1400, 800);
    EXPECT_TRUE(waitUntil([&] { return window().childAt(1399, 799) == &child(window(), "maskWidget"); }));
    EXPECT_EQ(window().childAt(1300, 24), &child(window(), "maskWidget"));
}

} // namespace
} // namespace test
