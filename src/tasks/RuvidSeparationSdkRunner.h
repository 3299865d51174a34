#pragma once

#include "tasks/SdkRunOptions.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>

class AudioDealInfo;

namespace zqm::sdk {
class IRuvidSeparationClient;
struct Event;
struct StartRequest;
} // namespace zqm::sdk

struct TaskInfo {
    int audioId = -1;
    int modelType = 0;
    QString sessionId;
    QString outputDir;
};

/// Runs separation tasks, each with a worker client of its own, and reports their course as signals. Every task that
/// has started ends in exactly one of the three final signals, unless `shutdown` comes first. A task that failed
/// because its model could not be loaded leaves the model's package not installed. GUI thread only.
class RuvidSeparationSdkRunner : public QObject {
    Q_OBJECT

public:
    using ClientFactory = std::function<std::unique_ptr<zqm::sdk::IRuvidSeparationClient>()>;

    /// Chooses the default device and deletes the output folders that an earlier run left unfinished.
    explicit RuvidSeparationSdkRunner(QObject* parent = nullptr);
    explicit RuvidSeparationSdkRunner(ClientFactory createClient, QObject* parent = nullptr);
    ~RuvidSeparationSdkRunner() override;

    /// "cpu" or "dml"; empty until a runner has been constructed.
    static QString defaultDevice();

    static SdkRunOptions resolveRunOptions(int modelType, const SdkRunOptions& options = {});

    /// Checks song and model, and creates the task's output folder.
    static bool buildStartRequest(const AudioDealInfo& record, int modelType, const SdkRunOptions& options,
                                  zqm::sdk::StartRequest* request, TaskInfo* task, QString* error);

    /// Blocks until the worker has the job, and emits `sTaskStarted` before it returns.
    bool startTask(int audioId, int modelType, const SdkRunOptions& options, QString* error = nullptr);
    bool startTask(int audioId, int modelType, QString* error = nullptr);

    /// Blocks until the worker has ended. The final signal follows from the event loop.
    bool stopTaskForAudio(int audioId, QString* error = nullptr);

    /// Tasks that run side by side may have the same session id; this stops the oldest of them.
    bool stopSession(const QString& sessionId, QString* error = nullptr);

    bool isAudioRunning(int audioId) const;

    /// Stops every task without a signal, deletes its output folder, and refuses new tasks from then on.
    void shutdown();

signals:
    void sTaskStarted(int audioId, int modelType, const QString& sessionId, const QString& outputDir);
    void sTaskProgress(int audioId, const QString& sessionId, int progress, const QString& message);
    void sTaskCompleted(int audioId, int modelType, const QString& sessionId, const QString& outputDir);
    void sTaskFailed(int audioId, int modelType, const QString& sessionId, int code, const QString& message);
    void sTaskStopped(int audioId, int modelType, const QString& sessionId);

private:
    struct Run {
        TaskInfo task;
        std::shared_ptr<zqm::sdk::IRuvidSeparationClient> client;
        /// As the worker was given it.
        QString modelPath;
    };

    bool launch(const zqm::sdk::StartRequest& request, TaskInfo& task, QString* error);
    static bool stop(const Run& run, QString* error);
    const Run* findRun(int audioId) const;
    void postSdkEvent(quint64 runId, const zqm::sdk::Event& event);
    void handleSdkEvent(quint64 runId, const zqm::sdk::Event& event);
    void emitFinalSignal(const Run& run, const zqm::sdk::Event& event);

    ClientFactory m_createClient;
    /// Every client calls its session "1" and a worker may name any, so events are matched by a number of our own.
    std::map<quint64, Run> m_runs;
    quint64 m_lastRunId = 0;
    bool m_shuttingDown = false;
};
