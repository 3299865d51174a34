/*
 * Decides whether closing the window ends the program or only hides it, and runs the tray icon
 * that brings it back. A close request goes through the saved setting and, unless switched off, a
 * reminder whose answer overrides the setting for this time. Exit in the tray menu sets a flag
 * that outranks both.
 */
#include "app/AppInfo.h"
#include "app/Config.h"
#include "app/Edition.h"
#include "mainwindow/RuvidRemoveMainWindow.h"
#include "widgets/CloseTipDialog.h"

#include <QCloseEvent>
#include <QMenu>

void RuvidRemoveMainWindow::closeEvent(QCloseEvent* event) {
    bool toTray = Config::instance()->getSettingUseSystemTrayWhenClose();
    if (!exitRequested && !Config::instance()->getSettingHideCloseTipDialog()) {
        // The request can come while the window is hidden or minimised, where the reminder would
        // not be noticed.
        onShowTrayWindow();
        CloseTipDialog reminder(this);
        // A rejection normally cancels the close. If Exit was chosen in the tray meanwhile, that
        // choice itself rejected the reminder to end its loop, and closing goes on.
        if (reminder.exec() == QDialog::Rejected && !exitRequested) {
            event->ignore();
            return;
        }
        toTray = !reminder.isExitChosen();
    }
    if (exitRequested || !toTray) {
        shutdownAndClose(event);
        return;
    }
    onShowTrayIcon();
    // Ignoring the event keeps the window alive, now hidden or minimised.
    event->ignore();
}

void RuvidRemoveMainWindow::createTray() {
    auto* trayMenu = new QMenu(this);
    trayMenu->setObjectName("trayMenu");
    // Both actions start without text; retranslateTray() fills it in and can be called again for
    // another language.
    showWindowAction = trayMenu->addAction({}, this, &RuvidRemoveMainWindow::onShowTrayWindow);
    exitAction = trayMenu->addAction({}, this, &RuvidRemoveMainWindow::onTrayClose);
    retranslateTray();

    trayIcon = new QSystemTrayIcon(QIcon(QString(":/image/logo/%1/logo_2x.png").arg(kEditionKey)), this);
    trayIcon->setToolTip(AppInfo::instance()->appName());
    trayIcon->setContextMenu(trayMenu);
    connect(trayIcon, &QSystemTrayIcon::activated, this, &RuvidRemoveMainWindow::onTrayActived);
    trayIcon->show();
}

void RuvidRemoveMainWindow::retranslateTray() {
    showWindowAction->setText(tr("Show Window"));
    exitAction->setText(tr("Exit"));
}

void RuvidRemoveMainWindow::onTrayActived(QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::DoubleClick)
        onShowTrayWindow();
}

void RuvidRemoveMainWindow::onTrayClose() {
    // Set before either branch, since closeEvent() reads it, both at its start and after the
    // reminder.
    exitRequested = true;
    // While the reminder is open the window is closing already, and Qt drops a second request.
    if (auto* reminder = findChild<CloseTipDialog*>())
        reminder->reject();
    else
        close();
}

void RuvidRemoveMainWindow::onShowTrayWindow() {
    // Clears only the minimised flag, so a maximised window comes back maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

/// On a desktop without a tray a hidden window would be out of reach.
void RuvidRemoveMainWindow::onShowTrayIcon() {
    if (QSystemTrayIcon::isSystemTrayAvailable())
        hide();
    else
        showMinimized();
}
