#pragma once

#include <QString>

/// How one task is run. What the caller leaves as it is here, the runner chooses.
struct SdkRunOptions {
    /// The folder in which the task's output folder is made.
    QString outputRoot;
    QString modelsDir;
    QString modelName;
    QString modelPath;
    QString output_format = QStringLiteral("wav");
    QString device;
    QString performance_hint = QStringLiteral("THROUGHPUT");
    int num_threads = 0;
    QString num_streams = QStringLiteral("AUTO");
    /// Samples per inference chunk.
    int chunk_size = -1;
    int worker_threads = -1;
    /// The split quality: 1, 2 or 4.
    int num_overlap = -1;
    QString sw6_mix_mode;

    bool runsOnDml() const { return device.compare(QLatin1String("dml"), Qt::CaseInsensitive) == 0; }
};

/// What the choice of run options depends on.
struct MachineProfile {
    QString defaultDevice;
    int processorThreads = 1;
    /// 0 when it is not known.
    int memoryGiB = 0;

    static MachineProfile measure(const QString& defaultDevice);
};

/// Fills what the options leave open with what suits the mode on that machine.
SdkRunOptions completeRunOptions(int modelType, SdkRunOptions options, const MachineProfile& machine);
