#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class UpgradePrompt;
}

/// Offers a new version with its release notes: what the optional and the required prompt share.
class UpgradePrompt : public QDialog {
    Q_OBJECT

public:
    ~UpgradePrompt() override;

    virtual void setVersion(const QString& version) = 0;

    /// Plain or rich text.
    void setRemark(const QString& remark);

protected:
    explicit UpgradePrompt(QWidget* parent);

    virtual void onUpdateClicked() = 0;
    virtual void onCloseClicked() = 0;

    std::unique_ptr<Ui::UpgradePrompt> ui;
};
