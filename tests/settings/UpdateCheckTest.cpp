/*
 * Tests the rules that decide about an update, first as plain functions and then through the whole
 * check against a local server. The fixture turns the signals of the shared Upgrade object into
 * words in `reports`, so a test can compare which outcomes came and in what order. Faults are
 * scripted before a check begins, and creating the UpgradeChecking card already begins one.
 * Several tests wait a while after the first report, to catch a second one that should not come.
 */
#include "UpdateFixture.h"
#include "app/Database.h"
#include "app/Edition.h"
#include "settings/CheckUpdateDlg.h"
#include "settings/UpdateRules.h"
#include "settings/Upgrade.h"
#include "settings/UpgradeChecking.h"
#include "settings/UpgradeFailed10Dlg.h"
#include "settings/UpgradeLatestVersion.h"

#include <QLabel>

namespace {

using namespace std::chrono_literals;
using services::kUpdateDescriptionPath;
using test::child;

TEST(UpdateRules, ComparesVersionsByTheirNumbers) {
    EXPECT_TRUE(isVersionNewer("2.2.0", "2.1.9"));
    // Compared as text, 2.1.10 would come before 2.1.9.
    EXPECT_TRUE(isVersionNewer("2.1.10", "2.1.9"));
    // Besides equal and older versions, whatever is not exactly three numbers counts as not newer,
    // even 2.2, which would be newer if it were filled up with a zero.
    for (const char* version : {"2.1.0", "2.0.9", "1.9.9", "2.2", "2.1.0.1", "2.x.5", ""})
        EXPECT_FALSE(isVersionNewer(version, "2.1.0")) << version;

    // A missing part counts as zero, so 10 meets 10.0, and an unknown running version is let
    // through. Parts are compared as numbers: 8.1 does not meet 10.
    for (const auto& [running, required] : {std::pair{"10", "8.1"}, {"11", "10.0"}, {"10", "10.0"}, {"", "11"}})
        EXPECT_TRUE(meetsOsVersion(running, required)) << running << " for " << required;
    EXPECT_FALSE(meetsOsVersion("8.1", "10"));
    EXPECT_FALSE(meetsOsVersion("8", "8.1"));
}

TEST(UpdateRules, ProgressStaysWithinItsRange) {
    // An unknown total gives 0. 999 of 1000 is cut to 99, so that 100 does not show before the
    // end, and 11 of 10 is capped at 100.
    for (const auto& [received, total, percent] :
         {std::tuple{5, -1, 0}, {0, 0, 0}, {5, 0, 100}, {999, 1000, 99}, {11, 10, 100}})
        EXPECT_EQ(downloadPercent(received, total), percent) << received << " of " << total;
}

TEST(UpdateRules, TheInstallerIsBoundedByItsDescribedSizeOrAGibibyte) {
    constexpr qint64 kGibibyte = qint64{1} << 30;
    // A described size counts if it is a positive whole number of at most a gibibyte. Fractions,
    // text and missing values fall back to the gibibyte, as does twice that amount.
    const std::pair<QJsonValue, qint64> cases[] = {
        {QJsonValue(5000), 5000},
        {QJsonValue(1), 1},
        {QJsonValue(kGibibyte), kGibibyte},
        {QJsonValue(), kGibibyte},
        {QJsonValue(0), kGibibyte},
        {QJsonValue(-5), kGibibyte},
        {QJsonValue(1.5), kGibibyte},
        {QJsonValue("5000"), kGibibyte},
        {QJsonValue(2.0 * kGibibyte), kGibibyte},
    };
    for (const auto& [size, limit] : cases)
        EXPECT_EQ(installerByteLimit(size), limit) << size.toVariant().toString();
}

TEST(UpdateRules, APressWithinTwoSecondsOfTheLastOneThatCountedIsIgnored) {
    // Milliseconds since the first press, and whether each counts.
    for (const auto& presses : std::vector<std::vector<std::pair<int, bool>>>{
             {{0, true}, {1, false}, {800, false}, {1999, false}, {2000, true}},
             {{0, true}, {2500, true}, {3000, false}, {4499, false}, {4500, true}},
             {{0, true}, {1500, false}, {2100, true}, {3900, false}, {4100, true}},
         }) {
        // The two seconds run from the last press that counted, so ignored ones do not extend
        // them: in the second row 2500 counts, 4499 is 1999 later and ignored, and 4500 counts.
        // Times are passed in, so nothing has to sleep.
        PressGuard guard;
        const auto start = PressGuard::Clock::now();
        for (const auto& [afterMs, counts] : presses)
            EXPECT_EQ(guard.admits(start + std::chrono::milliseconds(afterMs)), counts) << afterMs << " ms";
    }
}

class UpdateCheck : public test::UpdateFixture {
protected:
    UpdateCheck() {
        upgrade->setParentWidget(&window);
        // Upgrade outlives the fixture. With `window` as the context, the connections end with it,
        // and a later signal cannot write to a `reports` that is gone.
        QObject::connect(upgrade, &Upgrade::sCloseUpgradeCheck, &window, [this] { reports << "close"; });
        QObject::connect(upgrade, &Upgrade::sNeedUpgrade, &window, [this] { reports << "update"; });
        QObject::connect(upgrade, &Upgrade::sNotNeedUpgrade, &window, [this] { reports << "none"; });
        QObject::connect(upgrade, &Upgrade::sUpgrade404, &window, [this] { reports << "failure"; });
    }

