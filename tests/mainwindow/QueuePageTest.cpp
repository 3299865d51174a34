/*
 * Checks the list of tasks in the main window: its order, its row menus, deletion, search, size,
 * and what a click on a row opens. The fixture stores three songs with four tasks and only then
 * opens the window, so the rows come from stored records. One task has result files and shows as
 * done; the others show as failed. Several tests insert a row at the top between an action and its
 * effect, which shows that the effect follows the task and not the row number. Reopening the
 * window shows what was really stored.
 */
#include "app/Files.h"
#include "app/SonaroConfig.h"
#include "mainwindow/OverlapSettingDialog.h"
#include "mainwindow/RoundedMenu.h"
#include "mainwindow/TaskRecords.h"
#include "mainwindow/WindowTest.h"
#include "support/AudioFiles.h"
#include "support/Files.h"
#include "support/Signals.h"
#include "tasks/OutputFolders.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace test {
namespace {

using namespace ModelType;
using testing::ElementsAre;

class QueuePage : public WindowTest {
protected:
    QueuePage() {
        storeSong("/music/Beta.wav", NoiseRemover, 5);
        storeSong("/music/Gamma.wav", RuvidRemover, 5);
        storeResults(storeSong("/music/Alpha.wav", RuvidRemover, 3), RuvidRemover, resultFolder);
        storeSong("/music/Alpha.wav", NoiseRemover, 9);
        openWindow();
    }

    void insertRowAtTop() {
        emit window().sShowAddSong(storeSong("/music/New.wav", RuvidRemover, 1).id, RuvidRemover, true);
    }

    QString text(const QString& label) { return child<QLabel>(window(), label).text(); }

