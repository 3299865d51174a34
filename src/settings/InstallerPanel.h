#pragma once

#include "settings/InstallerDownload.h"

#include <QWidget>

#include <memory>

namespace Ui {
class InstallerPanel;
}

/// The face of both download windows. It starts the download as it is built.
class InstallerPanel : public QWidget {
    Q_OBJECT

public:
    /// A required update can be neither cancelled nor sent to the background, and its main button takes every press.
    /// The optional window's main button ignores a press that comes too soon after the last one (`PressGuard`).
    enum class Kind : quint8 { Optional, Required };

    InstallerPanel(Kind kind, QWidget* parent);
    ~InstallerPanel() override;

signals:
    void sCloseClicked();
    void sRunInBackground();
    void sAboutToLaunch();

private:
    void showState();
    void showProgress(int percent);
    void onRetryBtnClicked();

    std::unique_ptr<Ui::InstallerPanel> ui;
    Kind m_kind;
    InstallerDownload m_download;
};
