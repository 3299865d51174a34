#include "startup/SingleInstanceGuard.h"

#include <QDir>

SingleInstanceGuard::SingleInstanceGuard(const QString& appName) : m_segment(appName + QDir::homePath()) {}

bool SingleInstanceGuard::claim() {
    // A segment outlives a process that was killed. The last one to detach from it removes it.
    if (m_segment.attach())
        m_segment.detach();
    if (!m_segment.create(1))
        return false;
    write('c');
    return true;
}

void SingleInstanceGuard::askRunningInstanceToShow() {
    if (!m_segment.attach())
        return;
    write('o');
    m_segment.detach();
}

void SingleInstanceGuard::write(char request) {
    if (!m_segment.lock())
        return;
    *static_cast<char*>(m_segment.data()) = request;
    m_segment.unlock();
}
