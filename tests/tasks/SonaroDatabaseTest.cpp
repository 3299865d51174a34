/*
 * Exercises the song table and the export settings of SonaroDatabase against a real SQLite file. A
 * test usually calls restart to create the schema, stores records with upsertRecord, and restarts
 * again to see what comes back from disk. Storing and caching are separate steps, which add joins.
 * Later tests break the file, the table or the disk on purpose and check that operations fail with
 * the right error and do not lose or double a song.
 */
#include "tasks/SonaroDatabase.h"

#include "app/CoverImagePath.h"
#include "app/Database.h"
#include "app/StoragePath.h"
#include "support/Files.h"
#include "support/Qt.h"
#include "tasks/ModelType.h"
#include "tasks/ModelTypeInfo.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gmock/gmock.h>

#include <filesystem>

using namespace testing;

namespace {

// Holds quotes, several styles of placeholder, text beyond ASCII and a piece of SQL. Pasted into a
// statement it would end the string literal and drop the table, so it comes back intact only where
// it is treated as plain data.
const QString kAwkward = R"(O'Neil "live" %2 %1 :title ? 歌 Жé'); DROP TABLE sonaro_files; --)";

/// No two fields hold the same value.
AudioDealInfo fullRecord() {
    AudioDealInfo record{.file_path = "/music/" + kAwkward, .cover = "c.jpg", .title = kAwkward, .duration = "03:25"};
    // ~0 sets every bit, so the loop visits all modes. A path is built from the mode's id, the
    // stem's label and the awkward text, so two columns that were swapped would show.
    for (const int mode : modelTypesInMask(~0)) {
        record.addModelType(mode);
        // These values need more than 32 bits, so a narrower column or conversion would show.
        record.setModelOrder(mode, 1'700'000'000'000 + mode);
        for (const ModelStemInfo& stem : modelTypeInfo(mode).stems)
            record.*stem.recordPathField = modelTypeId(mode) + stem.label + kAwkward;
    }
    record.addplay = -7;
    // Lies above the range of a signed 32-bit integer, so a conversion to one would not keep the
    // value.
    record.need_feedback = 0x8000'0004;
    return record;
}

// The tests count on a database without rows at their start: several expect the first song to get
// the id 1, and the last one expects no tables until restart has run.
struct SongDatabase : Test {
    /// What a new start of the program sees.
    void restart() {
        // The cache is emptied first, so that what is found afterwards was loaded from the file
        // and is not left over in memory.
        database.clearCache();
        database.initSchema();
    }

    AudioDealInfo* add(const QString& path) {
        auto* record = new AudioDealInfo{.file_path = path};
        // Storing gives the record its id, so it comes before caching.
        EXPECT_TRUE(database.upsertRecord(record));
        database.cacheRecord(record);
        return record;
    }

    QStringList pathsInOrder() {
        QStringList paths;
        // Fetches each path through the id lookup instead of from the record passed in, so the
        // walk and the lookup have to agree.
        database.forEachRecord([&](const auto& record) { paths << database.findRecordById(record.id)->file_path; });
        return paths;
    }

