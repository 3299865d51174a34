/*
 * Brings the program up in a fixed order: scaling, crash handler, application object, edition,
 * private folders, instance claim, song list, look and language, background requests, main window.
 * A check that fails shows a message and returns kNotStarted before the main window exists; a
 * second start asks the running instance to come forward and returns the same code. The objects in
 * main are destroyed in reverse, so the start-up task has ended its thread before the guard gives
 * up the lock and the application object goes.
 */
#include "account/User.h"
#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/Config.h"
#include "app/Edition.h"
#include "app/Fonts.h"
#include "app/GAnalytics.h"
#include "app/StoragePath.h"
#include "app/Theme.h"
#include "app/ZelkTranslatorManage.h"
#include "mainwindow/RuvidRemoveMainWindow.h"
#include "platform/CrashReport.h"
#include "startup/GlobalApplication.h"
#include "startup/SingleInstanceGuard.h"
#include "startup/StartError.h"
#include "startup/StartupTask.h"
#include "tasks/SonaroDatabase.h"

#include <QDir>
#include <QIcon>
#include <QShortcut>
#include <QUuid>

namespace {

constexpr int kNotStarted = -1;

/// Qt reads these when the application object is made.
void prepareScaling() {
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1.5");
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
}

void applyLookAndLanguage() {
    applyDarkTheme();
    installApplicationFonts();
    QApplication::setWindowIcon(QIcon(QString(":/image/logo/%1/logo.png").arg(kEditionKey)));
    ZelkTranslatorManage::instance()->loadLanguage(StoragePath::language());
}

void startAnalytics() {
    QString clientId = Config::instance()->getGaClientId();
    // The first run makes an id and stores it, so that later runs report under the same one.
    if (clientId.isEmpty()) {
        clientId = QUuid::createUuid().toString();
        Config::instance()->setGaClientId(clientId);
    }
    GAnalytics* analytics = GAnalytics::instance();
    analytics->setClientId(clientId);
    analytics->setMeasurementId(AppInfo::instance()->gaMeasurementId());
    analytics->setApiSecret(AppInfo::instance()->gaApiSecret());
    analytics->setSending(true);
    analytics->setSendInterval(3000);
    analytics->setLogLevel(0);
}

bool hasHiddenStartSwitch() {
    // The arguments come from Qt, so the application object has to exist by now.
    return QCoreApplication::arguments().contains("-m");
}

/// Alt+Shift+F12 flips a switch for use in a debugger.
void addDeveloperShortcut(QWidget* window) {
    static bool developerSwitch = false;
    // The window owns the shortcut, which ends with it.
    QObject::connect(new QShortcut(Qt::ALT + Qt::SHIFT + Qt::Key_F12, window), &QShortcut::activated,
                     [] { developerSwitch = !developerSwitch; });
}

int runMainWindow(platform::InstanceRequest* showRequest) {
    if (hasHiddenStartSwitch())
        Config::instance()->setValue("cache/clear_web_cache_flag", "0");

    RuvidRemoveMainWindow window;
    addDeveloperShortcut(&window);
    window.setShowRequest(showRequest);
    window.setStartHidden(hasHiddenStartSwitch());
    // A hidden start still enters the event loop, which goes on without a visible window because
    // the application does not quit with its last one.
    window.setVisible(!window.isStartHidden());
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    prepareScaling();
    platform::InstallCrashHandler();
    GlobalApplication application(argc, argv);

    if (!loadEditionConfig()) {
        // No translation is loaded at this point, so the text is plain English.
        showStartError("Something lost, please reinstall software.");
        return kNotStarted;
    }
    SingleInstanceGuard guard(AppInfo::instance()->appName());
    // Another user who made one of these folders decides who reads the stems and who holds the instance lock.
    if (const QString folder = StoragePath::makeOwnFoldersPrivate(); !folder.isEmpty()) {
        // applyLookAndLanguage has not run yet, so the language is loaded for this message.
        useSystemLanguage();
        showStartError(QObject::tr("The folder %1 cannot be made, or another user owns it.")
                           .arg(QDir::toNativeSeparators(folder)));
        return kNotStarted;
    }
    // Only a won claim goes on to the song list, so that two instances do not start on the same
    // file.
    switch (guard.claim()) {
    case SingleInstanceGuard::Claim::Won:
        break;
    case SingleInstanceGuard::Claim::Running:
        guard.askRunningInstanceToShow();
        return kNotStarted;
    case SingleInstanceGuard::Claim::Failed:
        useSystemLanguage();
        showStartError(lockFailureText(guard.folder(), guard.failure()));
        return kNotStarted;
    }

    // Before anything reads or writes the file, so that a damaged one is set aside as it was found.
    if (const SonaroDatabase::Start list = SonaroDatabase::instance()->startSongList();
        list.outcome != SonaroDatabase::Start::Outcome::Ready) {
        useSystemLanguage();
        showStartError(songListFailureText(list));
        return kNotStarted;
    }
    // The web configuration and every process-wide object are in place before the task's thread starts.
    runStartupStep({"client configuration", [](const auto&) { AppUrl::instance()->fetchClientConfig(); }});
    applyLookAndLanguage();
    // Makes the object on the main thread; the task's steps then use it from a pool thread.
    User::instance();
    const StartupTask task;
    startAnalytics();
    return runMainWindow(guard.showRequest());
}
