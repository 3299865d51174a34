#include "mainwindow/RuvidRemoveMainWindow.h"

#include "ui_RuvidRemoveMainWindow.h"

#include "account/User.h"
#include "app/AppInfo.h"
#include "app/Config.h"
#include "app/Database.h"
#include "app/GAnalytics.h"
#include "app/Pages.h"
#include "app/ZelkTranslatorManage.h"
#include "mainwindow/AudioImportWorker.h"
#include "mainwindow/FramelessWindowAgent.h"
#include "mainwindow/TaskRecords.h"
#include "models/downloader/DownloadManager.h"
#include "platform/InstanceRequest.h"
#include "platform/ProcessState.h"
#include "tasks/RuvidSeparationSdkRunner.h"
#include "tasks/SonaroDatabase.h"
#include "widgets/MainWindowInstance.h"
#include "widgets/MessageTitleDialog.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QThread>

#include <utility>

using namespace std::chrono_literals;

RuvidRemoveMainWindow::RuvidRemoveMainWindow(QWidget* parent)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::RuvidRemoveMainWindow>()),
      sdkRunner(new RuvidSeparationSdkRunner(this)) {
    // Before anything reads or writes the file. The program's start has done it already.
    const SonaroDatabase::Start list = SonaroDatabase::instance()->startSongList();
    ui->setupUi(this);
    setWindowTitle(AppInfo::instance()->appName());
    Config::instance()->checkFirstTimeInstall();

    new FramelessWindowAgent(this, ui->titleWd);
    createMask();
    connectTitleBar();
    connectAccount();
    connectUpgrade();
    connectPages();
    sweepTaskFolders(!list.untold.isEmpty() || list.outcome != SonaroDatabase::Start::Outcome::Ready);
    restoreTaskList();
    connectRunner();
    createTray();
    mainWindowInstance = this;
    startImportThread();
    startTimers();
    watchSongListDamage();
    // Once in a process, whichever window comes first.
    static platform::ProcessWide<bool> damageTold;
    if (!list.untold.isEmpty() && !std::exchange(*damageTold, true)) {
        QTimer::singleShot(0, this, [this, paths = list.untold] {
            for (const QString& path : paths)
                reportDamagedSongList(path);
        });
    }
}

RuvidRemoveMainWindow::~RuvidRemoveMainWindow() {
    sdkRunner->shutdown();
    importWorker->cancel();
    importThread->quit();
    importThread->wait();

    // These use the mask and the download manager, which are gone by the time that the children are deleted.
    qDeleteAll(findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly));
    delete takeCentralWidget();
    mainWindowInstance = nullptr;
    Database::setDamageListener({});
}

void RuvidRemoveMainWindow::onIsShowMainMask(bool isShow) {
    maskWidget->setVisible(isShow);
    maskWidget->raise();
}

void RuvidRemoveMainWindow::resizeEvent(QResizeEvent* event) {
    maskWidget->setGeometry(rect());
    QMainWindow::resizeEvent(event);
}

void RuvidRemoveMainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslateTray();
    } else if (event->type() == QEvent::WindowStateChange) {
        ui->titleWd->onWindowShowState(isMaximized());
    }
    QMainWindow::changeEvent(event);
}

void RuvidRemoveMainWindow::createMask() {
    maskWidget = new QWidget(this);
    maskWidget->setObjectName("maskWidget");
    maskWidget->hide();
}

void RuvidRemoveMainWindow::connectTitleBar() {
    connect(Pages::instance(), &Pages::sOpenAboutDialog, this, &RuvidRemoveMainWindow::onOpenAboutDialog);
    connect(ui->titleWd, &RuvidMainTitleWd::sShowSettingPage, this, &RuvidRemoveMainWindow::onSettingPageShow);
    connect(ui->titleWd, &RuvidMainTitleWd::checkUpdateClicked, this, &RuvidRemoveMainWindow::onManualCheckUpdate);
    connect(ui->titleWd, &RuvidMainTitleWd::sChangeWebLanguage, this, &RuvidRemoveMainWindow::onChangeWebLanguage);
}

