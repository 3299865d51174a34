/*
 * Takes one model at a time from a package lookup through download and unpacking to a checked
 * install. install() asks for the package's URL, startModelDownload() gives it to the download
 * manager, and the Completed event leads to installDownloadedModel(), which tries again on a timer
 * while the files are not ready. The manager's callbacks reach the installer through a Mailbox,
 * which queues them to the installer's thread. m_modelType and m_taskId hold the current work
 * until success or failure clears them.
 */
#include "models/ModelInstaller.h"

#include "app/GAnalytics.h"
#include "models/ModelPackageLookup.h"
#include "models/downloader/DownloadFiles.h"
#include "models/downloader/DownloadManager.h"
#include "tasks/ModelInstallStore.h"
#include "tasks/ModelTypeInfo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QTimer>

#include <mutex>

using curl_downloader::DownloadEvent;
using curl_downloader::DownloadProgress;
using curl_downloader::DownloadTaskState;

namespace {

// Freshly unpacked files can be out of reach for a moment, while a virus scanner holds them.
constexpr int kInstallRetries = 20;
// Twenty retries after the first attempt, 250 ms apart, allow about five seconds.
constexpr int kInstallRetryMs = 250;

QString modelFilesMissingText() {
    return QCoreApplication::translate("ModelSelectWd",
                                       "The model package was downloaded, but the installed files were not found.");
}

/// Refuses a package that unpacked no model file for this machine, so that its unpacking is undone, not kept.
curl_downloader::UnpackedCheck modelFileCheck(const QString& folder) {
    // Folder and text are captured by value because the check runs after this function has
    // returned. The path it is given is ignored: the install folder itself is searched, and an
    // empty answer means a model file was found.
    return [folder, missing = modelFilesMissingText().toStdString()](const std::filesystem::path&) {
        return hasModelFile(folder) ? std::string() : missing;
    };
}

} // namespace

/// Carries records from the download threads to the installer, which they may outlive.
class ModelInstaller::Mailbox {
public:
    explicit Mailbox(ModelInstaller* owner) : m_owner(owner) {}

    // The lock is held until the call is queued, so the installer cannot get past close() between
    // the test and the use of its pointer. The record is copied into the queued call, which runs
    // after the callback has returned, and Qt drops the call if the installer is destroyed first.
    template <class Record> void post(void (ModelInstaller::*receive)(const Record&), const Record& record) {
        const std::lock_guard lock(m_mutex);
        if (ModelInstaller* owner = m_owner)
            QMetaObject::invokeMethod(
                owner, [=] { (owner->*receive)(record); }, Qt::QueuedConnection);
    }

    // Waits for a post() in progress; later ones find no owner and do nothing.
    void close() {
        const std::lock_guard lock(m_mutex);
        m_owner = nullptr;
    }

private:
    std::mutex m_mutex;
    ModelInstaller* m_owner;
};

ModelInstaller::ModelInstaller(curl_downloader::IDownloadManager* manager, QObject* parent)
    : QObject(parent), m_downloadManager(manager), m_mailbox(std::make_shared<Mailbox>(this)) {
    if (manager)
        installDownloadCallbacks();
}

// The manager is left alone: it may be gone already.
ModelInstaller::~ModelInstaller() {
    m_mailbox->close();
}

void ModelInstaller::installDownloadCallbacks() {
    m_downloadManager->SetProgressCallback([mailbox = m_mailbox](const DownloadProgress& progress) {
        mailbox->post(&ModelInstaller::onModelDownloadProgress, progress);
    });
    m_downloadManager->SetEventCallback([mailbox = m_mailbox](const DownloadEvent& event) {
        mailbox->post(&ModelInstaller::onModelDownloadEvent, event);
    });
}

void ModelInstaller::install(int modelType) {
    if (isBusy())
        return;
    const ModelTypeInfo& mode = modelTypeInfo(modelType);
    if (mode.slug.isEmpty())
        return failModelDownload(QCoreApplication::translate("ModelSelectWd", "No model package mapping was found."));

    m_modelType = modelType;
    emit sProgress(0);
    sendAnalyticsEvent("download_model_downloading_popup");
    if (mode.reportsDownloadEvent)
        sendAnalyticsEvent("download_" + mode.id);
    requestModelPackageUrl(modelType, this, [this](const PackageLookup& lookup) {
        if (lookup.url.isEmpty())
            failModelDownload(lookup.error);
        else
            startModelDownload(lookup.url);
    });
}

