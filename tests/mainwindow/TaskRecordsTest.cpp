/*
 * These tests call the functions behind the task list directly, using stored records and real
 * folders under the output root. They cover the order numbers of new batches, which files go when
 * a task's results are removed, and what the sweep may delete. The rule running through them is
 * that a file still needed by a record, or not made by a task, must survive. The last test needs
 * no fixture and checks how a duration becomes an event name.
 */
#include "mainwindow/TaskRecords.h"

#include "app/Files.h"
#include "mainwindow/TaskEvents.h"
#include "mainwindow/WindowTest.h"
#include "support/Files.h"
#include "tasks/OutputFolders.h"
#include "tasks/SonaroDatabase.h"

#include <QDateTime>

namespace test {
namespace {

using namespace ModelType;
using testing::ElementsAre;
using TaskRecords = WindowTest;

TEST_F(TaskRecords, ANewBatchIsOrderedAboveEveryStoredTask) {
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    // An order of 0 counts as unset. Taken as the lowest order it would give -2 here instead of a
    // value near the current time.
    storeSong("/unordered.wav", RuvidRemover, 0);
    EXPECT_GE(newTaskOrderBase(2), before - 2);

    storeSong("/a.wav", RuvidRemover, 2000);
    storeSong("/a.wav", NoiseRemover, 1000);
    // The lowest order counts across the types of one song: 1000 - 3 = 997 leaves 997, 998 and 999
    // for three tasks. An empty batch still gets 999, below the lowest.
    EXPECT_EQ(newTaskOrderBase(3), 997);
    EXPECT_EQ(newTaskOrderBase(0), 999);
}

TEST_F(TaskRecords, TheSweepRemovesNothingWhenTheListCannotBeReadWhole) {
    storeResults(storeSong("/a.wav", RuvidRemover, 1), RuvidRemover, sdkOutputRoot() + "/named");
    WriteFile(toPath(sdkOutputRoot() + "/unfinished/vocals.wav"), "sound");
    writeIncompleteMarker(sdkOutputRoot() + "/unfinished");
    breakSongTable();
    // With the cache emptied, the sweep has to read the broken table. Not knowing which folders
    // are in use, it must leave even the one marked incomplete.
    SonaroDatabase::instance()->clearCache();
    sweepTaskFolders(false);
    EXPECT_THAT(NamesIn(toPath(sdkOutputRoot())), ElementsAre("named", "unfinished"));
}

TEST_F(TaskRecords, SharedResultsGoWithTheLastTaskOfTheFamily) {
    const QString folder = sdkOutputRoot() + "/task";
    storeSong("/a.wav", StemSplitter, 1);
    AudioDealInfo& record = storeSong("/a.wav", DrumRemover, 2);
    storeResults(record, StemSplitter, folder);
    storeResults(record, DrumRemover, folder);
    // No record field names this file, so it disappears only if the folder is removed whole.
    WriteFile(toPath(folder + "/extra.wav"), "sound");

    const AudioDealInfo before = record;
    // DrumRemover is still on the record and shares these files, so neither the record nor the
    // disk may change.
    removeResultFiles(record, StemSplitter);
    EXPECT_EQ(record, before);
    EXPECT_TRUE(fileExists(record.stem_bass_path));

    record.removeModelType(StemSplitter);
    removeResultFiles(record, DrumRemover);
    EXPECT_FALSE(dirExists(folder));
    EXPECT_EQ(record.stem_bass_path + record.no_drum_path, "");
}

TEST_F(TaskRecords, TheFolderThatASecondRunReplacesGoesAtTheNextStartUnlessItHoldsASong) {
    const QString root = sdkOutputRoot();
    AudioDealInfo& record = storeSong("/a.wav", DrumRemover, 1);
    const auto run = [&](const QString& folder) {
        for (const char* name : {"vocals.wav", "drums.wav", "no_drum.wav"})
            WriteFile(toPath(root + folder) / name, "sound");
        EXPECT_TRUE(storeTaskResults(record, DrumRemover, root + folder));
    };
    run("/imported");
    // A result of the first run is now the source song of another task, which must keep its folder
    // from the sweep.
    storeSong(root + "/imported/vocals.wav", NoiseRemover, 2);
    run("/replaced");
    run("/current");
    // Replacing results leaves the old folder alone; only the sweep removes it.
    EXPECT_TRUE(fileExists(root + "/replaced/drums.wav"));

    sweepTaskFolders(false);
    EXPECT_THAT(NamesIn(toPath(root)), ElementsAre("current", "imported"));
}

TEST_F(TaskRecords, OutsideATaskFolderOnlyTheResultFilesAreDeleted) {
    const QString root = sdkOutputRoot();
    const QString music = toQString(NewFolder());
    std::filesystem::create_directory_symlink(toPath(music), toPath(root + "/link"));

    // The last three paths begin with the text of the root yet lead outside it, through a link,
    // through ".." and through a longer sibling name. Comparing path prefixes alone would take
    // them for task folders.
    for (const QString& folder : {music, root, root + "/link", root + "/../beside", root + "_2"}) {
        const QString neighbour = toQString(WriteFile(toPath(folder + "/neighbour.txt"), "keep"));
        AudioDealInfo& record = storeSong("/a.wav", PianoRemover, 1);
        storeResults(record, PianoRemover, folder);
        // The path is copied first because removing the results empties the field.
        const QString result = record.piano_path;
        removeResultFiles(record, PianoRemover);
        EXPECT_FALSE(fileExists(result)) << folder;
        EXPECT_TRUE(fileExists(neighbour)) << folder;
    }
}

TEST_F(TaskRecords, TheSongSurvivesEvenAmongItsResults) {
    const QString folder = sdkOutputRoot() + "/task";
    AudioDealInfo& record = storeSong(toQString(WriteFile(toPath(folder + "/song.wav"), "song")), BassRemover, 1);
    storeResults(record, BassRemover, folder);
    // The song is at risk twice: it lies in the task folder, and a result field points straight at
    // it.
    record.stem_other_path = record.file_path;

    removeResultFiles(record, BassRemover);
    EXPECT_THAT(NamesIn(toPath(folder)), ElementsAre("song.wav"));
}

TEST(TaskEvents, NameTheLengthOfTheSong) {
    // Upper bounds are inclusive: 05:00 is still 5min and 05:01 is already 10min. Anything over an
    // hour becomes 1h, and spaces around the duration are ignored.
    const std::pair<QString, QString> cases[]{{"00:01", "5min"},  {" 05:00 ", "5min"}, {"05:01", "10min"},
                                              {"20:00", "20min"}, {"20:01", "30min"},  {"01:00:00", "60min"},
                                              {"01:00:01", "1h"}};
    for (const auto& [duration, ending] : cases)
        EXPECT_EQ(durationEventName(duration), "process_files_duration_" + ending);
    // An empty, zero or unreadable duration gives an empty name rather than the shortest class.
    for (const char* duration : {"", "00:00", "soon"})
        EXPECT_EQ(durationEventName(duration), "");
}

} // namespace
} // namespace test
