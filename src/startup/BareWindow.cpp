/*
 * Polls one byte of shared memory twice a second and comes to the front when it holds 'o'. The
 * sharedMemory pointer has to be set before the event loop delivers the first tick.
 */
#include "startup/BareWindow.h"

#include "app/AppInfo.h"
#include "app/Config.h"

#include <QSharedMemory>
#include <QTimer>

#include <utility>

BareWindow::BareWindow() {
    setWindowTitle(AppInfo::instance()->appName());
    resize(800, 500);
    Config::instance()->checkFirstTimeInstall();

    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, &BareWindow::on500Timeout);
    poll->start(500);
}

void BareWindow::closeEvent(QCloseEvent* /*event*/) {
    Config::instance()->quitApplication();
}

void BareWindow::on500Timeout() {
    if (!sharedMemory->lock())
        return;
    // Read and reset under one lock, so that one request raises the window once.
    const char request = std::exchange(*static_cast<char*>(sharedMemory->data()), 'c');
    sharedMemory->unlock();
    if (request != 'o')
        return;
    showNormal();
    raise();
    activateWindow();
}
