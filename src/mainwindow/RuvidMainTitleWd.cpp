#include "mainwindow/RuvidMainTitleWd.h"

#include "ui_RuvidTitleWd.h"

#include "account/UcWindow.h"
#include "account/User.h"
#include "app/AppInfo.h"
#include "app/Config.h"
#include "app/StoragePath.h"

#include <QMenu>
#include <QScreen>

RuvidMainTitleWd::RuvidMainTitleWd(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::RuvidTitleWd>()) {
    ui->setupUi(this);
    ui->appTitle->setText(AppInfo::instance()->appName());
    onUserInfoUpdate();
    onWindowShowState(false);
    connectWindowButtons();
    connect(ui->title_login2btn, &QPushButton::clicked, this, &RuvidMainTitleWd::sLoginBtnClicked);
    connect(ui->title_userbtn, &QPushButton::toggled, this, &RuvidMainTitleWd::onUserBtnClicked);
    connect(User::instance(), &User::sUserInfoUpdate, this, &RuvidMainTitleWd::onUserInfoUpdate);
    connect(ui->title_optbtn, &QPushButton::clicked, this, &RuvidMainTitleWd::onOptBtnClicked);
}

RuvidMainTitleWd::~RuvidMainTitleWd() = default;

void RuvidMainTitleWd::retranslate() {
    ui->retranslateUi(this);
}

void RuvidMainTitleWd::onWindowShowState(bool showmax) {
    ui->title_maxbtn->setVisible(!showmax);
    ui->title_resbtn->setVisible(showmax);
}

void RuvidMainTitleWd::resizeEvent(QResizeEvent* event) {
    if (!std::exchange(m_storedLanguageApplied, true))
        onUseLang(StoragePath::storedLanguage());
    if (m_optMenu)
        m_optMenu->hide();
    QWidget::resizeEvent(event);
}

void RuvidMainTitleWd::connectWindowButtons() {
    connect(ui->title_minbtn, &QPushButton::clicked, this, &RuvidMainTitleWd::onMinBtnClicked);
    connect(ui->title_maxbtn, &QPushButton::clicked, this, &RuvidMainTitleWd::onMaxBtnClicked);
    connect(ui->title_resbtn, &QPushButton::clicked, this, &RuvidMainTitleWd::onResBtnClicked);
    connect(ui->title_closebtn, &QPushButton::clicked, this, &RuvidMainTitleWd::onCloseBtnClicked);
}

void RuvidMainTitleWd::onUserInfoUpdate() {
    const bool offered = !AppInfo::instance()->hideUser();
    ui->title_login2btn->setVisible(offered && !User::instance()->isLoggedIn());
    ui->title_userbtn->setVisible(offered && User::instance()->isLoggedIn());
}

void RuvidMainTitleWd::onUserBtnClicked(bool checked) {
    if (!Config::instance()->getAccountToken().isEmpty())
        User::instance()->refreshUserInfo();
    delete m_ucWindow;
    if (!checked)
        return;

    m_ucWindow = new UcWindow(ui->title_userbtn);
    m_ucWindow->setAccountCenterVisible(true);
    connect(m_ucWindow, &UcWindow::sChangePwd, this, &RuvidMainTitleWd::sChangePwd, Qt::QueuedConnection);

    const QPoint wanted = ui->title_userbtn->mapToGlobal(QPoint(-160, ui->title_userbtn->height() + 10));
    const QRect desktop = screen()->availableGeometry();
    m_ucWindow->move(std::min(wanted.x(), desktop.left() + desktop.width() - m_ucWindow->width()), wanted.y());
    m_ucWindow->show();
}
