#pragma once

#include <QString>

class QWidget;

/// The modal questions around a model's download. Each is true when the download should go ahead.
class DownloadPrompts {
public:
    explicit DownloadPrompts(QWidget* parent) : m_parent(parent) {}

    bool confirmDownload(int modelType) const;
    bool confirmDownloadRetry() const;
    /// Asks only while there is too little room, and measures again after each Retry.
    bool ensureFreeSpace(const QString& folder, qint64 requiredBytes) const;

private:
    bool ask(const QString& objectName, const QString& title, const QString& message, const QString& confirmText,
             const QString& tip = {}) const;

    QWidget* m_parent;
};
