/*
 * Shows the optional update's installer panel in a fixed-size, frameless window that stays on top,
 * and keeps the pointer that current() hands out. The constructor and the destructor set and clear
 * that pointer together with the in-progress flag, so both last as long as the object, hidden or
 * not.
 */
#include "settings/UpgradeProgress10Dlg.h"

#include "app/Config.h"
#include "settings/InstallerPanel.h"
#include "settings/UpdateWindows.h"
#include "settings/Upgrade.h"

#include <QCoreApplication>

namespace {

UpgradeProgress10Dlg* currentWindow = nullptr;

} // namespace

UpgradeProgress10Dlg::UpgradeProgress10Dlg(QWidget* parent) : QMainWindow(parent) {
    currentWindow = this;
    setUpgradeInProgress(true);
    setObjectName("UpgradeProgress10Dlg");
    setWindowTitle(tr("Update"));
    setWindowFlag(Qt::WindowStaysOnTopHint);

    auto* panel = new InstallerPanel(InstallerPanel::Kind::Optional, this);
    setCentralWidget(panel);
    setFixedSize(panel->size());
    makeFramelessCard(this);
    connect(panel, &InstallerPanel::sCloseClicked, this, &UpgradeProgress10Dlg::onCloseClicked);
    connect(panel, &InstallerPanel::sRunInBackground, this, &QWidget::showMinimized);
    connect(panel, &InstallerPanel::sAboutToLaunch, this,
            [] { Config::instance()->setValue("cache/clear_web_cache_flag", "0"); });
    // Covers a window that was only hidden: without a parent, nothing else would delete it at the
    // end.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &QObject::deleteLater);
}

UpgradeProgress10Dlg::~UpgradeProgress10Dlg() {
    currentWindow = nullptr;
    setUpgradeInProgress(false);
}

UpgradeProgress10Dlg* UpgradeProgress10Dlg::current() {
    return currentWindow;
}

void UpgradeProgress10Dlg::bringForward() {
    showNormal();
    raise();
    activateWindow();
}

void UpgradeProgress10Dlg::onCloseClicked() {
    // The deletion waits for the event loop, so close() still runs on a live object.
    deleteLater();
    close();
}
