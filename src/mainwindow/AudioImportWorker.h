#pragma once

#include "mainwindow/AudioInfo.h"

#include <QElapsedTimer>
#include <QObject>

#include <atomic>
#include <functional>

class QFileInfo;

/// Reads the file's tags and saves its cover picture. False when it is no media file.
bool probeImportedFile(const QString& path, AudioInfo& info);

/// Turns chosen files and folders into one AudioInfo for each playable file. Lives on the import thread.
class AudioImportWorker : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    static QStringList audioSuffixes();
    static QStringList videoSuffixes();
    static QString fileDialogFilter(const QStringList& suffixes);
    static bool isAudioFile(const QFileInfo& file);
    static bool isVideoFile(const QFileInfo& file);

    /// Any thread. Call it directly: a queued call would wait for the end of the run.
    void cancel() { m_cancelled = true; }
    void resetCancel() { m_cancelled = false; }

public slots:
    void processFiles(const QStringList& fileNames);

signals:
    void fileProcessed(const AudioInfo& info);
    void unsupportedFileEncountered(const QString& path);
    void finished();
    /// `value` counts the accepted files and `total` those with an accepted suffix.
    void progressUpdated(const QString& fileName, int value, int total);

private:
    void forEachFile(const QStringList& paths, const std::function<void(const QString&)>& visit) const;
    int countImportableFiles(const QStringList& paths) const;
    void processPath(const QString& path, int& count, int total);
    void reportNonTextNames(const QStringList& paths);

    std::atomic<bool> m_cancelled = false;
    QElapsedTimer m_progressClock;
};