    // Returns at the first report. Later ones are still added to `reports`, which is why some
    // tests look at it again after a pause.
    QStringList check(bool showDialog = false) {
        reports.clear();
        upgrade->checkUpdate(showDialog);
        EXPECT_TRUE(test::waitUntil([this] { return !reports.isEmpty(); }));
        return reports;
    }

    void expectOneFailureDialog(UpgradeChecking& checking) {
        bool wasInProgress = false;
        test::whenShown<UpgradeFailed10Dlg>([&](UpgradeFailed10Dlg& failure) {
            wasInProgress = isUpgradeInProgress();
            EXPECT_FALSE(checking.isVisible());
            test::click(failure, "okBtnLabel");
        });
        checking.exec();
        // With the server answering normally again, a late reply or a second report has 1200 ms to
        // show up before `reports` is compared.
        server().ClearFaults();
        test::letPass(1200ms);
        EXPECT_TRUE(wasInProgress);
        EXPECT_FALSE(isUpgradeInProgress());
        EXPECT_EQ(reports, QStringList{"failure"});
    }

    test::MaskedWindow window;
    Upgrade* upgrade = Upgrade::instance();
    QStringList reports;
};

TEST_F(UpdateCheck, TheLocalServicesSayUpToDate) {
    QString text;
    test::whenShown<UpgradeLatestVersion>([&](UpgradeLatestVersion& latest) {
        text = child<QLabel>(latest, "versionLabel").text();
        test::click(latest, "okBtn");
    });
    UpgradeChecking(0, &window).exec();
    EXPECT_EQ(text, "You're on the latest version 2.1.0");
    EXPECT_EQ(Database::instance()->configValue("APP_VERSION"), "2.1.0");
    EXPECT_EQ(test::shownWindow<QDialog>(), nullptr);
}

TEST_F(UpdateCheck, ANewerVersionClosesTheCheckingCardAndIsReported) {
    describe(R"({"forceUpdate": true, "version": "2.2.0", "date": "today", "remark": "Größer", "osVersion": "11"})");
    UpgradeChecking(0, &window).exec();
    EXPECT_EQ(reports, (QStringList{"close", "update"}));
    EXPECT_TRUE(upgrade->isForceUpdate());
    EXPECT_EQ(upgrade->onlineVersion(), "2.2.0");
    EXPECT_EQ(upgrade->remark(), "Größer");
    // The version is recorded when the check finds nothing newer, not when an update is on offer.
    EXPECT_EQ(Database::instance()->configValue("APP_VERSION"), "");
}

TEST_F(UpdateCheck, TheTipShowsOnceAfterAnUpdate) {
    // A recorded version other than the running one marks the first check after an update. That
    // check records 2.1.0, so the next one stays quiet unless the dialog is asked for. The same
    // tip widget is hidden and shown again, so the pointer stays valid.
    Database::instance()->setConfigValue("APP_VERSION", "2.0.0");
    EXPECT_EQ(check(), QStringList{"none"});
    const auto* tip = test::shownWindow<CheckUpdateDlg>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(child<QLabel>(*tip, "tip_txt_lab").text(), "You're on the latest version 2.1.0");
    test::click(*tip, "tip_closebtn");

    EXPECT_EQ(check(), QStringList{"none"});
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(check(true), QStringList{"none"});
    EXPECT_TRUE(tip->isVisible());
}

TEST_F(UpdateCheck, AMissingDescriptionGivesOneFailureDialog) {
    server().Script(kUpdateDescriptionPath, {.reply = services::Reply::Status(404)});
    UpgradeChecking checking(0, &window);
    expectOneFailureDialog(checking);
}

TEST_F(UpdateCheck, AnEndlessDescriptionGivesOneFailureDialog) {
    const test::EndlessBody endless;
    server().Script(kUpdateDescriptionPath, endless.fault(-1, services::Reply::Json(R"({"remark":"A)")));
    UpgradeChecking checking(0, &window);
    expectOneFailureDialog(checking);
    EXPECT_TRUE(endless.wasCutOff());
}

TEST_F(UpdateCheck, BrokenJsonGivesOneFailureDialog) {
    // The closing brace is missing. The newer version could be read from the text, but incomplete
    // JSON counts as a failure.
    describe(R"({"version": "9.0.0")");
    UpgradeChecking checking(0, &window);
    expectOneFailureDialog(checking);
}

TEST_F(UpdateCheck, SilenceGivesOneFailureDialogAndALateAnswerIsDropped) {
    server().Script(kUpdateDescriptionPath, {.stall = true});
    UpgradeChecking checking(0, &window);
    auto& watchdog = child<QTimer>(*upgrade, "watchdog");
    EXPECT_EQ(watchdog.intervalAsDuration(), 10s);
    // The request has to reach the server before the watchdog is cut from ten seconds to one
    // millisecond; otherwise this would not test an answer that arrives late.
    ASSERT_TRUE(test::waitUntil([this] { return !server().Requests(kUpdateDescriptionPath).empty(); }));
    watchdog.start(1ms);
    expectOneFailureDialog(checking);
}

TEST_F(UpdateCheck, ANewCheckSupersedesOneThatIsDownloadingOrAboutToReport) {
    upgrade->checkUpdate(false);
    upgrade->checkUpdate(false);
    // A stopped watchdog means that the answer is in but may not be reported yet. `check()` clears
    // `reports`, so a "none" found afterwards would come from a superseded check.
    ASSERT_TRUE(test::waitUntil([this] { return !child<QTimer>(*upgrade, "watchdog").isActive(); }));
    server().Script(kUpdateDescriptionPath, {.reply = services::Reply::Status(500)});
    check();
    test::letPass(1200ms);
    EXPECT_EQ(reports, QStringList{"failure"});
}

TEST_F(UpdateCheck, ACancelledCardIsNotReopenedByTheOutcome) {
    UpgradeChecking checking(0, &window);
    checking.show();
    test::click(checking, "cancelBtn");
    // Set up after the card was shown and cancelled, so that the card itself does not trigger it.
    test::whenShown<QDialog>([](QDialog& dialog) {
        ADD_FAILURE() << dialog.objectName();
        dialog.reject();
    });
    EXPECT_TRUE(test::waitUntil([this] { return !reports.isEmpty(); }));
}

TEST_F(UpdateCheck, PathsOfTheWebConfigurationStayOnTheirHosts) {
    const test::OpenedUrls opened;
    UpgradeFailed10Dlg failure;
    failure.show();
    test::click(failure, "clickHereDownloadBtn");
    // In a URL, what stands before `@` is user information. Joined to the configured host, this
    // path would turn that host into a user name and lead to other.example, so the second click
    // must open nothing.
    editionUrls()["downloadPageWin"] = "@other.example/x";
    test::click(failure, "clickHereDownloadBtn");
    EXPECT_EQ(opened.urls, QStringList{"https://www.sonaro.example/download/sonaro-for-windows"});

    editionUrls()["upgradeJsonWin"] = QString("@localhost:%1%2").arg(server().Port()).arg(kUpdateDescriptionPath);
    EXPECT_EQ(check(), QStringList{"failure"});
    EXPECT_TRUE(server().Requests(kUpdateDescriptionPath).empty());
}

} // namespace
