#pragma once

#include <QString>
#include <QVector>

constexpr int kWaveformBuckets = 1200;

/// The lowest and the highest sample, from -1 to 1, in each of a number of equal stretches of a file.
struct WaveformPeaks {
    QVector<double> minPeaks;
    QVector<double> maxPeaks;
};

/// Of the file in mono at no more than 4000 Hz. On failure both vectors are empty. Any thread.
bool buildWaveformPeaks(const QString& path, int bucketCount, QVector<double>& minPeaks, QVector<double>& maxPeaks);
