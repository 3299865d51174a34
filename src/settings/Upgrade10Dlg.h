#pragma once

#include "settings/UpgradePrompt.h"

/// Offers an update that the user may put off.
class Upgrade10Dlg : public UpgradePrompt {
    Q_OBJECT

public:
    explicit Upgrade10Dlg(QWidget* parent = nullptr);

    void setVersion(const QString& version) override;

private:
    void onUpdateClicked() override;
    void onCloseClicked() override;
};
