#pragma once

#include <QDialog>

/// The download of a required update. It ends only with the program.
class UpgradeProgressForce10Dlg : public QDialog {
    Q_OBJECT

public:
    explicit UpgradeProgressForce10Dlg(QWidget* parent = nullptr);
};
