/*
 * Passes the thread's run and its destruction on to the task.
 */
#include "app/Stdthread.h"

Stdthread::~Stdthread() {
    stop();
    // Waiting first keeps threadDone from overlapping a running threadRun.
    wait();
    if (m_task)
        m_task->threadDone();
}

void Stdthread::run() {
    if (!m_stopped && m_task)
        m_task->threadRun();
}
