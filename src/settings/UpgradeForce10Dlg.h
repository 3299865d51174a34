#pragma once

#include "settings/UpgradePrompt.h"

/// Demands an update: the user takes it or quits the program.
class UpgradeForce10Dlg : public UpgradePrompt {
    Q_OBJECT

public:
    explicit UpgradeForce10Dlg(QWidget* parent = nullptr);

    /// This prompt names no version.
    void setVersion(const QString& /*version*/) override {}

private:
    void onUpdateClicked() override;
    void onCloseClicked() override;
};
