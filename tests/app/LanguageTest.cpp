#include "app/LanguageNotify.h"
#include "app/Languages.h"
#include "app/ZelkTranslatorManage.h"
#include "support/Qt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTextLayout>

#include <gmock/gmock.h>

namespace {

struct Observer : QWidget, LanguageNotify {
    void retranslate() override { ++calls; }
    void changeEvent(QEvent* event) override { events += event->type() == QEvent::LanguageChange; }

    int calls = 0;
    int events = 0;
};

TEST(Language, EveryLanguageLoadsAndReachesObserversAndForms) {
    ZelkTranslatorManage* manager = ZelkTranslatorManage::instance();
    { const Observer gone; }
    Observer observer;
    manager->loadLanguage("de");
    for (const Language& language : kLanguages) {
        observer.calls = observer.events = 0;
        manager->loadLanguage(language.code);
        EXPECT_EQ(manager->currentLanguage(), language.code);
        EXPECT_EQ(observer.calls, 1) << language.name;
        ASSERT_TRUE(test::waitUntil([&] { return observer.events > 0; })) << language.name;
    }

    manager->loadLanguage("xx");
    EXPECT_EQ(manager->currentLanguage(), "zh-tw");
    EXPECT_EQ(observer.calls, 1);
}

TEST(Language, QtsOwnTextsFollow) {
    for (const auto& [code, cancel] :
         {std::pair{"de", "Abbrechen"}, {"pt", "Cancelar"}, {"zh-tw", "取消"}, {"", "Cancel"}}) {
        ZelkTranslatorManage::instance()->loadLanguage(code);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel) << code;
    }
}

TEST(Language, HanCharactersComeFromTheFontOfTheLanguage) {
    QLabel label;
    label.ensurePolished();
    for (const auto& [code, region] : {std::pair{"ja", "JP"}, {"zh-cn", "SC"}, {"ko", "KR"}, {"zh-tw", "TC"}}) {
        ZelkTranslatorManage::instance()->loadLanguage(code);
        QTextLayout layout("音", label.font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        EXPECT_EQ(layout.glyphRuns().value(0).rawFont().familyName(), QString("Noto Sans CJK ") + region);
    }
}

TEST(Language, TheDebugCycleWraps) {
    ZelkTranslatorManage* manager = ZelkTranslatorManage::instance();
    for (const auto& [from, previous, next] :
         {std::tuple{"en", "ja", "it"}, {"ja", "nl", "en"}, {"ko", "ja", "en"}, {"", "ja", "en"}}) {
        manager->loadLanguage(from);
        EXPECT_EQ(manager->previousLanguage(), previous) << from;
        manager->releaseTranslator();
        manager->loadLanguage(from);
        EXPECT_EQ(manager->nextLanguage(), next) << from;
    }
}

} // namespace
