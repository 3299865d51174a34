#pragma once

#include <QSharedMemory>

/// Keeps a user to one running instance, through one byte of shared memory. A later start leaves 'o' in it; the main
/// window polls the byte, shows itself and writes 'c' again.
class SingleInstanceGuard {
public:
    explicit SingleInstanceGuard(const QString& appName);

    /// True when this is the only instance, which it stays for the life of the guard.
    bool claim();

    void askRunningInstanceToShow();

    QSharedMemory* segment() { return &m_segment; }

private:
    void write(char request);

    QSharedMemory m_segment;
};
