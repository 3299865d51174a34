/*
 * Drives the settings dialog through its widgets, found by object name, and checks what each
 * action leaves behind in the storage path, the configuration and the queue of analytics events. A
 * masked window stands in as the parent and records whether it is dimmed. Modal dialogs are
 * answered by handlers that have to be set up before the click that opens them.
 */
#include "settings/SettingDialog.h"

#include "account/AccountFixture.h"
#include "account/ChangePasswordWindow.h"
#include "app/GAnalytics.h"
#include "app/StoragePath.h"
#include "support/Files.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>

namespace {

using test::child;

class Settings : public test::AccountFixture {
protected:
    // Counts the queued entries that contain `name`, so a name that is part of another would count
    // both.
    static int eventCount(const QString& name) { return GAnalytics::instance()->saveQueue().filter(name).size(); }

    /// The empty text cancels.
    static void pickFolder(const SettingDialog& dialog, const QString& folder) {
        test::whenShown<QFileDialog>([folder](QDialog& chooser) {
            // `fileNameEdit` is the name Qt's own file dialog gives its input field, so this does
            // not work with a native chooser.
            child<QLineEdit>(chooser, "fileNameEdit").setText(folder);
            folder.isEmpty() ? chooser.reject() : chooser.accept();
        });
        test::click(dialog, "settingChangeLocation");
    }

    test::MaskedWindow window;
};

TEST_F(Settings, OffersOnlyTheGeneralPageAndDimsTheMainWindow) {
    {
        SettingDialog dialog(&window);
        dialog.showGeneralPage();
        dialog.show();
        EXPECT_TRUE(window.masked);
        EXPECT_TRUE(child(dialog, "generalPage").isVisible());
        EXPECT_FALSE(child(dialog, "settingsNavAccountBtn").isVisible());
        EXPECT_FALSE(child(dialog, "settingsNotificationBtn").isVisible());
    }
    EXPECT_FALSE(window.masked);
}

TEST_F(Settings, APickedFolderTakesEffectAtOnceAndFitsItsLabel) {
    // Eighty wide letters make the path longer than its label, so it has to be shortened.
    const QString folder = test::toQString(test::NewFolder(std::string(80, 'w')));
    SettingDialog dialog(&window);
    dialog.show();
    // A new folder, the same one again, and a cancel. All three end with the same location, but
    // just the first is a change, hence the single event below.
    for (const QString& picked : {folder, folder, QString()}) {
        pickFolder(dialog, picked);
        EXPECT_EQ(StoragePath::instance()->saveLocation(), folder + "/");
    }
    EXPECT_EQ(eventCount("set_chage_location_Setting"), 1);

    const auto& label = child<QLabel>(dialog, "settingDownloadLocation");
    EXPECT_TRUE(label.text().endsWith(folder.right(6))) << label.text();
    EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.contentsRect().width());
}

TEST_F(Settings, TheNotificationPageStoresEachToggle) {
    const SettingDialog dialog(&window);
    auto& notify = child<QCheckBox>(dialog, "showNotificationWhenDownloadedBtn");
    auto& tray = child<QCheckBox>(dialog, "systemTrayWhenCloseBtn");
    EXPECT_TRUE(notify.isChecked());
    EXPECT_FALSE(tray.isChecked());
    // The box is checked by default without anything being stored; a value appears with the first
    // toggle.
    EXPECT_EQ(config().value("settings_show_notification_when_downloaded"), "");

    for (const char* stored : {"0", "1"}) {
        notify.toggle();
        EXPECT_EQ(config().value("settings_show_notification_when_downloaded"), stored);
    }
    tray.toggle();
    EXPECT_TRUE(config().getSettingUseSystemTrayWhenClose());
    EXPECT_EQ(eventCount("set_notification_download_complete"), 1);
    EXPECT_EQ(eventCount("set_notification_minimize_app"), 1);
}

TEST_F(Settings, TheAccountPageFollowsTheLoginAndOpensTheChangeDialog) {
    SettingDialog dialog(&window);
    dialog.showAccountPage();
    dialog.show();
    const auto& email = child<QLineEdit>(dialog, "emailEdit");
    EXPECT_EQ(email.text(), "");
    // The dialog is already open, so the address has to arrive through the login itself and not by
    // reopening the page.
    signIn();
    EXPECT_EQ(email.text(), test::kEmail);

    bool opened = false;
    test::whenShown<ChangePasswordWindow>([&](QDialog& change) {
        opened = true;
        change.reject();
    });
    test::click(dialog, "changePwdBtn");
    EXPECT_TRUE(opened);
}

} // namespace
