#pragma once

#include "results/WaveformPeaks.h"

#include <QHash>
#include <QObject>

#include <deque>
#include <memory>

/// The peaks of one file, shared by everyone who shows it.
class WaveformPeakEntry : public QObject {
    Q_OBJECT

public:
    enum State { Queued, Building, Ready, Failed };

    QString key;
    State state = Queued;
    WaveformPeaks peaks;

signals:
    void finished();
};

/// Builds each file's peaks once, on the global thread pool, two files at a time. An entry lasts for as long as
/// somebody holds it or its build runs; one that is let go while queued is never built. GUI thread only.
class WaveformPeakCache {
public:
    static WaveformPeakCache& instance();

    /// The same for every spelling of a path; empty for an empty one.
    static QString keyOf(const QString& path);

    std::shared_ptr<const WaveformPeakEntry> entry(const QString& key);

private:
    void startQueuedBuilds();
    void build(const std::shared_ptr<WaveformPeakEntry>& entry);

    QHash<QString, std::weak_ptr<WaveformPeakEntry>> m_entries;
    std::deque<std::weak_ptr<WaveformPeakEntry>> m_buildQueue;
    int m_runningBuilds = 0;
};
