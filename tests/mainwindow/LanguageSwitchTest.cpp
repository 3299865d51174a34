#include "app/Edition.h"
#include "app/StoragePath.h"
#include "app/ZelkTranslatorManage.h"
#include "mainwindow/RuvidMainTitleWd.h"
#include "mainwindow/WindowTest.h"
#include "models/ModelSelectWd.h"
#include "support/Files.h"
#include "support/Qt.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>

namespace test {
namespace {

using testing::IsSupersetOf;

/// The texts and tips of all that is shown with the window, and of its menus.
QStringList textsOf(const QWidget& window) {
    QStringList texts;
    for (const QObject* object : window.findChildren<QObject*>()) {
        if (const auto* widget = qobject_cast<const QWidget*>(object); widget && !widget->isVisibleTo(&window))
            continue;
        for (const char* property : {"text", "toolTip", "placeholderText"})
            texts << object->property(property).toString();
        if (const auto* table = qobject_cast<const QTableWidget*>(object)) {
            for (int column = 0; column < table->columnCount(); ++column)
                texts << table->model()->headerData(column, Qt::Horizontal).toString()
                      << table->model()->index(0, column).data().toString();
        }
    }
    texts.removeAll({});
    texts.sort();
    return texts;
}

class LanguageSwitch : public WindowTest {
protected:
    /// What `open` shows must read the same after a switch to German as it does after a start in German.
    void expectGerman(const std::function<QWidget&()>& open, const QStringList& samples) {
        openWindow();
        const QWidget& opened = open();
        test::child<RuvidMainTitleWd>(window(), {}).onUseLang("de");
        QApplication::processEvents();
        QApplication::processEvents(); // A widget passes the event on by posting it to its children.
        const QStringList switched = textsOf(opened);
        EXPECT_THAT(switched, IsSupersetOf(samples));

        openWindow();
        EXPECT_THAT(switched, testing::ContainerEq(textsOf(open())));
    }

    static void storeFinishedSong(int modelType) {
        storeResults(storeSong(writeSong("a.wav"), modelType, 1), modelType, toQString(NewFolder()));
    }
};

TEST_F(LanguageSwitch, AChoiceThatCannotBeStoredIsShownAllTheSame) {
    std::filesystem::create_directory(toPath(StoragePath::storageDir() + ".lan")); // No file can take its place.
    openWindow();
    auto& title = *window().findChild<RuvidMainTitleWd*>();
    QSignalSpy webLanguage(&title, &RuvidMainTitleWd::sChangeWebLanguage);
    title.onUseLang("de");
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_THAT(textsOf(window()), testing::Contains("Datei hierher ziehen"));
    EXPECT_EQ(ZelkTranslatorManage::instance()->currentLanguage(), "de");
    EXPECT_EQ(webLanguage.value(0).value(0).toString(), "de");
    EXPECT_EQ(StoragePath::storedLanguage(), "");
}

TEST_F(LanguageSwitch, LogsTheWebSitesAddressWithoutItsLogin) {
    editionUrls()["pageServer"] = "https://user:secret@www.example";
    openWindow();
    const MessageLog log;
    window().findChild<RuvidMainTitleWd*>()->onUseLang("de");
    QApplication::processEvents();
    EXPECT_THAT(MessageLog::text(), testing::HasSubstr("https://www.example/de/ruvid-remover/"));
    EXPECT_THAT(MessageLog::text(), testing::Not(testing::HasSubstr("secret")));
}

TEST_F(LanguageSwitch, ReachesTheEmptyPageAndTheTray) {
    expectGerman([&]() -> QWidget& { return window(); }, {"Datei hierher ziehen", "Minimieren", "Beenden"});
}

TEST_F(LanguageSwitch, ReachesTheQueue) {
    storeFinishedSong(ModelType::DrumRemover);
    expectGerman([&]() -> QWidget& { return window(); }, {"Dauer", "Schlagzeug-Entferner", "Suchen"});
}

TEST_F(LanguageSwitch, ReachesTheResultPage) {
    storeFinishedSong(ModelType::StemSplitter);
    const auto openResults = [&]() -> QWidget& {
        clickCell(0, TitleColumn);
        QWidget& page = child(window(), "dealSongPlayerWd");
        EXPECT_TRUE(waitUntil([&] { return page.isVisible() && textsOf(page).contains("Ruvid"); }));
        return page;
    };
    expectGerman(openResults, {"Schlagzeug", "Klavier", "Ergebnis bewerten:"});
}

TEST_F(LanguageSwitch, ReachesTheModelDialogThatIsKept) {
    const auto showOnce = [&]() -> QWidget& {
        QWidget* kept = nullptr;
        whenShown<ModelSelectWd>([&](QDialog& dialog) {
            kept = &dialog;
            dialog.reject();
        });
        window().doAddFileAsync({writeSong("a.wav")});
        if (!waitUntil([&] { return kept != nullptr; }))
            throw std::runtime_error("the dialog did not open");
        return *kept;
    };
    expectGerman(showOnce, {"Modell wählen", "Audiotrennung", "Bass + Ohne Bass"});
}

} // namespace
} // namespace test
