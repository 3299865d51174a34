/*
 * Hands out shared entries by key and fills them in the background. A new entry is queued,
 * startQueuedBuilds starts as many as the limit allows, and each finished build makes room for the
 * next. The cache holds only weak pointers, so it keeps no entry alive itself.
 */
#include "results/WaveformPeakCache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFutureWatcher>
#include <QtConcurrentRun>

namespace {

constexpr int kMostBuilds = 2;

WaveformPeaks peaksOf(const QString& path) {
    WaveformPeaks peaks;
    buildWaveformPeaks(path, kWaveformBuckets, peaks.minPeaks, peaks.maxPeaks);
    return peaks;
}

} // namespace

WaveformPeakCache& WaveformPeakCache::instance() {
    static WaveformPeakCache cache;
    return cache;
}

QString WaveformPeakCache::keyOf(const QString& path) {
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

std::shared_ptr<const WaveformPeakEntry> WaveformPeakCache::entry(const QString& key) {
    if (auto known = m_entries.value(key).lock())
        return known;

    // Expired slots are cleared only when a new entry is needed, which keeps the table from
    // growing with each file ever shown.
    for (auto slot = m_entries.begin(); slot != m_entries.end();)
        slot = slot->expired() ? m_entries.erase(slot) : std::next(slot);
    auto created = std::make_shared<WaveformPeakEntry>();
    created->key = key;
    m_entries.insert(key, created);
    m_buildQueue.push_back(created);
    startQueuedBuilds();
    return created;
}

void WaveformPeakCache::startQueuedBuilds() {
    // An entry that nobody holds any more fails to lock and is dropped without using up a build.
    for (; m_runningBuilds < kMostBuilds && !m_buildQueue.empty(); m_buildQueue.pop_front()) {
        if (const auto wanted = m_buildQueue.front().lock())
            build(wanted);
    }
}

void WaveformPeakCache::build(const std::shared_ptr<WaveformPeakEntry>& entry) {
    entry->state = WaveformPeakEntry::Building;
    ++m_runningBuilds;
    auto* watcher = new QFutureWatcher<WaveformPeaks>(qApp);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [this, watcher, entry] {
        watcher->deleteLater();
        // The worker has only a copy of the key and returns its peaks by value, so the entry is
        // written on the watcher's thread alone.
        entry->peaks = watcher->result();
        entry->state = entry->peaks.minPeaks.isEmpty() ? WaveformPeakEntry::Failed : WaveformPeakEntry::Ready;
        emit entry->finished();
        --m_runningBuilds;
        startQueuedBuilds();
    });
    watcher->setFuture(QtConcurrent::run(peaksOf, entry->key));
}