    SonaroDatabase& database = *SonaroDatabase::instance();
};

TEST_F(SongDatabase, EveryFieldSurvivesARestart) {
    restart();
    AudioDealInfo record = fullRecord();
    ASSERT_TRUE(database.upsertRecord(&record));
    EXPECT_EQ(record.id, 1);
    EXPECT_EQ(database.findRecordById(1), nullptr) << "storing does not cache";

    restart();
    EXPECT_THAT(database.findRecordByPath(record.file_path), Pointee(record));
    // Reads the raw row, past the cache and the loading code. Columns 1 to 6 follow the id; 0x1FF
    // is 511, nine bits set, one for each mode added by fullRecord.
    const auto row = database.rows("SELECT * FROM sonaro_files").value(0);
    ASSERT_EQ(row.size(), 38);
    EXPECT_EQ(row.mid(1, 6), QVariantList({kAwkward, "03:25", record.file_path, "c.jpg", 0x1FF, record.ruvid_path}));
}

TEST_F(SongDatabase, TheTablesOfAnOlderVersionGainTheirMissingColumns) {
    restart();
    AudioDealInfo record = fullRecord();
    ASSERT_TRUE(database.upsertRecord(&record));
    for (const char* column : {"cover", "need_feedback", "ruvid_order", "stem_order", "drum_order", "bass_order",
                               "piano_order", "guitar_order", "lead_back_order", "noise_order", "echo_reverb_order"})
        ASSERT_TRUE(database.exec(QString("ALTER TABLE sonaro_files DROP COLUMN ") + column));
    ASSERT_TRUE(database.exec("DROP TABLE sonaro_download_settings"));
    // SQLite ignores case in column names, so DRUMS already is the drums column and adding it
    // again would fail. Its stored 0 must survive, while the columns that are added take their
    // defaults.
    ASSERT_TRUE(database.exec("CREATE TABLE sonaro_download_settings (id INTEGER PRIMARY KEY, DRUMS INTEGER)"));
    ASSERT_TRUE(database.exec("INSERT INTO sonaro_download_settings VALUES (1, 0)"));

    restart();
    // The dropped columns took their values with them. Once added again they must read as an empty
    // cover, no feedback and an order of 0, with all other fields unchanged.
    record.cover.clear();
    record.need_feedback = 0;
    for (const int mode : modelTypesInMask(~0))
        record.setModelOrder(mode, 0);
    EXPECT_THAT(database.findRecordById(1), Pointee(record));
    EXPECT_EQ(database.loadStemDownloadSettings(), StemDownloadSettings{.drums = false});

    // Writes to the new columns as well. The fresh record has no id yet, but its path is already
    // stored, so it must land in row 1 again.
    record = fullRecord();
    ASSERT_TRUE(database.upsertRecord(&record));
    restart();
    EXPECT_THAT(database.findRecordById(1), Pointee(record));
}

TEST_F(SongDatabase, ThePathIsARecordsIdentity) {
    restart();
    // The two paths differ in case alone and must stay two songs. The third add repeats the first
    // path, so it gets the id 1 and its record takes the place of the cached one.
    add("b.mp3");
    add("B.mp3");
    AudioDealInfo* again = add("b.mp3");
    EXPECT_EQ(again->id, 1);
    // Caching a record that is already cached must leave it in place, still valid for the lookup
    // that follows.
    database.cacheRecord(again);
    EXPECT_EQ(database.findRecordById(1), again);
    EXPECT_EQ(pathsInOrder(), QStringList({"b.mp3", "B.mp3"}));

    AudioDealInfo nameless;
    EXPECT_FALSE(database.upsertRecord(&nameless));
    EXPECT_FALSE(database.upsertRecord(nullptr));
    EXPECT_EQ(database.rowCount(), 2);
}

TEST_F(SongDatabase, RemovalsLast) {
    restart();
    for (const char* path : {"oldest", "kept"})
        add(path);
    database.removeRecord(add(kAwkward)->file_path);
    // If a negative limit were taken as 0, kept would be lost here. The limit of 1 then leaves the
    // newest song, so oldest goes.
    EXPECT_TRUE(database.trimOldestRecords(-1));
    EXPECT_TRUE(database.trimOldestRecords(1));
    restart();
    EXPECT_EQ(pathsInOrder(), QStringList("kept"));

    EXPECT_TRUE(database.clearAllRecords());
    EXPECT_EQ(database.recordCount(), 0);
    // After clearing, the numbering starts again at 1.
    EXPECT_EQ(add("first again")->id, 1);
}

TEST_F(SongDatabase, ARecordWithoutACoverTakesItsSnapshot) {
    restart();
    add("with");
    add("without");
    // The picture is written after both songs were stored without a cover, so the path must be
    // filled in when the restart loads them. The song without a picture file keeps an empty cover.
    test::WriteFile(test::toPath(coverImagePath("with")), "picture");
    restart();
    EXPECT_EQ(database.findRecordByPath("with")->cover, coverImagePath("with"));
    EXPECT_EQ(database.findRecordByPath("without")->cover, "");
}

TEST_F(SongDatabase, RemembersTheExportChooser) {
    restart();
    EXPECT_EQ(database.loadStemDownloadSettings(), StemDownloadSettings());
    ASSERT_TRUE(database.saveStemDownloadSettings({.selectedTab = "MiX", .bass = false, .otherStem = false}));
    restart();
    // The tab saved as MiX comes back in lower case. The two switches turned off stand at the
    // fourth and seventh place of the settings.
    EXPECT_EQ(database.loadStemDownloadSettings(), (StemDownloadSettings{"mix", true, true, false, true, true, false}));

    // Written by SQL, these values skip whatever saving does to them, so loading itself must trim
    // and lower the text and fall back to "all" for a tab it does not know.
    for (const auto& [stored, loaded] : {std::pair{" MIX ", "mix"}, {"mixture", "all"}}) {
        database.exec("UPDATE sonaro_download_settings SET selected_tab = ?", {stored});
        EXPECT_EQ(database.loadStemDownloadSettings().selectedTab, loaded);
    }
}

TEST_F(SongDatabase, AnIdChangedThroughItsRecordIsFoundUnderItsNewValue) {
    restart();
    AudioDealInfo* record = add("a.mp3");
    add("b.mp3");
    const int before = record->id;
    // Changes the id behind the database's back, without caching the record again; the lookup must
    // neither miss the new value nor answer to the old one.
    record->id = 100;
    EXPECT_EQ(database.findRecordById(100), record);
    EXPECT_EQ(database.findRecordById(before), nullptr);

    // Neither record is stored, so both keep the id -1. The path 0a sorts before a0, so the second
    // wins although it was cached later.
    auto* first = new AudioDealInfo{.file_path = "a0"};
    auto* second = new AudioDealInfo{.file_path = "0a"};
    database.cacheRecord(first);
    database.cacheRecord(second);
    EXPECT_EQ(database.findRecordById(-1), second) << "of two with one id, the one with the smaller path";
}

TEST_F(SongDatabase, RecordsWrittenTogetherAreKeptAllOrNone) {
    restart();
    AudioDealInfo first{.file_path = "first"};
    AudioDealInfo second{.file_path = "second"};
    // A string literal is never null, so the negated text is false: the first song is written,
    // then the group reports failure and that write must be undone.
    EXPECT_FALSE(database.writeTogether([&] { return database.upsertRecord(&first) && !"a later step failed"; }));
    EXPECT_EQ(database.rowCount(), 0);
    EXPECT_TRUE(
        database.writeTogether([&] { return database.upsertRecord(&first) && database.upsertRecord(&second); }));
    EXPECT_EQ(database.rowCount(), 2);
    // The write that was undone may have left an id in first; the ids are compared to show that
    // the two songs still end up in separate rows.
    EXPECT_NE(first.id, second.id);
}

/// As the user is told of it, for faults that SQLite itself reports.
TEST_F(SongDatabase, AFailedWriteTellsWhatStoppedIt) {
    struct Case {
        const char* fault;
        const char* undo;
        WriteFailure expected;
    };
    // SQLite does not lower max_page_count below the present size of the file, so the title must
    // be too long for the pages already there and force the file to grow.
    const std::string huge(200'000, 'x');
    for (const auto& [fault, undo, expected] :
         {Case{"PRAGMA max_page_count = 1", "PRAGMA max_page_count = 1073741823", WriteFailure::DiskFull},
          Case{"PRAGMA query_only = 1", "PRAGMA query_only = 0", WriteFailure::NotWritable},
          Case{"ALTER TABLE sonaro_files RENAME TO elsewhere", "ALTER TABLE elsewhere RENAME TO sonaro_files",
               WriteFailure::Other}}) {
        // Comes before the fault, since initSchema itself may need to write. The undo statement at
        // the end of the round gives the next one a working database.
        restart();
        AudioDealInfo record{.file_path = "song", .title = QString::fromStdString(huge)};
        ASSERT_TRUE(database.exec(fault));
        EXPECT_FALSE(database.upsertRecord(&record)) << fault;
        EXPECT_EQ(writeFailureOf(database.lastWriteError()), expected) << fault;
        // The same fault inside a group: undoing the group must not replace the error that caused
        // it.
        EXPECT_FALSE(database.writeTogether([&] { return database.upsertRecord(&record); })) << fault;
        EXPECT_EQ(writeFailureOf(database.lastWriteError()), expected) << fault;
        ASSERT_TRUE(database.exec(undo));
    }
    {
        // With a limit of 0 bytes a short record is enough to make the write fail. The limit lasts
        // until the end of this block.
        const test::FileSizeLimit fullDisk(0);
        AudioDealInfo record{.file_path = "song"};
        EXPECT_FALSE(database.upsertRecord(&record));
    }
    EXPECT_EQ(writeFailureOf(database.lastWriteError()), WriteFailure::NotWritable) << "an I/O error";
}

/// As a damaged index that leads to no row of the song makes it: the song is neither deleted without a word nor
/// stored a second time.
TEST_F(SongDatabase, ASongThatItsIndexLosesIsNeitherDeletedNorStoredTwice) {
    restart();
    AudioDealInfo* lost = add("/music/lost.wav");
    add("/music/kept.wav");
    const std::filesystem::path file = test::toPath(StoragePath::databaseFile());
    // An open SQLite connection may answer from pages it has cached, so the file is reopened
    // before its bytes are changed underneath it.
    Database::reopenFile();
    test::WriteFile(file, test::WithIndexKeyChanged(test::ReadFile(file), "lost.wav"));

    EXPECT_FALSE(database.removeRecord(lost->file_path));
    EXPECT_EQ(database.lastWriteError().databaseText(), "no row of the song was found");
    ASSERT_EQ(database.findRecordByPath("/music/lost.wav"), lost) << "the record stays with its row";

    // A copy is changed, so the cached record keeps its old modes when the write is refused.
    AudioDealInfo changed = *lost;
    changed.addModelType(ModelType::NoiseRemover);
    // The damaged index no longer reports the path as taken, so the insert goes through. The
    // second row must be noticed and taken back, which leaves the count at 2 and the id as it was.
    EXPECT_FALSE(database.upsertRecord(&changed));
    EXPECT_EQ(database.lastWriteError().databaseText(), "a second row of the song was stored");
    EXPECT_EQ(changed.id, lost->id);
    EXPECT_EQ(database.rowCount(), 2);
    EXPECT_TRUE(std::filesystem::exists(Database::damageMarkPath().toStdString())) << "the check finds the damage";
}

/// Another program changed the table while this one ran: the write fails, and the list is as sound as before.
TEST_F(SongDatabase, ARowThatAnotherProgramRemovedOrReplacedIsAFailureAndNoDamage) {
    restart();
    int told = 0;
    // Counts the reports of damage. A row changed by another program must cause none.
    Database::setDamageListener([&](const QString&) { ++told; });
    AudioDealInfo* removed = add("/music/removed.wav");
    AudioDealInfo* replaced = add("/music/replaced.wav");
    // Added last so that the highest id stays in use: SQLite numbers a new row after it, and the
    // row inserted again for replaced.wav cannot get its former id.
    add("/music/kept.wav");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "another program");
        other.setDatabaseName(StoragePath::databaseFile());
        ASSERT_TRUE(other.open());
        QSqlQuery query(other);
        ASSERT_TRUE(query.exec("DELETE FROM sonaro_files WHERE file_path = '/music/removed.wav'"));
        ASSERT_TRUE(query.exec("DELETE FROM sonaro_files WHERE file_path = '/music/replaced.wav'"));
        ASSERT_TRUE(query.exec("INSERT INTO sonaro_files (file_path) VALUES ('/music/replaced.wav')"));
    }
    // Qt requires that no query or connection object is still in use when a connection is removed,
    // so both live in the block that has just ended.
    QSqlDatabase::removeDatabase("another program");

