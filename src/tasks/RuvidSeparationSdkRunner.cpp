/*
 * Runs separation tasks through SDK clients, one client per running task, and reports their course
 * as signals. A start checks the input and the model, makes the output folder, starts the client
 * and enters the run in `m_runs`. Events arrive on the client's reader thread and are queued to
 * this object's thread, where they find their run by its number. The final event takes the run out
 * of the table before the receivers hear of it; a stop only asks the client and leaves the rest to
 * that event.
 */
#include "tasks/RuvidSeparationSdkRunner.h"

#include "app/Files.h"
#include "platform/ProcessState.h"
#include "tasks/ModelInstallStore.h"
#include "tasks/ModelTypeInfo.h"
#include "tasks/OutputFolders.h"
#include "tasks/Refusal.h"
#include "tasks/SonaroDatabase.h"
#include "tasks/client/IRuvidSeparationClient.h"
#include "tasks/ipc/EventCodes.h"

#include <QDebug>
#include <QDir>
#include <QTimer>

#include <utility>

using namespace zqm::sdk;

namespace {

/// Below the client's own 4096 MB: an adapter sold as 4 GB reports somewhat less.
constexpr std::uint64_t kMinimumVramMb = 3789;

// One value for the whole process, because `defaultDevice` is asked without a runner at hand. Each
// runner's constructor sets it anew.
QString& processDefaultDevice() {
    static platform::ProcessWide<QString> device;
    return *device;
}

QString chooseDevice(const std::unique_ptr<IRuvidSeparationClient>& client) {
    AccelerationSupport support;
    if (client)
        client->QueryAccelerationSupport(support);
    // Both conditions must hold for "dml". An adapter with 3789 MB of its own memory is accepted;
    // one with 3788 MB leaves the work to the processor.
    return support.supports_d3d12 && support.dedicated_vram_mb >= kMinimumVramMb ? "dml" : "cpu";
}

RuntimeOptions runtimeOptions(const SdkRunOptions& options) {
    RuntimeOptions runtime{.device = options.device.toStdString(),
                           .chunk_size = options.chunk_size,
                           .worker_threads = options.worker_threads,
                           .num_overlap = options.num_overlap,
                           .sw6_mix_mode = options.sw6_mix_mode.toStdString()};
    // The hint, threads and streams are passed on only off DML; with DML these fields keep the
    // defaults of RuntimeOptions.
    if (!options.runsOnDml()) {
        runtime.performance_hint = options.performance_hint.toStdString();
        runtime.num_threads = options.num_threads;
        runtime.num_streams = options.num_streams.toStdString();
    }
    return runtime;
}

/// Neither the reader thread nor the event loop survives an exception.
void logExceptions(const char* activity, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& exception) {
        qWarning("Unhandled exception while %s sdk event: %s", activity, exception.what());
    } catch (...) {
        qWarning("Unhandled unknown exception while %s sdk event", activity);
    }
}

} // namespace

RuvidSeparationSdkRunner::RuvidSeparationSdkRunner(QObject* parent)
    : RuvidSeparationSdkRunner(CreateRuvidSeparationClient, parent) {}

RuvidSeparationSdkRunner::RuvidSeparationSdkRunner(ClientFactory createClient, QObject* parent)
    : QObject(parent), m_createClient(std::move(createClient)) {
    // This client serves the query alone and is released at the end of the statement; each task
    // gets its own from the factory.
    processDefaultDevice() = chooseDevice(m_createClient());
}

/// The clients, and with them the threads that post to this object, end before the QObject does.
RuvidSeparationSdkRunner::~RuvidSeparationSdkRunner() = default;

QString RuvidSeparationSdkRunner::defaultDevice() {
    return processDefaultDevice();
}

SdkRunOptions RuvidSeparationSdkRunner::resolveRunOptions(int modelType, const SdkRunOptions& options) {
    // Measures the machine at every call, with the default device as the starting point; the
    // options passed in are not changed.
    return completeRunOptions(modelType, options, MachineProfile::measure(defaultDevice()));
}

