#include "settings/InstallerDownload.h"

#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/Config.h"
#include "app/Files.h"
#include "app/HttpClient.h"
#include "app/StoragePath.h"
#include "platform/Deployment.h"
#include "platform/Installer.h"
#include "platform/WholeFile.h"
#include "settings/UpdateRules.h"
#include "settings/Upgrade.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QtConcurrentRun>

#include <memory>

using namespace std::chrono_literals;

namespace {

constexpr auto kCompletionDelay = 2s;
constexpr auto kLaunchDelay = 500ms;

std::string publicKey() {
    return platform::ReadDeployment().installer_public_key;
}

/// Freeing the blocks of an installer of the limit takes the file system a few hundred milliseconds, so the name goes
/// at once, and the data with the last descriptor of it, which is closed on a thread of the pool.
void removeBesideTheWindow(const QString& file) {
    auto held = std::make_shared<platform::Descriptor>(platform::DetachFile(file.toStdString()));
    QtConcurrent::run([held] { *held = platform::Descriptor(); });
}

} // namespace

InstallerDownload::InstallerDownload(QObject* parent) : QObject(parent) {
    m_launchDelay.setSingleShot(true);
    connect(&m_launchDelay, &QTimer::timeout, this, &InstallerDownload::runInstaller);
}

InstallerDownload::~InstallerDownload() {
    abortDownload();
}

void InstallerDownload::startDownload() {
    abortDownload();
    setState(State::Downloading);
    m_installer.setFileName(pathIn(StoragePath::downloadingDir(), AppInfo::instance()->appFileName() + "-win.exe"));
    removeBesideTheWindow(m_installer.fileName());
    if (!m_installer.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(m_installer.errorString());

    const QUrl url = AppUrl::addressOn(AppUrl::instance()->installerServer(), AppUrl::instance()->downloadFileUrl(),
                                       "downloadFileUrlWin");
    const HttpRequest request{.url = url,
                              .followRedirects = true,
                              .sink = &m_installer,
                              .sinkBodyLimit = Upgrade::instance()->installerByteLimit()};
    m_request = HttpClient::send(request, this, [this](const HttpResponse& response) { onDownloadDone(response); });
    connect(m_request, &HttpCall::sProgress, this,
            [this](qint64 received, qint64 total) { emit sProgress(downloadPercent(received, total)); });
}

void InstallerDownload::onDownloadDone(const HttpResponse& response) {
    m_installer.close();
    if (!response.ok())
        return fail(response.error);
    if (response.status != 200)
        return fail(QString("status %1").arg(response.status));
    offTheWindow([file = m_installer.fileName().toStdString(),
                  key = publicKey()] { return platform::IsSignedInstaller(file, key); },
                 [this](bool isSigned) {
                     if (!isSigned)
                         return fail("the signature does not match");
                     emit sProgress(100);
                     setState(State::Completing);
                     QTimer::singleShot(kCompletionDelay, this, &InstallerDownload::onDownloadFinished);
                 });
}

void InstallerDownload::onDownloadFinished() {
    setState(State::Install);
    // The write waits for the disk, which may still be writing the installer back: seconds for a large one.
    offTheWindow(
        [version = AppInfo::instance()->versionForWeb().toInt()] {
            Config::instance()->setUpgradeSuccessDialog(true, version);
            return true;
        },
        [this](bool) { launchInstaller(); });
}

void InstallerDownload::launchInstaller() {
    emit sAboutToLaunch();
    m_launchDelay.start(kLaunchDelay);
}

void InstallerDownload::runInstaller() {
    offTheWindow([file = m_installer.fileName().toStdString(),
                  key = publicKey()] { return platform::LaunchInstaller(file, key); },
                 [this](bool started) {
                     if (!started)
                         fail("the file has changed or cannot be started");
                 });
}

void InstallerDownload::abortDownload() {
    if (m_request)
        m_request->abort();
    delete m_offTheWindow; // What it runs goes on, with nobody to hear of it.
    if (m_installer.isOpen()) {
        removeBesideTheWindow(m_installer.fileName());
        m_installer.close();
    }
}

void InstallerDownload::offTheWindow(std::function<bool()> work, std::function<void(bool)> then) {
    auto* watcher = new QFutureWatcher<bool>(this);
    m_offTheWindow = watcher;
    connect(watcher, &QFutureWatcher<bool>::finished, this, [watcher, then = std::move(then)] {
        watcher->deleteLater();
        then(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

void InstallerDownload::fail(const QString& reason) {
    qWarning().noquote() << "The update's installer failed:" << reason;
    m_installer.close();
    // Removing a file of the installer's limit takes the file system a few hundred milliseconds. The state follows
    // once it is gone, so that a retry never meets it.
    offTheWindow([file = m_installer.fileName()] { return QFile::remove(file); },
                 [this](bool) { setState(State::Failed); });
}

void InstallerDownload::setState(State state) {
    m_state = state;
    emit sStateChanged();
}
