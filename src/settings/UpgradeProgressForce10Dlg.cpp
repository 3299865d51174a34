/*
 * Shows the installer panel for a required update in a dialog of the panel's size, and answers a
 * click on its close button with askToQuit instead of closing.
 */
#include "settings/UpgradeProgressForce10Dlg.h"

#include "settings/InstallerPanel.h"
#include "settings/UpdateWindows.h"

UpgradeProgressForce10Dlg::UpgradeProgressForce10Dlg(QWidget* parent) : QDialog(parent) {
    setObjectName("UpgradeProgressForce10Dlg");
    setWindowTitle(tr("Upgrade Dialog"));
    const auto* panel = new InstallerPanel(InstallerPanel::Kind::Required, this);
    setFixedSize(panel->size());
    makeFramelessCard(this);
    makeInescapable(this);
    connect(panel, &InstallerPanel::sCloseClicked, this, [this] { askToQuit(this); });
}
