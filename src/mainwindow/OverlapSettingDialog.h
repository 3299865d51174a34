#pragma once

#include "app/SonaroConfig.h"
#include "widgets/ugBaseDialog.h"

#include <array>
#include <memory>

class QRadioButton;

namespace Ui {
class OverlapSettingDialog;
}

/// The "Split Settings" popup. A choice is stored at once; closing deletes the dialog.
class OverlapSettingDialog : public ugBaseDialog {
    Q_OBJECT

public:
    explicit OverlapSettingDialog(QWidget* parent = nullptr);
    ~OverlapSettingDialog() override;

    void setMode(int mode);

signals:
    void sSplitModeChanged(SplitMode mode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onCloseBtnClicked() { close(); }
    void showMode();

    std::unique_ptr<Ui::OverlapSettingDialog> ui;
    std::array<QRadioButton*, 3> m_radios{}; ///< By SplitMode. Each is a child of its row.
    int m_mode;
};
