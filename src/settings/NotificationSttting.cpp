#include "settings/NotificationSttting.h"

#include "ui_NotificationSttting.h"

#include "app/Config.h"
#include "app/GAnalytics.h"

NotificationSttting::NotificationSttting(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::notification_stttingClass>()) {
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    loadSettings();
    connect(ui->showNotificationWhenDownloadedBtn, &QCheckBox::toggled, this,
            &NotificationSttting::onShowNotificationWhenDownloadedBtnToggled);
    connect(ui->systemTrayWhenCloseBtn, &QCheckBox::toggled, this,
            &NotificationSttting::onSystemTrayWhenCloseBtnToggled);
}

NotificationSttting::~NotificationSttting() = default;

void NotificationSttting::loadSettings() {
    ui->showNotificationWhenDownloadedBtn->setChecked(Config::instance()->getSettingShowNotificationWhenDownloaded());
    ui->systemTrayWhenCloseBtn->setChecked(Config::instance()->getSettingUseSystemTrayWhenClose());
}

void NotificationSttting::onShowNotificationWhenDownloadedBtnToggled(bool on) {
    Config::instance()->setSettingShowNotificationWhenDownloaded(on);
    if (on)
        sendAnalyticsEvent("set_notification_download_complete");
}

void NotificationSttting::onSystemTrayWhenCloseBtnToggled(bool on) {
    Config::instance()->setSettingUseSystemTrayWhenClose(on);
    if (on)
        sendAnalyticsEvent("set_notification_minimize_app");
}
