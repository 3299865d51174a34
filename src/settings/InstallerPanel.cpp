#include "settings/InstallerPanel.h"

#include "ui_InstallerPanel.h"

#include "platform/ProcessState.h"
#include "settings/UpdateRules.h"
#include "settings/UpdateWindows.h"
#include "widgets/ProgressBars.h"

using enum InstallerDownload::State;

namespace {

/// GUI thread. One for the process, so that a second optional window is no way around it.
PressGuard& optionalMainButtonGuard() {
    static platform::ProcessWide<PressGuard> guard;
    return *guard;
}

} // namespace

InstallerPanel::InstallerPanel(Kind kind, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::InstallerPanel>()), m_kind(kind) {
    ui->setupUi(this);
    if (kind == Kind::Required) {
        ui->cancelBtnLabel->hide();
        ui->retryBtnLabel->setGeometry(kLoneButtonGeometry);
    }
    connect(ui->retryBtnLabel, &StdLabel::sClicked, this, &InstallerPanel::onRetryBtnClicked);
    connect(ui->cancelBtnLabel, &StdLabel::sClicked, this, &InstallerPanel::sCloseClicked);
    connect(ui->closeBtn, &QPushButton::clicked, this, &InstallerPanel::sCloseClicked);
    connect(ui->clickHereDownloadBtn, &QPushButton::clicked, this, &openDownloadPage);

    connect(&m_download, &InstallerDownload::sStateChanged, this, &InstallerPanel::showState);
    connect(&m_download, &InstallerDownload::sProgress, this, &InstallerPanel::showProgress);
    connect(&m_download, &InstallerDownload::sAboutToLaunch, this, &InstallerPanel::sAboutToLaunch);
    m_download.startDownload();
}

InstallerPanel::~InstallerPanel() = default;

void InstallerPanel::showState() {
    const bool failed = m_download.state() == Failed;
    const bool finished = m_download.state() == Install;
    ui->failedLabel->setVisible(failed);
    ui->progressLabel->setVisible(!failed);
    ui->retryBtnLabel->setVisible(failed || finished || m_kind == Kind::Optional);
    if (failed)
        ui->retryBtnLabel->setText(tr("Retry"));
    else
        ui->retryBtnLabel->setText(finished ? tr("Install") : tr("Run in Background"));
}

void InstallerPanel::showProgress(int percent) {
    ui->progressLabel->setText(QString::number(percent) + '%');
    setBarValue(ui->progressBar, percent);
}

void InstallerPanel::onRetryBtnClicked() {
    if (m_kind == Kind::Optional && !optionalMainButtonGuard().admits(PressGuard::Clock::now()))
        return;
    if (m_download.state() == Install)
        m_download.launchInstaller();
    else if (m_download.state() == Failed)
        m_download.startDownload();
    else
        emit sRunInBackground();
}