void ModelInstaller::startModelDownload(const QString& url) {
    if (!m_downloadManager)
        return failModelDownload(
            QCoreApplication::translate("ModelSelectWd", "The download manager is not available."));
    const QString slug = modelNameForType(m_modelType);
    const QString folder = modelInstallDir(slug);
    if (!createModelInstallDir(folder))
        return failModelDownload(
            QCoreApplication::translate("ModelSelectWd", "Failed to prepare the model download directory."));

    markModelInstallStarted(folder);
    const std::string archive = modelArchivePath(slug).toStdString();
    curl_downloader::removeOtherResumeStates(folder.toStdString(),
                                             curl_downloader::makeTaskId(url.toStdString(), archive));
    // A package is refused that is, or would unpack to, more than the free space the download was allowed to need.
    const qint64 allowedBytes = requiredFreeBytes(m_modelType);
    // Records of this task may be posted before its id is stored, but they wait in the event queue
    // and are compared with it afterwards. Where the needed space is not above 0, -1 is passed as
    // the limit.
    m_taskId = m_downloadManager->StartTask(url.toStdString(), archive, /*clean_start=*/false,
                                            /*auto_extract_zip=*/true, allowedBytes > 0 ? allowedBytes : -1,
                                            modelFileCheck(folder));
    if (m_taskId.empty())
        failModelDownload(QCoreApplication::translate("ModelSelectWd", "Failed to start the model download task."));
}

void ModelInstaller::onModelDownloadProgress(const DownloadProgress& progress) {
    // Records of an earlier task are skipped by their id. A total size below 1 gives 0, and a
    // fraction of 0.374 gives 37.
    if (progress.task_id == m_taskId)
        emit sProgress(progress.total_bytes < 1 ? 0 : qRound(progress.progress * 100));
}

void ModelInstaller::onModelDownloadEvent(const DownloadEvent& event) {
    if (event.task_id != m_taskId)
        return;
    if (event.state == DownloadTaskState::Completed) {
        installDownloadedModel(0);
    } else if (event.state == DownloadTaskState::Failed || event.state == DownloadTaskState::Canceled) {
        failModelDownload(event.message.empty() ? QCoreApplication::translate("ModelSelectWd", "Model download failed.")
                                                : QString::fromStdString(event.message));
    }
}

// Each retry runs these steps again from the top. A bad folder layout fails at once, while a
// missing model file or a failed check is tried again.
void ModelInstaller::installDownloadedModel(int attempt) {
    const QString slug = modelNameForType(m_modelType);
    const QString folder = modelInstallDir(slug);
    if (!flattenNestedModelDir(folder))
        return failModelDownload(
            QCoreApplication::translate("ModelSelectWd", "The downloaded model directory layout is invalid."));
    if (!hasModelFile(folder))
        return retryInstallOrFail(attempt, modelFilesMissingText());

    QFile::remove(installIncompleteMarkerPath(folder));
    if (QString error; !checkModelForType(m_modelType, {}, nullptr, &error)) {
        if (error.isEmpty())
            error = QCoreApplication::translate("ModelSelectWd",
                                                "The downloaded model is not ready yet. Please try again in a moment.");
        return retryInstallOrFail(attempt, error);
    }

    markModelInstallComplete(folder);
    sendAnalyticsEvent("download_model_success");
    // Cleared before the signal, or a slot that starts the next install would have its new state
    // wiped.
    clearDownloadState();
    emit sInstalled(slug);
}

void ModelInstaller::retryInstallOrFail(int attempt, const QString& message) {
    // Attempts count from 0, so number 20 is the last. The timer is bound to this object and does
    // not fire once it is destroyed.
    if (attempt >= kInstallRetries)
        failModelDownload(message);
    else
        QTimer::singleShot(kInstallRetryMs, this, [this, attempt] { installDownloadedModel(attempt + 1); });
}

void ModelInstaller::failModelDownload(const QString& message) {
    qWarning() << "model download failed:" << message;
    clearDownloadState();
    emit sFailed(message);
}

// With the id empty, late records of the finished task no longer match it.
void ModelInstaller::clearDownloadState() {
    m_modelType = 0;
    m_taskId.clear();
}
