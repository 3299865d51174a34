#include "account/User.h"
#include "app/AppInfo.h"
#include "app/Database.h"
#include "app/Edition.h"
#include "app/Fonts.h"
#include "app/GAnalytics.h"
#include "app/StoragePath.h"
#include "app/Theme.h"
#include "app/ZelkTranslatorManage.h"
#include "settings/InstallerPanel.h"
#include "settings/Upgrade.h"
#include "support/FreshStart.h"
#include "support/Widgets.h"
#include "tasks/RuvidSeparationSdkRunner.h"
#include "tasks/SonaroDatabase.h"

#include <QApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTimer>

#include <gmock/gmock.h>

namespace {

/// The edition's files as they were read at start-up, which a client configuration may have replaced since.
QJsonObject startInfo;
QJsonObject startUrls;

/// Sets the application up as the program does before it opens a window.
class ProgramEnvironment : public testing::Environment {
    void SetUp() override {
        ASSERT_TRUE(loadEditionConfig());
        QApplication::setApplicationName(capitalizedAppName());
        QApplication::setQuitOnLastWindowClosed(false);
        applyDarkTheme();
        QLoggingCategory::setFilterRules("default.debug=false");
        installApplicationFonts();
        QLoggingCategory::setFilterRules({});
        startInfo = editionInfo();
        startUrls = editionUrls();
    }
};

/// After a test has quit the program, Qt runs no event loop any more until the application's own loop has run and
/// ended, as the program's end would.
void endAQuitThatIsUnderWay() {
    bool loopsRun = false;
    QEventLoop probe;
    QTimer::singleShot(0, &probe, [&] {
        loopsRun = true;
        probe.quit();
    });
    probe.exec();
    if (loopsRun)
        return;
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

/// Lets go of what the last test left in the program's singletons, so that the next one finds them as a new run does.
/// The settings database opens again in the next home, and is set up there.
void forgetProcessState() {
    endAQuitThatIsUnderWay();
    qDeleteAll(qApp->findChildren<QTimer*>(test::kWhenShownPoll, Qt::FindDirectChildrenOnly));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Upgrade::discardInstance();
    setUpgradeInProgress(false);
    InstallerPanel::forgetLastPress();
    User::discardInstance();
    GAnalytics::discardInstance();
    ZelkTranslatorManage::discardInstance();
    StoragePath::discardInstance();
    SonaroDatabase::instance()->clearCache();
    RuvidSeparationSdkRunner::forgetDefaultDevice();
    Database::acquireConnection().close();
    editionInfo() = startInfo;
    editionUrls() = startUrls;
    AppInfo::instance()->loadLocalConfig();
}

} // namespace

/// Qt and GLib are not instrumented, and ThreadSanitizer cannot see their locks: the allocations and copies that they
/// make under those locks would read as races. Our own code's reads and writes are still checked.
extern "C" const char* __tsan_default_options() {
    return "ignore_interceptors_accesses=1";
}

/// Qt's offscreen platform never frees its screen.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:QScreen::QScreen\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const test::PrivateHome home;
    test::FreshStart::install({forgetProcessState});
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    testing::AddGlobalTestEnvironment(new ProgramEnvironment);
    return RUN_ALL_TESTS();
}
