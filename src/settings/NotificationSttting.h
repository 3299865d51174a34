#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class notification_stttingClass;
}

/// The Notification page of the settings. Each box is stored the moment it is toggled.
class NotificationSttting : public QWidget {
    Q_OBJECT

public:
    explicit NotificationSttting(QWidget* parent = nullptr);
    ~NotificationSttting() override;

private:
    void loadSettings();
    static void onShowNotificationWhenDownloadedBtnToggled(bool on);
    static void onSystemTrayWhenCloseBtnToggled(bool on);

    std::unique_ptr<Ui::notification_stttingClass> ui;
};
