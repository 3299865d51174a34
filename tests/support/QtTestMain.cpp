#include "app/Edition.h"
#include "app/Fonts.h"
#include "app/Theme.h"
#include "support/FreshStart.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTimer>

#include <gmock/gmock.h>

namespace {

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

/// Ends what the last test left under way in the event loop, before the program's singletons are let go of.
void settleEventLoop() {
    endAQuitThatIsUnderWay();
    qDeleteAll(qApp->findChildren<QTimer*>(test::kWhenShownPoll, Qt::FindDirectChildrenOnly));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
    test::FreshStart::install({settleEventLoop});
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    testing::AddGlobalTestEnvironment(new ProgramEnvironment);
    return RUN_ALL_TESTS();
}
