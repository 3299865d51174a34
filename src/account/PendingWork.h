#pragma once

#include <QObject>

#include <memory>

/// The context of requests and timers that become stale together.
class PendingWork {
public:
    QObject* context() const { return m_context.get(); }

    /// Aborts the requests and stops the timers; none of their handlers runs any more. May be called from one.
    void drop() { m_context = std::make_unique<QObject>(); }

private:
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
};
