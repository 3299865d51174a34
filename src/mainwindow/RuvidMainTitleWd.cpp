#include "mainwindow/RuvidMainTitleWd.h"

#include "ui_RuvidTitleWd.h"

#include "account/User.h"
#include "app/AppInfo.h"
#include "app/StoragePath.h"

#include <QMenu>

RuvidMainTitleWd::RuvidMainTitleWd(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::RuvidTitleWd>()) {
    ui->setupUi(this);
    ui->appTitle->setText(AppInfo::instance()->appName());
    onUserInfoUpdate();
    onWindowShowState(false);
    connectWindowButtons();
    connect(ui->title_login2btn, &QPushButton::clicked, this, &RuvidMainTitleWd::sLoginBtnClicked);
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
    connect(ui->title_minbtn, &QPushButton::clicked, window(), &QWidget::showMinimized);
    connect(ui->title_maxbtn, &QPushButton::clicked, window(), &QWidget::showMaximized);
    connect(ui->title_resbtn, &QPushButton::clicked, window(), &QWidget::showNormal);
    connect(ui->title_closebtn, &QPushButton::clicked, window(), &QWidget::close);
}

void RuvidMainTitleWd::onUserInfoUpdate() {
    const bool offered = !AppInfo::instance()->hideUser();
    ui->title_login2btn->setVisible(offered && !User::instance()->isLoggedIn());
    ui->title_userbtn->setVisible(offered && User::instance()->isLoggedIn());
}
