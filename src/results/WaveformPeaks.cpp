/*
 * Reduces an audio file to its lowest and highest sample per bucket. The probe supplies length and
 * rate, which give the number of samples per bucket, and the decoder is then read block by block.
 */
#include "results/WaveformPeaks.h"

#include "media/Decoder.h"
#include "media/Probe.h"

#include <QDebug>

#include <algorithm>
#include <array>

namespace {

constexpr int kHighestRate = 4000;

media::FileInfo probeOrWarn(const QString& path) {
    try {
        return media::Probe(path.toStdString());
    } catch (const media::Error& error) {
        qWarning() << "Failed to open waveform audio:" << path << error.what();
        return {};
    }
}

/// Samples beyond the expected number fall into the last bucket. Empty when there are no samples.
WaveformPeaks readPeaks(media::Decoder decoder, qint64 expectedSamples, int bucketCount) {
    // 180 seconds at 4000 Hz are 720000 samples, so each of 1200 buckets takes 600. The minimum of
    // 1 prevents a division by zero when there are fewer samples than buckets; the buckets left
    // over stay at 0.
    const qint64 samplesPerBucket = std::max<qint64>(1, expectedSamples / bucketCount);
    WaveformPeaks peaks{QVector<double>(bucketCount), QVector<double>(bucketCount)};
    std::array<float, 4096> block{};
    qint64 index = 0;
    int previousBucket = -1;
    while (const std::size_t count = decoder.Read(block)) {
        for (const float sample : std::span(block).first(count)) {
            const int bucket = static_cast<int>(std::min<qint64>(index++ / samplesPerBucket, bucketCount - 1));
            // The first sample of a bucket replaces the initial 0. Otherwise a bucket with samples
            // from 0.2 to 0.5 would report 0 as its minimum.
            const bool isFirst = std::exchange(previousBucket, bucket) != bucket;
            const double value = std::clamp(sample, -1.0f, 1.0f);
            peaks.minPeaks[bucket] = isFirst ? value : std::min(peaks.minPeaks[bucket], value);
            peaks.maxPeaks[bucket] = isFirst ? value : std::max(peaks.maxPeaks[bucket], value);
        }
    }
    return index > 0 ? peaks : WaveformPeaks{};
}

} // namespace

bool buildWaveformPeaks(const QString& path, int bucketCount, QVector<double>& minPeaks, QVector<double>& maxPeaks) {
    minPeaks.clear();
    maxPeaks.clear();
    const media::FileInfo file = probeOrWarn(path);
    const double seconds = file.duration_seconds.value_or(0);
    if (!file.audio || seconds <= 0 || bucketCount < 1)
        return false;

    // A file with a lower rate keeps its own.
    const int rate = std::min(file.audio->format.sample_rate, kHighestRate);
    try {
        const WaveformPeaks peaks =
            readPeaks(media::Decoder(path.toStdString(), {rate, 1}), qRound64(seconds * rate), bucketCount);
        // Assigned only after the whole file has been read, so an error on the way leaves both
        // vectors empty.
        minPeaks = peaks.minPeaks;
        maxPeaks = peaks.maxPeaks;
    } catch (const media::Error&) {
        return false;
    }
    return !minPeaks.isEmpty();
}
