#pragma once

#include "app/LanguageNotify.h"

#include <QFrame>

#include <memory>

namespace Ui {
class SettingAccountPage;
}

/// The Account page of the settings. Its password field holds a dummy, never the password.
class SettingAccountPage : public QFrame, public LanguageNotify {
    Q_OBJECT

public:
    explicit SettingAccountPage(QWidget* parent = nullptr);
    ~SettingAccountPage() override;

    void retranslate() override;

public slots:
    void onChangeEmailBtnClicked();
    void onChangePwdBtnClicked();
    void onUserLogin() { loadEmail(); }
    void onChangeSavedFolderBtnClicked();
    static void onLabelLoginClicked();

private:
    void loadEmail();

    std::unique_ptr<Ui::SettingAccountPage> ui;
};