// Turns a record and options into a start request. The checks that need no folder come first, so a
// refusal there leaves nothing on the disk. On success the output folder exists, and the caller
// has to remove it if the task does not start. `request` and `task` may be null when they are not
// wanted.
bool RuvidSeparationSdkRunner::buildStartRequest(const AudioDealInfo& record, int modelType,
                                                 const SdkRunOptions& options, StartRequest* request, TaskInfo* task,
                                                 QString* error) {
    if (record.id < 0)
        return refuse(error, tr("Audio id is invalid."));
    if (record.file_path.isEmpty())
        return refuse(error, tr("Input audio is empty."));

    const SdkRunOptions resolved = resolveRunOptions(modelType, options);
    // Name and path given in the options take precedence over those that belong to the mode.
    const QString model = resolved.modelName.isEmpty() ? modelNameForType(modelType) : resolved.modelName;
    if (model.isEmpty())
        return refuse(error, tr("No SDK model mapping for modelType=%1.").arg(modelType));
    const QString modelPath =
        resolved.modelPath.isEmpty() ? resolveModelPath(modelType, resolved.modelsDir) : resolved.modelPath;
    if (modelPath.isEmpty())
        return refuse(error, tr("SDK model path is empty."));
    if (!isExistingFile(record.file_path))
        return refuse(error, tr("Input audio does not exist: %1").arg(record.file_path));
    // The reason is already in `error`, put there by the check.
    if (!checkModelPath(modelPath, error))
        return false;

    const QString root = resolved.outputRoot.isEmpty() ? sdkOutputRoot() : resolved.outputRoot;
    const QString outputDir = makeOutputDirPath(root, record, modelType);
    // The root is tested first: with an empty one `outputDir` would be a relative path, and the
    // folder would be made below the current one.
    if (root.isEmpty() || !ensurePrivateDir(outputDir))
        return refuse(error, QObject::tr("The folder %1 cannot be made, or another user owns it.")
                                 .arg(root.isEmpty() ? sdkOutputRootPath() : outputDir));
    if (request) {
        *request = {.model = model.toStdString(),
                    .input_audio = record.file_path.toStdString(),
                    .output_dir = outputDir.toStdString(),
                    .model_dir_or_xml = modelPath.toStdString(),
                    .output_format = resolved.output_format.toStdString(),
                    .runtime = runtimeOptions(resolved)};
    }
    if (task)
        *task = {.audioId = record.id, .modelType = modelType, .outputDir = outputDir};
    return true;
}

bool RuvidSeparationSdkRunner::startTask(int audioId, int modelType, const SdkRunOptions& options, QString* error) {
    const AudioDealInfo* record = SonaroDatabase::instance()->findRecordById(audioId);
    if (!record)
        return refuse(error, tr("Audio task not found. id=%1").arg(audioId));

    StartRequest request;
    TaskInfo task;
    if (!buildStartRequest(*record, modelType, options, &request, &task, error))
        return false;
    if (!launch(request, task, error)) {
        // Removes only an empty folder, as it is when `launch` refuses before the start. After a
        // failed start `launch` has already deleted it and this does nothing.
        QDir().rmdir(task.outputDir);
        return false;
    }
    // Comes before any progress or final signal of the task, since events wait in the queue until
    // this call has returned to the event loop.
    emit sTaskStarted(audioId, modelType, task.sessionId, task.outputDir);
    return true;
}

bool RuvidSeparationSdkRunner::startTask(int audioId, int modelType, QString* error) {
    return startTask(audioId, modelType, SdkRunOptions(), error);
}

// Starts the client and registers the run. `task` receives its session id only on success. A song
// can have one run at a time, whatever the mode.
bool RuvidSeparationSdkRunner::launch(const StartRequest& request, TaskInfo& task, QString* error) {
    if (m_shuttingDown)
        return refuse(error, tr("SDK runner is shutting down."));
    if (isAudioRunning(task.audioId))
        return refuse(error, tr("This audio is already running."));
    std::unique_ptr<IRuvidSeparationClient> client = m_createClient();
    if (!client)
        return refuse(error, tr("SDK client is not available."));

    // The callback must be registered before the start, when there is no session id yet, so events
    // carry this number instead.
    const quint64 runId = ++m_lastRunId;
    client->RegisterEventCallback([this, runId](const Event& event) { postSdkEvent(runId, event); });
    // Written before the worker starts: if the program ends at any later moment, the sweep can
    // recognise the folder as unfinished.
    writeIncompleteMarker(task.outputDir);
    std::string sessionId;
    // On failure the client is released on return. Events it may have posted until then find no
    // run with their number and are dropped.
    if (const Status status = client->Start(request, sessionId); status.code != Status::kOk) {
        removeOutputDir(task.outputDir);
        return refuse(error, tr("Start failed. code=%1, message=%2").arg(status.code).arg(status.message.c_str()));
    }
    task.sessionId = QString::fromStdString(sessionId);
    // Keeps the model path as well, because a later failure may have to withdraw the installation
    // it names.
    m_runs.emplace(runId, Run{task, std::move(client), QString::fromStdString(request.model_dir_or_xml)});
    return true;
}

bool RuvidSeparationSdkRunner::stopTaskForAudio(int audioId, QString* error) {
    if (const Run* run = findRun(audioId))
        return stop(*run, error);
    return refuse(error, tr("No running session for audio id=%1").arg(audioId));
}

