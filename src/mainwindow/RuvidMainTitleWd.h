#pragma once

#include "app/LanguageNotify.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QMenu;
class UcWindow;

namespace Ui {
class RuvidTitleWd;
}

/// The main window's title bar: logo and name, the account area, the options menu and the window buttons.
class RuvidMainTitleWd : public QWidget, public LanguageNotify {
    Q_OBJECT

public:
    explicit RuvidMainTitleWd(QWidget* parent = nullptr);
    ~RuvidMainTitleWd() override;

    void retranslate() override;

public slots:
    void onWindowShowState(bool showmax);
    /// Stores the language and loads it. The empty code is English.
    void onUseLang(const QString& lan);

    void onMinBtnClicked() { window()->showMinimized(); }
    void onMaxBtnClicked() { window()->showMaximized(); }
    void onResBtnClicked() { window()->showNormal(); }
    void onCloseBtnClicked() { window()->close(); }

    void onOpenSettingPage() { emit sShowSettingPage(); }
    void onOptCheckUpdate() { emit checkUpdateClicked(); }
    static void onOptAbout();
    /// The menu has no entry for it.
    static void onOpenHelpCenter();

signals:
    void checkUpdateClicked();
    void sLoginBtnClicked();
    void sShowSettingPage();
    void sChangePwd();
    void sChangeWebLanguage(const QString& language);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void connectWindowButtons();
    void onUserInfoUpdate();
    void onUserBtnClicked(bool checked);

    // The options menu: TitleMenus.cpp
    void onOptBtnClicked();
    QMenu* buildOptionsMenu();
    QMenu* buildLanguageMenu(QWidget* parent, const QString& currentLanguage);
    void clearOptionsButtonHover();

    std::unique_ptr<Ui::RuvidTitleWd> ui;
    QPointer<QMenu> m_optMenu; ///< Built anew for each opening, so its texts are always current.
    QPointer<UcWindow> m_ucWindow;
    bool m_storedLanguageApplied = false;
};