void RuvidRemoveMainWindow::connectPages() {
    connect(ui->guideWd, &GuidSonaroWd::sAddFiles, this, &RuvidRemoveMainWindow::onAddFileClicked);
    connect(ui->guideWd, &GuidSonaroWd::sFileDropped, this, &RuvidRemoveMainWindow::onFileDropped);

    QueueSongWd* queue = ui->queueSongWd;
    connect(this, &RuvidRemoveMainWindow::sShowAddSong, queue, &QueueSongWd::onShowAddSong);
    connect(this, &RuvidRemoveMainWindow::sStatusSearchResult, queue, &QueueSongWd::onStatusSearchResult);
    connect(queue, &QueueSongWd::sAddFiles, this, &RuvidRemoveMainWindow::onAddFileClicked);
    connect(queue, &QueueSongWd::sBroadcastRetryStatus, this, &RuvidRemoveMainWindow::onRetryModel);
    connect(queue, &QueueSongWd::sBroadcastDeleteMenuRequested, this, &RuvidRemoveMainWindow::onDeleteTask);
    connect(queue, &QueueSongWd::sDeleteNotStored, this, &RuvidRemoveMainWindow::onDeleteNotStored);
    connect(queue, &QueueSongWd::sBroadcastSelectItem, this, &RuvidRemoveMainWindow::onSelectItemModel);
    connect(queue, &QueueSongWd::sEmptyList, this, [this] { ui->stackedWd->setCurrentWidget(ui->homeWdPage); });

    connect(ui->dealSongPlayerWd, &DealSongPlayerWd::sBackBtnClicked, this, &RuvidRemoveMainWindow::showQueuePage);
    connect(ui->dealSongPlayerWd, &DealSongPlayerWd::sShowMainMask, this, &RuvidRemoveMainWindow::onIsShowMainMask);
}

/// A dialog that waits for its OK, and not a toast: the user learns where the songs went, whenever they look.
void RuvidRemoveMainWindow::reportDamagedSongList(const QString& setAsidePath) {
    auto* notice = new MessageTitleDialog(
        tr("The song list was damaged. It has been set aside as %1, and a new song list has been started. The settings "
           "were kept in the same file and have been reset with it: the save folder, remembered accounts and other "
           "choices are back to how they were at the first start.")
            .arg(setAsidePath),
        this, MessageTitleDialog::kOkPage, false);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    // Until the user has answered it, every start tells it again.
    connect(notice, &QDialog::finished, [setAsidePath] { SonaroDatabase::instance()->setAsideTold(setAsidePath); });
    notice->open();
}

void RuvidRemoveMainWindow::watchSongListDamage() {
    Database::setDamageListener([window = QPointer(this)](const QString& file) {
        QMetaObject::invokeMethod(
            qApp,
            [window, file] {
                if (window)
                    window->reportDamageInUse(file);
            },
            Qt::QueuedConnection);
    });
}

void RuvidRemoveMainWindow::reportDamageInUse(const QString& file) {
    auto* notice =
        new MessageTitleDialog(tr("The song list %1 is damaged, so changes to songs and settings may not be "
                                  "stored. The next start of the program sets it aside and begins a new one.")
                                   .arg(QDir::toNativeSeparators(file)),
                               this, MessageTitleDialog::kOkPage, false);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->open();
}

void RuvidRemoveMainWindow::startTimers() {
    connect(&refreshTimer, &QTimer::timeout, this, &RuvidRemoveMainWindow::on500Timeout);
    refreshTimer.start(500ms);
    lastLoginCheckTime = QDateTime::currentSecsSinceEpoch();
    QTimer::singleShot(10ms, User::instance(), &User::tryLogin);
    QTimer::singleShot(5s, this, [] {
        sendAnalyticsEvent(QString("product_version_%1").arg(AppInfo::instance()->version().replace('.', '_')));
    });
    QTimer::singleShot(30s, this, &RuvidRemoveMainWindow::onCheckUpdate);
}

void RuvidRemoveMainWindow::on500Timeout() {
    if (takeShowRequest()) {
        showNormal();
        onShowTrayWindow();
    }
    checkLoginWhenDue();
}

void RuvidRemoveMainWindow::checkLoginWhenDue() {
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now - lastLoginCheckTime <= std::max(10, AppInfo::instance()->loginRefreshInterval()))
        return;
    lastLoginCheckTime = now;
    if (User::instance()->isLoggedIn())
        User::instance()->tryLogin();
}

bool RuvidRemoveMainWindow::takeShowRequest() {
    return showRequest && showRequest->Take() == 'o';
}

void RuvidRemoveMainWindow::showQueuePage() {
    shownTask.reset();
    ui->dealSongPlayerWd->shutdownPlayers();
    ui->stackedWd->setCurrentWidget(ui->songWdPage);
}

void RuvidRemoveMainWindow::shutdownAndClose(QCloseEvent* event) {
    ui->dealSongPlayerWd->shutdownPlayers();
    sdkRunner->shutdown();
    ZelkTranslatorManage::instance()->releaseTranslator();
    Config::instance()->quitApplication();
    QMainWindow::closeEvent(event);
}