bool RuvidSeparationSdkRunner::stopSession(const QString& sessionId, QString* error) {
    for (const auto& [runId, run] : m_runs) {
        if (run.task.sessionId == sessionId)
            return stop(run, error);
    }
    return refuse(error, tr("SDK client is not available for session %1.").arg(sessionId));
}

// Only passes the request on. The run stays in `m_runs`, and the song counts as running, until the
// client's final event arrives.
bool RuvidSeparationSdkRunner::stop(const Run& run, QString* error) {
    const Status status = run.client->Stop(run.task.sessionId.toStdString());
    if (status.code != Status::kOk)
        return refuse(error, tr("Stop failed. code=%1, message=%2").arg(status.code).arg(status.message.c_str()));
    return true;
}

bool RuvidSeparationSdkRunner::isAudioRunning(int audioId) const {
    return findRun(audioId) != nullptr;
}

const RuvidSeparationSdkRunner::Run* RuvidSeparationSdkRunner::findRun(int audioId) const {
    for (const auto& [runId, run] : m_runs) {
        if (run.task.audioId == audioId)
            return &run;
    }
    return nullptr;
}

// Stops all runs and deletes their folders without emitting a final signal for them.
void RuvidSeparationSdkRunner::shutdown() {
    // Set first, so that `launch` refuses new tasks from here on.
    m_shuttingDown = true;
    // Emptying the table first means that events still in the queue find no run and are ignored.
    // The clients live on in the temporary until the loop has ended.
    for (const auto& [runId, run] : std::exchange(m_runs, {})) {
        const Status status = run.client->Stop(run.task.sessionId.toStdString());
        if (status.code != Status::kOk)
            qWarning() << "SDK shutdown stop failed:" << run.task.sessionId << status.code << status.message.c_str();
        // The results are incomplete and no record points to them. A failure here is only logged,
        // and the other runs are still stopped.
        if (!removeOutputDir(run.task.outputDir))
            qWarning() << "Failed to remove unfinished sdk output dir:" << run.task.outputDir;
    }
}

/// Reader thread. Being queued, the event is handled only after `startTask` has registered its run.
void RuvidSeparationSdkRunner::postSdkEvent(quint64 runId, const Event& event) {
    logExceptions("dispatching", [&] {
        // Copies the event, since the reference is the caller's and the handler runs later. The
        // inner guard covers the handler in the event loop, the outer one the posting on the
        // reader thread.
        auto handle = [this, runId, event] { logExceptions("processing", [&] { handleSdkEvent(runId, event); }); };
        QMetaObject::invokeMethod(this, std::move(handle), Qt::QueuedConnection);
    });
}

void RuvidSeparationSdkRunner::handleSdkEvent(quint64 runId, const Event& event) {
    const auto entry = m_runs.find(runId);
    // The run has already ended, was cleared by `shutdown` or never got past its start.
    if (entry == m_runs.end())
        return;
    // A copy, because receivers of the signals may start or stop tasks and so change `m_runs`
    // while the run is still in use here.
    Run run = entry->second;
    const TaskInfo& task = run.task;
    if (event.type == EventType::progress) {
        emit sTaskProgress(task.audioId, task.sessionId, event.progress, QString::fromStdString(event.message));
    } else if (IsFinal(event.type)) {
        // Releasing the client waits for its worker to leave, which the receivers need not do.
        QTimer::singleShot(0, this, [client = std::exchange(run.client, {})]() mutable { client.reset(); });
        // Must come before the signal: a receiver that starts the same song again would otherwise
        // be told that it is already running.
        m_runs.erase(entry);
        emitFinalSignal(run, event);
    }
}

void RuvidSeparationSdkRunner::emitFinalSignal(const Run& run, const Event& event) {
    const TaskInfo& task = run.task;
    // Done before the signal, so that receivers of the failure already see the model as not
    // installed and can offer it for download.
    if (event.type == EventType::failed && event.code == zqm::ipc::kModelUnusableCode)
        withdrawModelInstall(run.modelPath);
    if (event.type == EventType::completed) {
        // The receivers store the results first: a folder that a kill leaves without its marker is one that the song
        // list names.
        emit sTaskCompleted(task.audioId, task.modelType, task.sessionId, task.outputDir);
        removeIncompleteMarker(task.outputDir);
    } else if (event.type == EventType::stopped) {
        // After a stop or a failure the marker stays in the folder, which lets `sweepOutputDirs`
        // delete it later.
        emit sTaskStopped(task.audioId, task.modelType, task.sessionId);
    } else {
        // Takes every final event that is neither completed nor stopped.
        emit sTaskFailed(task.audioId, task.modelType, task.sessionId, event.code,
                         QString::fromStdString(event.message));
    }
}
