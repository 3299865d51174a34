/*
 * Builds the title bar's options menu with its language submenu and carries out the choices made
 * there. A click on the options button hides the menu if it is open and otherwise builds a new
 * one, so that its texts and the checked language are those of that moment. Choosing a language
 * stores it, loads its translation, signals the change to the web side and then reports it to
 * analytics.
 */
#include "ui_RuvidTitleWd.h"

#include "app/AppUrl.h"
#include "app/Desktop.h"
#include "app/GAnalytics.h"
#include "app/Pages.h"
#include "app/StoragePath.h"
#include "app/ZelkTranslatorManage.h"
#include "mainwindow/RoundedMenu.h"
#include "mainwindow/RuvidMainTitleWd.h"

#include <QProxyStyle>

#include <array>

namespace {

// The entry is the language's own name and is not translated, so that its speakers find it under
// any interface language. The code is what gets stored and loaded.
struct MenuLanguage {
    const char* code;
    const char* entry;
    const char* analyticsValue;
};

constexpr std::array kMenuLanguages{
    MenuLanguage{"en", "English", "English"},        MenuLanguage{"it", "Italiano", "Italian"},
    MenuLanguage{"de", "Deutsch", "German"},         MenuLanguage{"fr", "Français", "French"},
    MenuLanguage{"pt", "Português", "Portuguese"},   MenuLanguage{"pl", "Polski", "Polish"},
    MenuLanguage{"nl", "Nederlands", "Dutch"},       MenuLanguage{"es", "Español", "Spanish"},
    MenuLanguage{"ja", "日本語", "Japanese"},        MenuLanguage{"ko", "한국어", "Korean"},
    MenuLanguage{"zh-tw", "中文繁體", "Chinese_TC"},
};

/// Makes the language menu's check mark smaller than an icon.
class OptionLangStyle_2 : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        // Menus take the size of their icons from this metric, and the check mark is set as an
        // icon. Other metrics stay with the base style.
        return metric == PM_SmallIconSize ? 12 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QIcon menuIcon(const char* name) {
    return QIcon(QString(":/image/title_tool/sonaro/") + name);
}

QString orEnglish(const QString& language) {
    return language.isEmpty() ? "en" : language;
}

void openContactPage() {
    openUrl(AppUrl::instance()->pageServer() + AppUrl::instance()->languagePath() + "/contact/");
}

} // namespace

/// The choice is shown even when it cannot be stored for the next start.
void RuvidMainTitleWd::onUseLang(const QString& lan) {
    const QString language = orEnglish(lan);
    StoragePath::language(language);
    ZelkTranslatorManage::instance()->loadLanguage(language);
    emit sChangeWebLanguage(language);
}

void RuvidMainTitleWd::onOptAbout() {
    Pages::instance()->openAboutDialog();
}

void RuvidMainTitleWd::onOpenHelpCenter() {
    Pages::instance()->gotoHelp();
}

void RuvidMainTitleWd::onOptBtnClicked() {
    if (m_optMenu && m_optMenu->isVisible()) {
        m_optMenu->hide();
        return;
    }
    // A closed menu lives on, hidden, until the next click replaces it here.
    if (m_optMenu)
        m_optMenu->deleteLater();
    m_optMenu = buildOptionsMenu();
    // The menu opens 140 pixels left of the button's left edge and 3 below this widget: a button
    // at x 900 in a bar 40 high gives (760, 43), then mapped to the screen.
    m_optMenu->popup(mapToGlobal({ui->title_optbtn->mapTo(this, {}).x() - 140, height() + 3}));
}

QMenu* RuvidMainTitleWd::buildOptionsMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName("option_menu");
    makeMenuTranslucent(*menu);
    // The click on the options button that closes the menu must not reach the button and open it again.
    menu->setAttribute(Qt::WA_NoMouseReplay);
    connect(menu, &QMenu::aboutToHide, this, &RuvidMainTitleWd::clearOptionsButtonHover);

    const auto addEntry = [&](const char* icon, const QString& text, auto effect) {
        // The separator comes before the entry, and the language submenu is added without one, so
        // no line stands at the menu's top or bottom.
        menu->addSeparator();
        menu->addAction(menuIcon(icon), text, this, effect);
    };
    menu->addMenu(buildLanguageMenu(menu, orEnglish(StoragePath::language())));
    addEntry("opt_settings.png", tr("Settings"), &RuvidMainTitleWd::onOpenSettingPage);
    addEntry("opt_help.png", tr("Contact Us"), openContactPage);
    addEntry("opt_update.png", tr("Check for Updates"), &RuvidMainTitleWd::onOptCheckUpdate);
    addEntry("opt_about.png", AppUrl::instance()->useOemSitePage() ? tr("About %1").arg(QString()) : tr("About"),
             onOptAbout);
    return menu;
}

QMenu* RuvidMainTitleWd::buildLanguageMenu(QWidget* parent, const QString& currentLanguage) {
    auto* menu = new QMenu(tr("Language"), parent);
    menu->setObjectName("option_menu_lang");
    menu->setIcon(menuIcon("opt_lang.png"));
    makeMenuTranslucent(*menu);
    auto* style = new OptionLangStyle_2;
    // A widget does not take ownership of the style set on it; as the menu's child it is deleted
    // along with the menu.
    style->setParent(menu);
    menu->setStyle(style);

    for (const MenuLanguage& language : kMenuLanguages) {
        if (!menu->isEmpty())
            menu->addSeparator();
        // The lambda copies the table row, whose pointers lead to string literals, so it stays
        // valid however long the menu lives.
        QAction* action = menu->addAction(language.entry, this, [this, language] {
            onUseLang(language.code);
            GAnalytics::instance()->sendEvent("User", "set_language", "language_id", language.analyticsValue);
        });
        action->setCheckable(true);
        // The codes differ, so at most one entry is checked; a stored code that is not in the
        // table leaves them all unchecked.
        action->setChecked(currentLanguage == language.code);
        if (action->isChecked())
            action->setIcon(menuIcon("opt_lang_checked.png"));
    }
    return menu;
}

/// The menu has taken the mouse, so the button never hears that the pointer left.
void RuvidMainTitleWd::clearOptionsButtonHover() {
    // Styles draw the hover look from this attribute, and changing it does not repaint the button,
    // hence the update.
    ui->title_optbtn->setAttribute(Qt::WA_UnderMouse, false);
    ui->title_optbtn->update();
}
