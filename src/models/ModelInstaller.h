#pragma once

#include <QObject>

#include <memory>

namespace curl_downloader {
class IDownloadManager;
struct DownloadEvent;
struct DownloadProgress;
} // namespace curl_downloader

/// Brings one model package at a time onto the disk: looks up its address, has it downloaded and unpacked, checks it
/// and marks it installed. It asks the user nothing.
class ModelInstaller : public QObject {
    Q_OBJECT

public:
    /// Takes over both callbacks of the manager, which it does not own and which may be null.
    explicit ModelInstaller(curl_downloader::IDownloadManager* manager, QObject* parent = nullptr);
    ~ModelInstaller() override;

    /// Ends in exactly one sInstalled or sFailed. Does nothing while busy.
    void install(int modelType);
    bool isBusy() const { return m_modelType != 0; }

signals:
    /// At 100 the package is being unpacked and checked.
    void sProgress(int percent);
    /// The installer is idle again when these two are emitted.
    void sInstalled(const QString& slug);
    void sFailed(const QString& message);

private:
    class Mailbox;

    void installDownloadCallbacks();
    void startModelDownload(const QString& url);
    void onModelDownloadProgress(const curl_downloader::DownloadProgress& progress);
    void onModelDownloadEvent(const curl_downloader::DownloadEvent& event);
    void installDownloadedModel(int attempt);
    void retryInstallOrFail(int attempt, const QString& message);
    void failModelDownload(const QString& message);
    void clearDownloadState();

    curl_downloader::IDownloadManager* m_downloadManager;
    std::shared_ptr<Mailbox> m_mailbox;
    int m_modelType = 0;
    std::string m_taskId;
};