    EXPECT_FALSE(database.removeRecord(removed->file_path));
    EXPECT_EQ(database.lastWriteError().databaseText(), "no row of the song was found");
    EXPECT_EQ(database.findRecordByPath("/music/removed.wav"), removed);
    AudioDealInfo changed = *replaced;
    changed.addModelType(ModelType::NoiseRemover);
    EXPECT_FALSE(database.upsertRecord(&changed));
    EXPECT_EQ(database.lastWriteError().databaseText(), "a second row of the song was stored");

    EXPECT_FALSE(std::filesystem::exists(Database::damageMarkPath().toStdString())) << "no mark of damage";
    EXPECT_EQ(told, 0);
    // The listener refers to the local variable told and would outlive it, so it is taken away
    // before the test returns.
    Database::setDamageListener({});
    // Left are kept.wav and the row that the other program inserted; the refused write has added
    // none.
    EXPECT_EQ(database.rowCount(), 2);
}

TEST_F(SongDatabase, AReadThatFailsHalfwayGivesNoRowsAtAll) {
    restart();
    constexpr int kSongs = 300;
    for (int song = 0; song < kSongs; ++song) {
        // Stored but not cached here, so what the lookups below know of these songs has to come
        // from the file.
        AudioDealInfo record{.file_path = QString("/music/a song with a rather long name, number %1.wav").arg(song)};
        ASSERT_TRUE(database.upsertRecord(&record));
    }
    const std::filesystem::path file = test::toPath(StoragePath::databaseFile());
    Database::reopenFile();
    std::string bytes = test::ReadFile(file);
    const std::vector<std::size_t> leaves = test::SqlitePagesOf(bytes, test::SqlitePage::TableLeaf);
    ASSERT_GT(leaves.size(), 8U);
    // Past the first rows of the songs: a page in the middle of their tree.
    const std::size_t page = leaves[leaves.size() / 2];
    // Overwrites one whole page with bytes that form no valid page. The leaf numbers count from 0,
    // so the number times the page size is the offset in the file.
    bytes.replace(page * test::kSqlitePageBytes, test::kSqlitePageBytes, test::SeededBytes(test::kSqlitePageBytes));
    test::WriteFile(file, bytes);

    EXPECT_EQ(database.recordCount(), 0);
    // Tells a list that is empty because reading failed from one that is really empty. Song 0 was
    // stored first, ahead of the damaged page, and still must not be offered.
    EXPECT_FALSE(database.isReadWhole());
    EXPECT_EQ(database.findRecordByPath("/music/a song with a rather long name, number 0.wav"), nullptr);
}

TEST_F(SongDatabase, WithoutItsTablesEveryOperationFailsPlainly) {
    // There is no restart here, so initSchema has not made the tables. A failed store leaves the
    // id at -1, and rowCount gives -1 where an empty table would give 0.
    AudioDealInfo record = fullRecord();
    EXPECT_FALSE(database.hasTable("sonaro_files"));
    EXPECT_FALSE(database.upsertRecord(&record));
    EXPECT_EQ(record.id, -1);
    EXPECT_EQ(database.rowCount(), -1);
    EXPECT_EQ(database.recordCount(), 0);
    EXPECT_FALSE(database.clearAllRecords());
    EXPECT_FALSE(database.saveStemDownloadSettings({}));
    EXPECT_EQ(database.loadStemDownloadSettings(), StemDownloadSettings());
}

} // namespace