    // Counts on the constructor: Alpha.wav is the third song stored, and storing its second task
    // adds to the same record. A song stored before it would change this id.
    static constexpr int kAlphaId = 3;
    const QString resultFolder = sdkOutputRoot() + "/alpha";
};

TEST_F(QueuePage, KeepsRepaintingOnlyWhileARowIsProcessing) {
    struct PaintCounter : QObject {
        bool eventFilter(QObject* /*watched*/, QEvent* event) override {
            count += event->type() == QEvent::Paint ? 1 : 0;
            // False passes the event on, so the table still paints while it is being counted.
            return false;
        }
        int count = 0;
    } paints;
    table().viewport()->installEventFilter(&paints);

    table().setItemStatus(kAlphaId, NoiseRemover, TaskProcessing);
    EXPECT_TRUE(waitUntil([&] { return paints.count >= 5; }));

    table().setItemStatus(kAlphaId, NoiseRemover, TaskFailed);
    EXPECT_TRUE(waitUntil([&] {
        // Each attempt counts afresh, so repaints still under way when the status changed spoil
        // only the first attempt. One whole quiet stretch of 300 ms is enough.
        paints.count = 0;
        letPass(std::chrono::milliseconds(300));
        return paints.count == 0;
    }));
}

TEST_F(QueuePage, RestoresTheTasksInOrderAndOffersRetryOnlyForUnfinishedOnes) {
    EXPECT_TRUE(shows("songWdPage"));
    EXPECT_THAT(titles(), ElementsAre("Alpha.wav", "Beta.wav", "Gamma.wav", "Alpha.wav"));
    EXPECT_THAT(statuses(), ElementsAre(TaskDone, TaskFailed, TaskFailed, TaskFailed));
    EXPECT_EQ(table().item(1, ModelColumn)->text(), "Noise Remover");

    // Each pair is a row and the number of its menu entries: the done row 0 has one, the failed
    // row 1 also has retry and so two.
    for (const auto& [row, entries] : {std::pair{0, 1}, {1, 2}}) {
        QMenu& menu = openRowMenu(row);
        EXPECT_EQ(menu.actions().size(), entries);
        menu.close();
    }
}

TEST_F(QueuePage, DeletesTheTaskThatTheMenuWasOpenedForAndKeepsTheSongsOtherTask) {
    QMenu& menu = openRowMenu(0);
    // Moves the task of the open menu from row 0 to row 1. A deletion by row number would now take
    // New.wav; the right one leaves 4 + 1 - 1 = 4 rows.
    insertRowAtTop();
    choose(menu, "deleteAction");
    EXPECT_THAT(titles(), ElementsAre("New.wav", "Beta.wav", "Gamma.wav", "Alpha.wav"));
    EXPECT_EQ(text("songNumLab"), "4 songs");
    EXPECT_FALSE(dirExists(resultFolder));

    openWindow();
    EXPECT_EQ(findSong(kAlphaId)->task_flags, quint32{NoiseRemover});
    // An order of 0 goes with a task that the song no longer has.
    EXPECT_EQ(findSong(kAlphaId)->ruvid_order, 0);
}

TEST_F(QueuePage, ADeletionThatCannotBeStoredDeletesNothingAndSaysWhy) {
    const QStringList shownTitles = titles();
    const QList<int> shownStatuses = statuses();
    for (const int row : {0, 1}) { // A task with results, and the only task of a song.
        // No file can grow while this lives. It ends with each round, so the limit is gone before
        // the windows below are opened.
        const FileSizeLimit fullDisk(0);
        deleteRow(row);
    }
    const QString why = "The task was not deleted, because the song list could not store that. The data folder cannot "
                        "be written to.";
    EXPECT_THAT(failureToasts(), ElementsAre(why, why));
    // The first round looks at the window that met the failure, the second at a new one filled
    // from the stored list.
    for (const bool restarted : {false, true}) {
        EXPECT_EQ(titles(), shownTitles) << restarted;
        EXPECT_EQ(statuses(), shownStatuses) << restarted;
        EXPECT_TRUE(fileExists(findSong(kAlphaId)->ruvid_path)) << restarted;
        openWindow();
    }
}

/// Writes the file anew as the damage leaves it.
std::function<void(const std::filesystem::path&)> rewrite(const std::function<void(std::string&)>& change) {
    // Copies the change into the returned function, which is called long after this one has ended.
    return [=](const std::filesystem::path& file) {
        std::string bytes = ReadFile(file);
        change(bytes);
        std::filesystem::remove(file);
        WriteFile(file, bytes);
    };
}

/// A track in the place of a result is whole only when it is a WAV file of the user's whose header agrees with it.
TEST_F(QueuePage, ADoneRowWhoseResultIsNotWholeOpensNoPageAndOffersRetry) {
    namespace fs = std::filesystem;
    using Damage = std::function<void(const fs::path&)>;
    const auto cutTo = [](std::uintmax_t bytes) { return [=](const auto& file) { resize_file(file, bytes); }; };
    const auto putInItsPlace = [](const std::function<void(const fs::path&)>& make) {
        return [=](const fs::path& file) {
            fs::remove(file);
            make(file);
        };
    };
    const std::uintmax_t wholeBytes = file_size(WriteAudio(toPath(findSong(kAlphaId)->ruvid_path), SeededNoise(4410)));
    const auto openLengthOn1000Bytes = rewrite([](std::string& bytes) {
        // The length of the samples stands in the four bytes after the "data" tag. The RIFF size
        // at offset 4 counts what follows its own eight bytes, so a file of 1000 bytes needs 992.
        // Setting it to that leaves the open data length as the one thing that disagrees with the
        // file.
        const std::size_t data = bytes.find("data");
        ASSERT_NE(data, std::string::npos);
        bytes.replace(data + 4, 4, "\xFF\xFF\xFF\xFF");
        bytes.resize(1000);
        const std::uint32_t riffBytes = 1000 - 8;
        bytes.replace(4, 4, reinterpret_cast<const char*>(&riffBytes), 4);
    });
    // Each size of the header, alone, one sample longer than the file holds.
    const auto lengthenedAt = [](std::string_view field) {
        // Holds only a view of the field's name, which is enough because the callers pass string
        // literals.
        return rewrite([=](std::string& bytes) {
            const std::size_t at = field == "RIFF" ? 4 : bytes.find("data") + 4;
            std::uint32_t size = 0;
            std::memcpy(&size, bytes.data() + at, sizeof size);
            size += 2;
            bytes.replace(at, sizeof size, reinterpret_cast<const char*>(&size), sizeof size);
        });
    };
    const fs::path elsewhere = WriteAudio(NewFolder() / "whole.wav", SeededNoise(4410));
    // Each entry is a name, the damage, and whether the page should still open. The first changes
    // nothing and proves that the set-up itself opens a page.
    std::vector<std::tuple<const char*, Damage, bool>> damages{
        {"whole", [](const auto&) {}, true},
        {"cut to half", cutTo(wholeBytes / 2), false},
        {"one sample short", cutTo(wholeBytes - 1), false},
        {"cut within its header", cutTo(20), false},
        {"removed", [](const auto& file) { fs::remove(file); }, false},
        {"a garbage header", rewrite([](std::string& bytes) { bytes.replace(0, 64, SeededBytes(64)); }), false},
        {"an open length, cut to 1000 bytes", openLengthOn1000Bytes, false},
        {"an open length of the whole", rewrite([](std::string& bytes) { bytes.replace(4, 4, "\xFF\xFF\xFF\xFF"); }),
         false},
        {"a RIFF size past its end", lengthenedAt("RIFF"), false},
        {"a data length past its end", lengthenedAt("data"), false},
        {"a link to a file of the system",
         putInItsPlace([](const fs::path& file) { fs::create_symlink("/etc/passwd", file); }), false},
        {"a link to a whole track", putInItsPlace([&](const fs::path& file) { fs::create_symlink(elsewhere, file); }),
         false},
        {"a FIFO", putInItsPlace([](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }), false},
        {"a folder", putInItsPlace([](const fs::path& file) { fs::create_directory(file); }), false}};
    // Only root may give a file to another user, so the case is added for root alone.
    if (geteuid() == 0) {
        damages.emplace_back(
            "another user's", [](const fs::path& file) { ASSERT_EQ(chown(file.c_str(), 54321, 54321), 0); }, false);
    }
    for (const auto& [name, damage, opens] : damages) {
        for (const QString& result : {findSong(kAlphaId)->ruvid_path, findSong(kAlphaId)->instrumental_path}) {
            fs::remove_all(toPath(result)); // Never written through what a damage put in its place.
            WriteAudio(toPath(result), SeededNoise(4410));
        }
        // Opened while both tracks are whole, so the row starts as done. The damage comes
        // afterwards and has to be noticed at the click.
        openWindow();
        ASSERT_EQ(statuses().first(), TaskDone) << name;
        // Only the instrumental track is damaged: the other one being whole must not be enough to
        // open the page.
        damage(toPath(findSong(kAlphaId)->instrumental_path));

        QSignalSpy opened(&table(), &MusicTableWidget::sSelectItem);
        clickCell(0, TitleColumn);
        const int wanted = opens ? TaskDone : TaskFailed;
        // A refused result sends no signal that could be waited for, so there the change of the
        // row's status marks the end.
        EXPECT_TRUE(opens ? opened.wait() : waitUntil([&] { return statuses().first() == wanted; })) << name;
        EXPECT_EQ(opened.size(), opens ? 1 : 0) << name;
        EXPECT_EQ(shows("dealSongWdpage"), opens) << name;
        EXPECT_EQ(statuses().first(), wanted) << name;
    }
}

TEST_F(QueuePage, ADelayedClickOpensTheTaskThatWasClicked) {
    QSignalSpy opened(&table(), &MusicTableWidget::sSelectItem);
    clickCell(0, TitleColumn);
    // Falls into the delay in which a single click waits for a second one. The clicked task is
    // then in row 1, and the signal still has to name it by song and model.
    insertRowAtTop();
    EXPECT_EQ(opened.size(), 0);
    ASSERT_TRUE(opened.wait());
    EXPECT_EQ(opened[0], (QVariantList{kAlphaId, RuvidRemover}));
    EXPECT_TRUE(shows("dealSongWdpage"));

    // Row 1 is the task whose page is open, and deleting it leads back to the list.
    deleteRow(1);
    EXPECT_TRUE(shows("songWdPage"));
}

TEST_F(QueuePage, ADoubleClickOpensTheResultAtOnceAndOnlyOnce) {
    QSignalSpy opened(&table(), &MusicTableWidget::sSelectItem);
    const QPoint cell = table().visualItemRect(table().item(0, TitleColumn)).center();
    clickCell(0, TitleColumn);
    QTest::mouseDClick(table().viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(table().viewport(), Qt::LeftButton, {}, cell);
    // The first click had already begun its delay. The double click opens the result and has to
    // cancel that, or a second signal would follow.
    EXPECT_EQ(opened.size(), 1);
    EXPECT_FALSE(opened.wait(400)); // Twice the delay of a single click.
}

TEST_F(QueuePage, TheActionCellOpensTheSongsFolderOrTheMenu) {
    OpenedUrls desktop;
    clickCell(1, ActionColumn, {-16, 0});
    ASSERT_TRUE(waitUntil([&] { return !desktop.urls.isEmpty(); }));
    EXPECT_THAT(desktop.urls, ElementsAre("file:///music"));

    clickCell(1, ActionColumn, {16, 0});
    EXPECT_TRUE(waitUntil([] { return shownWindow<RoundedMenu>(); }));
}

TEST_F(QueuePage, SearchesTitlesInAnyCase) {
    auto& search = child<QLineEdit>(window(), "searchEdit");
    QTest::keyClicks(&search, " ALP ");
    EXPECT_THAT(titles(), ElementsAre("Alpha.wav", "Alpha.wav"));
    EXPECT_EQ(text("songNumLab"), "2 songs");
    // The table shrinks to the rows found: with 72 pixels for each of two rows this makes 45 + 144
    // + 2 = 191.
    EXPECT_EQ(table().height(), 45 + 2 * 72 + 2);

    search.setText("<b>Remover");
    EXPECT_TRUE(shows("searcFailPage"));
    EXPECT_EQ(text("keywordLab"), "\"<b>Remover\"");

    click(window(), "clearBtn");
    EXPECT_EQ(titles().size(), 4);
    EXPECT_TRUE(shows("tablePage"));
    EXPECT_FALSE(shows("clearBtn"));
}

TEST_F(QueuePage, ALongListFollowsTheHeightOfTheWindow) {
    // Twenty more rows of 72 pixels are 1440, more than any window height below, so the window
    // sets the table's height and not the rows.
    for (int song = 0; song < 20; ++song)
        emit window().sShowAddSong(storeSong(QString("/%1.wav").arg(song), RuvidRemover, 10).id, RuvidRemover, true);
    // Grows and then shrinks again, since following in one direction does not prove the other: the
    // table is to be 544, 724 and then 554 pixels high.
    for (const int height : {720, 900, 730}) {
        window().resize(1280, height);
        EXPECT_TRUE(waitUntil([&] { return table().height() == height - 48 - 88 - 40; })) << height;
    }
}

TEST_F(QueuePage, SplitSettingsStoreAChoiceAtOnceAndCloseOnAClickOutside) {
    click(window(), "overlapNumBtn");
    const QPointer dialog = shownWindow<OverlapSettingDialog>();
    EXPECT_TRUE(shows("maskWidget"));
    click(*dialog, "standardRow");
    EXPECT_EQ(Config::instance()->value("splitMode"), "");

    click(*dialog, "studioDescLab");
    click(*dialog, "studioRow");
    EXPECT_EQ(SonaroConfig::instance()->splitModeFlag(), 4);
    EXPECT_EQ(child(*dialog, "studioRow").property("isClicked"), "true");
    EXPECT_EQ(child(*dialog, "standardRow").property("isClicked"), "false");
    // Four clicks make two events: choosing the standard row, and choosing the studio row a second
    // time, send nothing.
    EXPECT_THAT(sentEvents().filter("settings_"), ElementsAre("settings_click", "settings_studio"));

    // The point is relative to the dialog's window, so negative values lie beyond its top left
    // corner.
    QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, {-20, -20});
    ASSERT_TRUE(waitUntil([&] { return dialog.isNull(); }));
    EXPECT_FALSE(shows("maskWidget"));
}

} // namespace
} // namespace test
