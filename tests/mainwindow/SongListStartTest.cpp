/*
 * Damages, locks or half writes the stored song list and then starts on it, to check whether the
 * list is kept, rolled back or set aside, and what the user is told. The fixture stores the songs
 * first, a test then changes the files, and only after that do startSongList() and the window run.
 * Dialogs are answered by a timer that collects their texts, so a test compares notices instead of
 * handling dialogs. A list set aside lies in a folder of its own beside the new one, where its
 * bytes are compared with those read before the start. The last tests check which result folders a
 * start removes.
 */
#include "app/Config.h"
#include "app/Database.h"
#include "app/StoragePath.h"
#include "mainwindow/TaskRecords.h"
#include "mainwindow/WindowTest.h"
#include "platform/ProcessState.h"
#include "platform/SetAside.h"
#include "support/Files.h"
#include "support/OrdinaryRights.h"
#include "support/Qt.h"
#include "tasks/OutputFolders.h"
#include "tasks/SonaroDatabase.h"
#include "tasks/SongListCheck.h"
#include "widgets/MessageTitleDialog.h"

#include <QDir>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>

namespace test {
namespace {

using namespace ModelType;
namespace fs = std::filesystem;

constexpr std::size_t kPageBytes = kSqlitePageBytes;
// Enough rows to fill more than eight leaf pages of the table, which the damage tests assert
// before they overwrite one in the middle.
constexpr int kSongs = 300;

fs::path listFile() {
    return toPath(StoragePath::databaseFile());
}

/// The folders beside the list that each hold a damaged one, with the files that were beside it.
std::vector<std::string> setAsideNames() {
    std::vector<std::string> names;
    for (const std::string& name : NamesIn(listFile().parent_path())) {
        // Matches by prefix because the rest of the folder's name differs from one set-aside to
        // the next.
        if (name.starts_with(".zelk.db.damaged-"))
            names.push_back(name);
    }
    return names;
}

// Starts each test with a sound list on disk and no window. The test changes the files first and
// then calls startAsTheProgramDoes(), because opening the window straight away would leave out the
// check of the list.
class SongListStart : public WindowTest {
protected:
    SongListStart() {
        for (int song = 0; song < kSongs; ++song)
            storeSong(QString("/music/a song with a rather long name, number %1.wav").arg(song), RuvidRemover, song);
        // Comes after the last song is stored, because the tests go on to change the file's bytes
        // behind the program's back.
        Database::reopenFile();
        // Runs whenever events are processed, also while a dialog waits for its answer. A test
        // that expects no notice must therefore let some time pass before it looks, or the timer
        // has had no chance to find one.
        m_noticeWatch.callOnTimeout([this] {
            if (auto* notice = shownWindow<MessageTitleDialog>()) {
                // The text is taken before the click, since OK closes the dialog that holds it.
                notices << child<QLabel>(*notice, "msgLab").text();
                click(*notice, "okBtn");
                window().activateWindow(); // As a window manager gives it back; the offscreen platform does not.
            }
        });
        m_noticeWatch.start(1);
    }

    /// The texts of the dialogs shown so far, each answered with OK.
    QStringList notices;

    /// Nothing has used the file before.
    void startAsTheProgramDoes() {
        // Has to come before the window, which fills its table from whatever list this leaves in
        // place.
        SonaroDatabase::instance()->startSongList();
        openWindow();
    }

    /// As a new run of the program, on the same files.
    void startAgain() {
        closeWindow();
        // A real new run would know nothing of the last one. Without this the next start could
        // lean on what this process remembers, rather than on the files.
        platform::ForgetProcessState();
        startAsTheProgramDoes();
    }

private:
    QTimer m_noticeWatch;
};

// One way to spoil the list. The function gets the path and the bytes of the sound list, so it can
// build the damaged file from them, whatever lies on disk by then.
struct Damage {
    const char* name;
    std::function<void(const fs::path& file, const std::string& sound)> apply;
    // The damage itself can only be done by root; the test is skipped for others.
    bool needsRoot = false;
    /// Started with an ordinary user's rights, which file modes bind.
    bool asOrdinaryUser = false;

    // Found by GoogleTest through its name, so that a failure prints the case's name and not the
    // bytes of the struct.
    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

std::function<void(const fs::path&, const std::string&)> overwrite(std::size_t offset, std::size_t count) {
    return [=](const fs::path& file, const std::string& sound) {
        std::string bytes = sound;
        // Puts as many bytes in as it takes out, so the file keeps its size and the pages after
        // the range keep their places. With offset 0 and count 100, for instance, just the header
        // of an SQLite file is lost.
        bytes.replace(offset, count, SeededBytes(count));
        WriteFile(file, bytes);
    };
}

/// The page of the settings table: the start itself reads only a few of its rows.
std::size_t settingsPage(const fs::path& file) {
    int root = 0;
    {
        // The connection and the query live in an inner block because Qt wants both gone before
        // removeDatabase() is called.
        QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", "pages");
        connection.setDatabaseName(toQString(file));
        EXPECT_TRUE(connection.open());
        QSqlQuery query("SELECT rootpage FROM sqlite_master WHERE name = 'config'", connection);
        EXPECT_TRUE(query.next());
        root = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("pages");
    // SQLite counts pages from 1, the callers from 0: root page 5 becomes 4, and 4 * kPageBytes is
    // the offset where it starts.
    return static_cast<std::size_t>(root - 1);
}

/// Every row grows: pages split, and a list rolled back only in part is no sound one.
constexpr const char* kLongerTitles = "UPDATE sonaro_files SET title = 'uncommitted ' || hex(randomblob(400))";
/// Every row changes in its place: a list rolled back only in part is a sound one that mixes the old and the new.
constexpr const char* kOtherFlags = "UPDATE sonaro_files SET addplay = 1";

/// The bytes that a kill in the middle of the change leaves: the list half written and its journal.
std::pair<std::string, std::string> killedInAChange(const fs::path& file, const char* change) {
    std::pair<std::string, std::string> left;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", "killed");
        connection.setDatabaseName(toQString(file));
        EXPECT_TRUE(connection.open());
        QSqlQuery query(connection);
        // A change larger than a small cache writes its pages into the file before the commit.
        EXPECT_TRUE(query.exec("PRAGMA cache_size = 10") && query.exec("BEGIN") && query.exec(change));
        // Read with the transaction still open, when the list already holds some new pages and the
        // journal holds the old ones. After a commit or a rollback there would be no such pair to
        // copy.
        left = {ReadFile(file), ReadFile(file.string() + "-journal")};
        EXPECT_TRUE(query.exec("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase("killed");
    // The list is rolled back by now. Had the change stayed in SQLite's cache, both readings would
    // be equal, and the tests built on this would prove nothing.
    EXPECT_TRUE(left.first != ReadFile(file)) << "the change reached the file";
    EXPECT_FALSE(left.second.empty());
    return left;
}

/// Where the journal's first page record starts: its header fills a sector, whose size the header gives.
std::size_t firstJournalRecord(const std::string& journal) {
    std::size_t sectorBytes = 0;
    // The size is a big-endian number in bytes 20 to 23 of the journal's header: 00 00 02 00 gives
    // 512, so the first record would start at offset 512.
    for (int at = 20; at < 24; ++at)
        sectorBytes = sectorBytes << 8 | static_cast<unsigned char>(journal[at]);
    return sectorBytes;
}

// Puts a half written list and its journal on disk. The given function may spoil the journal
// first; one that does nothing leaves a journal that SQLite can play back in full.
void leaveKilledChange(const fs::path& file, const std::function<void(std::string& journal)>& damage,
                       const char* change = kLongerTitles) {
    auto [list, journal] = killedInAChange(file, change);
    damage(journal);
    // Written only after the connection that made the change is closed, since its rollback would
    // undo these bytes and remove the journal.
    WriteFile(file, list);
    WriteFile(file.string() + "-journal", journal);
}

/// The bytes of the list and of each file beside it that belongs to it, by suffix.
std::map<std::string, std::string> listAndCompanions(const fs::path& file) {
    std::map<std::string, std::string> found;
    for (const char* suffix : {"", "-journal", "-wal", "-shm", Database::kDamageMarkSuffix}) {
        // Skips what is absent or a folder. The list itself is found under the empty suffix, so a
        // folder in its place leaves no such entry.
        if (const fs::path path = file.string() + suffix; fs::is_regular_file(path))
            found[suffix] = ReadFile(path);
    }
    return found;
}

std::string damageName(const testing::TestParamInfo<Damage>& info) {
    return info.param.name;
}

// SQLite takes a file of no bytes for a new, empty database, so no read error gives this damage
// away.
const Damage kCutToNothing{"CutToNothing", [](const fs::path& file, const std::string&) { fs::resize_file(file, 0); }};
const Damage kTheHeader{"TheHeader", overwrite(0, 100)};
// Root reads a file whatever its mode, so the start has to run with ordinary rights for this
// damage to count.
const Damage kNoRightToReadIt{"NoRightToReadIt",
                              [](const fs::path& file, const std::string&) { fs::permissions(file, fs::perms::none); },
                              false, true};

class DamagedSongList : public SongListStart, public testing::WithParamInterface<Damage> {};

// Runs once for each damage. Whatever was on disk before the start has to be found byte for byte
// in one folder beside it, with a single notice and an empty list that can be used at once.
TEST_P(DamagedSongList, IsSetAsideWholeAndANewOneIsBegunWithOneWord) {
    const std::string sound = ReadFile(listFile());
    ASSERT_GT(SqlitePagesOf(sound, SqlitePage::TableLeaf).size(), 8U);
    if (GetParam().needsRoot && geteuid() != 0)
        GTEST_SKIP() << "Only root can give a file to another user.";
    GetParam().apply(listFile(), sound);
    // Asked before the start, which puts a regular file in the folder's place.
    const bool isFolder = fs::is_directory(listFile());
    // SQLite itself takes care of a journal beside a file that it can read, and the check has SQLite read the file.
    if (isFolder)
        WriteFile(toPath(StoragePath::databaseFile() + "-journal"), SeededBytes(512, 2));
    // Taken after the damage and just before the start: this is what the set-aside has to keep,
    // damaged as it is.
    const std::map<std::string, std::string> found = listAndCompanions(listFile());

    if (GetParam().asOrdinaryUser) {
        // Ends with this block, because the checks below read files that an ordinary user may be
        // refused.
        const OrdinaryFileRights ordinary;
        startAsTheProgramDoes();
    } else {
        startAsTheProgramDoes();
    }
    ASSERT_EQ(setAsideNames().size(), 1U);
    const fs::path folder = listFile().parent_path() / setAsideNames().front();
    const fs::path aside = folder / listFile().filename();
    // The map holds regular files only, so a folder in the list's place is added by hand: one
    // journal and the folder make two entries.
    EXPECT_EQ(NamesIn(folder).size(), found.size() + (isFolder ? 1 : 0)) << "all that was found, and nothing else";
    EXPECT_EQ(fs::is_directory(aside), isFolder);
    for (const auto& [suffix, bytes] : found)
        EXPECT_EQ(ReadFile(aside.string() + suffix), bytes) << "as found: the list" << suffix;
    const QString told = "The song list was damaged. It has been set aside as " +
                         QDir::toNativeSeparators(toQString(aside)) +
                         ", and a new song list has been started. The settings were kept in the same file and have "
                         "been reset with it: the save folder, remembered accounts and other choices are back to how "
                         "they were at the first start.";
    EXPECT_TRUE(waitUntil([&] { return notices == QStringList(told); })) << notices.join('\n');
    EXPECT_EQ(table().rowCount(), 0);
    EXPECT_TRUE(shows("homeWdPage"));

    EXPECT_TRUE(fs::is_regular_file(listFile()));
    // An empty table alone would not show that the new list works, so a song is stored in it and
    // read back by a second window.
    storeSong("/music/new.wav", RuvidRemover, 1);
    openWindow();
    EXPECT_THAT(titles(), testing::ElementsAre("new.wav"));
    // Gives the timer time to catch a second notice, which opening another window could have
    // raised.
    letPass(std::chrono::milliseconds(100));
    EXPECT_EQ(notices.size(), 1) << "told once";
    EXPECT_EQ(setAsideNames().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedSongList,
    testing::Values(Damage{"APageOfTheSongs",
                           [](const fs::path& file, const std::string& sound) {
                               const std::vector<std::size_t> leaves = SqlitePagesOf(sound, SqlitePage::TableLeaf);
                               // Takes a leaf from the middle. With at least nine leaves the index
                               // is 4 or more, so the songs before and after it are still readable
                               // and only a check of the whole table meets the damage.
                               overwrite(leaves[leaves.size() / 2] * kPageBytes, kPageBytes)(file, sound);
                           }},
                    Damage{"CutToHalf", [](const fs::path& file,
                                           const std::string&) { fs::resize_file(file, fs::file_size(file) / 2); }},
                    kCutToNothing, kTheHeader,
                    Damage{"TheHeaderWithALogBeside",
                           [](const fs::path& file, const std::string& sound) {
                               // The log and the shared memory are noise as well. They belong to
                               // the list and have to go with it, or they would lie beside the new
                               // one.
                               overwrite(0, 100)(file, sound);
                               WriteFile(file.string() + "-wal", SeededBytes(3 * kPageBytes, 3));
                               WriteFile(file.string() + "-shm", SeededBytes(32768, 4));
                           }},
                    Damage{"ThePageOfTheSettings",
                           [](const fs::path& file, const std::string& sound) {
                               // settingsPage() is evaluated first, while the file is still sound;
                               // once its page is overwritten the table could no longer be looked
                               // up safely.
                               overwrite(settingsPage(file) * kPageBytes, kPageBytes)(file, sound);
                           }},
                    Damage{"APageOfTheIndex",
                           [](const fs::path& file, const std::string& sound) {
                               // The rows of the songs stay as they were. Reading only them would
                               // not meet this damage.
                               const std::vector<std::size_t> leaves = SqlitePagesOf(sound, SqlitePage::IndexLeaf);
                               ASSERT_FALSE(leaves.empty());
                               overwrite(leaves.front() * kPageBytes, kPageBytes)(file, sound);
                           }},
                    Damage{"AKeyOfTheIndex",
                           [](const fs::path& file, const std::string& sound) {
                               WriteFile(file, WithIndexKeyChanged(sound, "number 7.wav"));
                           }},
                    Damage{"AJournalWithADamagedBody",
                           [](const fs::path& file, const std::string&) {
                               // SQLite stops playing a journal at the first record whose checksum
                               // fails, and reports no error. Since the change kept every row in
                               // its place, the list that is left looks sound, though it mixes old
                               // and new values.
                               leaveKilledChange(
                                   file,
                                   [](std::string& journal) {
                                       // Inside the page of the first record, where its checksum looks.
                                       journal[firstJournalRecord(journal) + 4 + kPageBytes - 200] ^= 0x5A;
                                   },
                                   kOtherFlags);
                           }},
                    Damage{"AJournalCutShort",
                           [](const fs::path& file, const std::string&) {
                               leaveKilledChange(file, [](std::string& journal) {
                                   // Keeps the header and 100 bytes of the first record, so not
                                   // one whole page is left to play back, while the list already
                                   // holds pages of the change.
                                   journal.resize(firstJournalRecord(journal) + 100);
                               });
                           }},
                    Damage{"TheMarkOfDamageMetInUse",
                           [](const fs::path& file, const std::string&) { WriteFile(file.string() + "-damage", ""); }},
                    kNoRightToReadIt,
                    Damage{"AFolderInItsPlace",
                           [](const fs::path& file, const std::string&) {
                               fs::remove(file);
                               fs::create_directory(file);
                           }},
                    Damage{"AnotherUsersFile",
                           [](const fs::path& file, const std::string&) {
                               // Root does the giving away, which is why this entry sets
                               // needsRoot.
                               constexpr uid_t kSomeoneElse = 54321;
                               ASSERT_EQ(chown(file.c_str(), kSomeoneElse, kSomeoneElse), 0);
                           },
                           true}),
    damageName);

TEST_F(SongListStart, AListLeftInTheMiddleOfAChangeIsRolledBackAndKept) {
    // The journal is left as it was, so the rollback can be completed and there is no reason to
    // set anything aside.
    leaveKilledChange(listFile(), [](std::string&) {});
    startAsTheProgramDoes();
    EXPECT_EQ(table().rowCount(), kSongs);
    // The change puts this word before the titles, so one row left over from it would show.
    EXPECT_FALSE(titles().join('\n').contains("uncommitted"));
    EXPECT_TRUE(setAsideNames().empty());
    letPass(std::chrono::milliseconds(100));
    EXPECT_THAT(notices, testing::IsEmpty());
}

TEST_F(SongListStart, DamageMetWhileRunningIsToldOnceAndSetsTheListAsideAtTheNextStart) {
    startAsTheProgramDoes();
    const std::string sound = ReadFile(listFile());
    Database::reopenFile();
    // The list was sound when the program started, and the damage arrives behind its back while it
    // runs.
    overwrite(settingsPage(listFile()) * kPageBytes, kPageBytes)(listFile(), sound);
    // Two writes meet the same damaged page, yet only one notice may come of them.
    for (const char* key : {"first", "second"})
        Config::instance()->setValue(key, "value");
    const QString told = "The song list " + QDir::toNativeSeparators(toQString(listFile())) +
                         " is damaged, so changes to songs and settings may not be stored. The next start of the "
                         "program sets it aside and begins a new one.";
    EXPECT_TRUE(waitUntil([&] { return notices == QStringList(told); })) << notices.join('\n');
    letPass(std::chrono::milliseconds(100));
    EXPECT_EQ(notices.size(), 1) << "told once";
    EXPECT_TRUE(setAsideNames().empty());

    // Read again after the failed writes, because the next start has to set aside the list as they
    // left it.
    const std::string damaged = ReadFile(listFile());
    startAgain();
    ASSERT_EQ(setAsideNames().size(), 1U);
    const fs::path folder = listFile().parent_path() / setAsideNames().front();
    EXPECT_THAT(NamesIn(folder), testing::ElementsAre(".zelk.db", ".zelk.db-damage")) << "the list and its mark";
    EXPECT_EQ(ReadFile(folder / ".zelk.db"), damaged);
    // The notices add up over both starts: one for the damage met in use, one for the set-aside.
    EXPECT_TRUE(waitUntil([&] { return notices.size() == 2; }));
    EXPECT_TRUE(notices.last().startsWith("The song list was damaged.")) << notices.last();
    EXPECT_EQ(table().rowCount(), 0);
}

TEST_F(SongListStart, ASoundListKeptWithALogIsShownWholeAndNothingIsSetAside) {
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", "logged");
        connection.setDatabaseName(toQString(listFile()));
        ASSERT_TRUE(connection.open());
        // The mode is written into the file and outlasts the connection. The start therefore meets
        // a list that asks for a log although none lies beside it.
        EXPECT_TRUE(QSqlQuery(connection).exec("PRAGMA journal_mode = WAL"));
    }
    QSqlDatabase::removeDatabase("logged");
    ASSERT_FALSE(fs::exists(listFile().string() + "-wal")) << "a clean close leaves no log";
    startAsTheProgramDoes();
    EXPECT_EQ(table().rowCount(), kSongs);
    EXPECT_TRUE(setAsideNames().empty());
}

TEST_F(SongListStart, ASoundListIsShownWholeAndNothingIsSetAside) {
    startAsTheProgramDoes();
    EXPECT_EQ(table().rowCount(), kSongs);
    EXPECT_TRUE(setAsideNames().empty());
    letPass(std::chrono::milliseconds(100));
    EXPECT_THAT(notices, testing::IsEmpty());
}

TEST_F(SongListStart, AListThatAnotherHoldsIsWaitedForAndNotTakenForDamage) {
    const QString file = StoragePath::databaseFile();
    // Makes the start wait until the rival has its lock; otherwise the start could be over before
    // there was anything to wait for.
    std::promise<void> locked;
    std::thread rival([&] {
        {
            // Opened, used and removed on this thread, because a Qt database connection may only
            // be used by the thread that created it.
            QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", "rival");
            connection.setDatabaseName(file);
            // An exclusive transaction keeps other connections from reading as well as from
            // writing, so the check cannot get past it until the commit.
            EXPECT_TRUE(connection.open() && QSqlQuery(connection).exec("BEGIN EXCLUSIVE"));
            locked.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(300)); // Holds the lock while the start waits.
            EXPECT_TRUE(QSqlQuery(connection).exec("COMMIT"));
        }
        QSqlDatabase::removeDatabase("rival");
    });
    locked.get_future().wait();
    startAsTheProgramDoes();
    rival.join();
    EXPECT_EQ(table().rowCount(), kSongs);
    EXPECT_TRUE(setAsideNames().empty());
}

/// Another program writes the list while the start checks it, as a tool of the user's may: the journal that the check
/// found beside the list goes with the other's commit before the check reads it. The list is sound, and is kept.
TEST_F(SongListStart, AListThatAnotherWritesWhileItIsCheckedIsKeptWhole) {
    const QString rivalName = "rival";
    {
        QSqlDatabase rival = QSqlDatabase::addDatabase("QSQLITE", rivalName);
        rival.setDatabaseName(StoragePath::databaseFile());
        ASSERT_TRUE(rival.open());
        ASSERT_TRUE(QSqlQuery(rival).exec("BEGIN"));
        ASSERT_TRUE(QSqlQuery(rival).exec(kOtherFlags));
        ASSERT_TRUE(fs::exists(listFile().string() + "-journal"));
        int committed = 0;
        // Commits at the first call only, which removes the journal under the check's eyes. The
        // counter goes on, as the check may call again when it starts over.
        setSongListCheckHookForTests([&] {
            if (committed++ == 0) {
                EXPECT_TRUE(QSqlQuery(rival).exec("COMMIT"));
            }
        });
        startAsTheProgramDoes();
        // The hook refers to locals of this block and has to be gone before they are.
        setSongListCheckHookForTests({});
        // Without a call of the hook there was no commit, and the test would pass with nothing
        // tried.
        EXPECT_GE(committed, 1);
    }
    QSqlDatabase::removeDatabase(rivalName);
    EXPECT_EQ(table().rowCount(), kSongs);
    EXPECT_TRUE(setAsideNames().empty());
    letPass(std::chrono::milliseconds(100));
    EXPECT_THAT(notices, testing::IsEmpty());
}

/// A list beside which a file goes before every read is left to SQLite's locks, which the start waits on, and the check
/// ends.
TEST(SongListCheck, AListThatKeepsChangingWhileItIsCheckedIsBusy) {
    const fs::path list = NewFolder() / "list.db";
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", "list");
        connection.setDatabaseName(toQString(list));
        ASSERT_TRUE(connection.open() && QSqlQuery(connection).exec("CREATE TABLE songs (title TEXT)"));
    }
    QSqlDatabase::removeDatabase("list");
    // Each read finds gone the file beside the list that was listed, and another in its place.
    const std::string journal = list.string() + "-journal";
    const std::string log = list.string() + "-wal";
    WriteFile(journal, SeededBytes(512, 6));
    int checks = 0;
    setSongListCheckHookForTests([&] {
        ++checks;
        // Swaps the two at each call: a journal found is replaced by a log, and at the next call
        // the log by a journal. The file that the check has just listed is thus gone whenever it
        // goes on to read.
        const bool journalListed = fs::exists(journal);
        fs::remove(journalListed ? journal : log);
        WriteFile(journalListed ? log : journal, SeededBytes(512, 7));
    });
    const SongListCheck check = checkSongList(toQString(list));
    setSongListCheckHookForTests({});
    EXPECT_EQ(check.verdict, SongListCheck::Verdict::Busy) << check.finding.toStdString();
    // More than one call shows that the check tries again, and fewer than ten that it gives up and
    // reports the list as busy.
    EXPECT_GT(checks, 1);
    EXPECT_LT(checks, 10);
}

/// How a killed start is stood in for: the step hook throws this.
struct Killed {};

/// The list and everything beside it as it was found, before each start that a kill ends.
void restore(const std::map<std::string, std::string>& found) {
    // Clears by prefix, so the folders of earlier set-asides, marks and journals go too. Otherwise
    // a round would start from what the one before it left.
    const fs::path folder = listFile().parent_path();
    for (const std::string& name : NamesIn(folder)) {
        if (name.starts_with(".zelk.db"))
            fs::remove_all(folder / name);
    }
    for (const auto& [suffix, bytes] : found)
        WriteFile(listFile().string() + suffix, bytes);
}

QString toldOfSetAside(const fs::path& list) {
    return "The song list was damaged. It has been set aside as " + QDir::toNativeSeparators(toQString(list)) +
           ", and a new song list has been started. The settings were kept in the same file and have been reset with "
           "it: the save folder, remembered accounts and other choices are back to how they were at the first start.";
}

// Goes through the set-aside step by step: round 1 is killed at the first step, round 2 at the
// second, and so on. After each kill a second start has to end with the same result as an
// undisturbed one.
TEST_F(SongListStart, KilledAtAnyStepOfASetAsideTheNextStartCompletesItAndTellsOfTheUsersList) {
    leaveKilledChange(
        listFile(), [](std::string& journal) { journal[firstJournalRecord(journal) + 4 + kPageBytes - 200] ^= 0x5A; },
        kOtherFlags);
    const std::map<std::string, std::string> found = listAndCompanions(listFile());
    ASSERT_TRUE(found.contains("-journal"));
    int steps = 0;
    // Has no upper bound of its own. The first round in which the hook does not throw has
    // outlasted all the steps, and leaves the loop below.
    for (int killedAt = 1;; ++killedAt) {
        SCOPED_TRACE(testing::Message() << "killed at step " << killedAt);
        restore(found);
        int step = 0;
        platform::SetSetAsideStepHookForTests([&] {
            if (++step == killedAt)
                throw Killed{};
        });
        bool killed = false;
        try {
            SonaroDatabase::instance()->startSongList();
        } catch (const Killed&) {
            killed = true;
        }
        // Removed before the second start, which is meant to run to its end.
        platform::SetSetAsideStepHookForTests({});
        if (!killed)
            break;
        steps = killedAt;
        const fs::path folder = listFile().parent_path();
        // Killed while the new list was begun: SQLite may leave it empty, with its journal.
        const std::vector<platform::SetAsideEntry> recorded =
            platform::ReadSetAsides({listFile().parent_path(), listFile().filename().string(), {}});
        // True only once the record says that the new list was begun, while the user's list
        // already lies in its folder. The file in the list's place is then the new one and may be
        // spoilt; before that point it would be the user's.
        if (fs::exists(listFile()) && recorded.size() == 1 && recorded.front().begun &&
            fs::exists(folder / recorded.front().folder / ".zelk.db")) {
            // An empty list with a journal of noise looks like damage itself. The next start must
            // not set that aside as a second list, nor tell of it in place of the user's.
            fs::resize_file(listFile(), 0);
            WriteFile(listFile().string() + "-journal", SeededBytes(512, 5));
        }
        platform::ForgetProcessState();
        // Drops what earlier rounds collected, so the comparison below sees this round alone.
        notices.clear();
        startAsTheProgramDoes();

        ASSERT_EQ(setAsideNames().size(), 1U) << "one set-aside, of the user's list";
        const fs::path aside = folder / setAsideNames().front() / ".zelk.db";
        EXPECT_TRUE(waitUntil([&] { return notices == QStringList(toldOfSetAside(aside)); })) << notices.join('\n');
        for (const auto& [suffix, bytes] : found)
            EXPECT_TRUE(ReadFile(aside.string() + suffix) == bytes) << "as found: the list" << suffix;
        EXPECT_EQ(table().rowCount(), 0);
        closeWindow();
        platform::ForgetProcessState();
    }
    // Guards the loop itself: if the hook were hardly called, it would end early and prove little.
    EXPECT_GE(steps, 10) << "the record, the folder, each move and each sync";
    notices.clear();
    // The last round ran startSongList() without a window, so its notice is still waiting and
    // comes up only now.
    openWindow();
    EXPECT_TRUE(waitUntil([&] { return notices.size() == 1; })) << "the start that was not killed tells it";

    startAgain();
    notices.clear();
    letPass(std::chrono::milliseconds(100));
    EXPECT_THAT(notices, testing::IsEmpty()) << "told until the user has seen it, and then no more";
}

TEST_F(SongListStart, ASetAsideThatFailsIsToldAtEveryStartAndTheListIsNotUsedMeanwhile) {
    overwrite(0, 100)(listFile(), ReadFile(listFile()));
    const std::string damaged = ReadFile(listFile());
    const fs::path folder = listFile().parent_path();
    // Without the right to write, no entry can be made in the folder or moved out of it, while the
    // list can still be read and found damaged.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // Two rounds, because the failure has to be told again at a new start and must not count as
    // dealt with after the first.
    for (int start = 0; start < 2; ++start) {
        platform::ForgetProcessState();
        // Root would pass over the folder's mode, and the set-aside would succeed.
        const OrdinaryFileRights ordinary;
        const SonaroDatabase::Start told = SonaroDatabase::instance()->startSongList();
        EXPECT_EQ(told.outcome, SonaroDatabase::Start::Outcome::NotSetAside);
        EXPECT_EQ(told.path, QDir::toNativeSeparators(StoragePath::databaseFile()));
        EXPECT_EQ(told.error, EACCES);
        // Opening it could change the damaged bytes, which are compared with the first reading
        // below.
        EXPECT_FALSE(Database::acquireConnection().isOpen()) << "the damaged list is not used";
    }
    // Needed for the last part, in which the same list is set aside at last, and for clearing up
    // the folder.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(ReadFile(listFile()), damaged);
    EXPECT_TRUE(setAsideNames().empty());

    platform::ForgetProcessState();
    startAsTheProgramDoes();
    ASSERT_EQ(setAsideNames().size(), 1U);
    EXPECT_EQ(ReadFile(folder / setAsideNames().front() / ".zelk.db"), damaged);
    EXPECT_TRUE(waitUntil([&] { return notices.size() == 1; }));
}

/// What lies beside a list in place of its journal, log or shared memory, which nothing may wait on.
struct Companion {
    const char* name;
    const char* suffix;
    std::function<void(const fs::path&)> make;

    friend void PrintTo(const Companion& companion, std::ostream* out) { *out << companion.name; }
};

class ListBesideAnEntry : public SongListStart, public testing::WithParamInterface<Companion> {};

TEST_P(ListBesideAnEntry, IsSetAsideWithItAndNothingWaits) {
    const fs::path companion = listFile().string() + GetParam().suffix;
    GetParam().make(companion);
    // Does not follow a link, so a link is recorded as one and not as the file it points to.
    const fs::file_type kind = fs::symlink_status(companion).type();
    // Runs on another thread, because opening a FIFO for reading blocks until a writer comes. On
    // this thread the test itself would hang, with nothing to report why.
    std::future<SonaroDatabase::Start> start =
        std::async(std::launch::async, [] { return SonaroDatabase::instance()->startSongList(); });
    if (start.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the start waits on it";
        // Lets the start go on, or the test would wait for ever.
        const int writer = open(companion.c_str(), O_WRONLY | O_NONBLOCK);
        start.wait();
        close(writer);
        return;
    }
    EXPECT_EQ(start.get().outcome, SonaroDatabase::Start::Outcome::Ready);
    openWindow();
    ASSERT_EQ(setAsideNames().size(), 1U);
    const fs::path aside = listFile().parent_path() / setAsideNames().front() / ".zelk.db";
    // A FIFO has to arrive as a FIFO and a link as a link. Copying the contents would give a
    // regular file instead.
    EXPECT_EQ(fs::symlink_status(aside.string() + GetParam().suffix).type(), kind) << "set aside as it was";
    EXPECT_TRUE(waitUntil([&] { return notices == QStringList(toldOfSetAside(aside)); })) << notices.join('\n');
}

const auto kFifo = [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
const auto kLinkElsewhere = [](const fs::path& path) {
    // The link leads to a regular file outside the folder, so a test that follows links would take
    // it for a proper journal.
    fs::create_symlink(WriteFile(NewFolder() / "other", "x"), path);
};

INSTANTIATE_TEST_SUITE_P(Entries, ListBesideAnEntry,
                         testing::Values(Companion{"AFifoAsItsJournal", "-journal", kFifo},
                                         Companion{"AFifoAsItsLog", "-wal", kFifo},
                                         Companion{"AFifoAsItsSharedMemory", "-shm", kFifo},
                                         Companion{"ALinkAsItsJournal", "-journal", kLinkElsewhere}),
                         [](const testing::TestParamInfo<Companion>& info) { return std::string(info.param.name); });

TEST_F(SongListStart, ACheckThatHasNoRoomForItsCopyChangesNothingAndSaysSo) {
    // The journal is sound and calls for a rollback. The check tries that on a copy, and the copy
    // is what finds no room here.
    leaveKilledChange(listFile(), [](std::string&) {});
    const std::map<std::string, std::string> found = listAndCompanions(listFile());
    {
        // A copy past this many bytes fails as on a full disk.
        rlimit limit{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit before = limit;
        // Half the list's size stops the copy midway. Only the soft limit is lowered, so it can be
        // raised again without special rights.
        limit.rlim_cur = found.at("").size() / 2;
        // By default this signal ends the process at the first write past the limit. Ignored, it
        // leaves the write to fail with an error that the start can report.
        const auto signal = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        const SonaroDatabase::Start start = SonaroDatabase::instance()->startSongList();
        // Set back before the signal's old handling returns, and before any check could end the
        // test, so no later write meets the limit.
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
        std::signal(SIGXFSZ, signal);
        EXPECT_EQ(start.outcome, SonaroDatabase::Start::Outcome::Unchecked);
        EXPECT_EQ(start.error, ENOSPC);
        // Names the folder and not the list, since the room is missing there and the list itself
        // has not been found damaged.
        EXPECT_EQ(start.path, QDir::toNativeSeparators(toQString(listFile().parent_path())));
    }
    // An open connection would let SQLite play the journal into a list that nobody has checked.
    EXPECT_FALSE(Database::acquireConnection().isOpen());
    EXPECT_TRUE(listAndCompanions(listFile()) == found) << "the journal is not played";
    EXPECT_TRUE(setAsideNames().empty());
    // The part of the copy that was written has to be gone too.
    for (const std::string& name : NamesIn(listFile().parent_path()))
        EXPECT_FALSE(name.starts_with(".zelk.db.check")) << name;
}

TEST_F(SongListStart, TheCheckRemovesTheCopiesThatEarlierStartsLeftAndOnlyThose) {
    leaveKilledChange(listFile(), [](std::string&) {});
    const fs::path folder = listFile().parent_path();
    const std::string list = ReadFile(listFile());
    // Stands for what killed starts leave behind: folders with a copy of the list and of its
    // journal, one of them without a suffix.
    for (const char* left : {".zelk.db.check-Ab12Cd", ".zelk.db.check-zz99yy", ".zelk.db.check"}) {
        WriteFile(folder / left / "list", list);
        WriteFile(folder / left / "list-journal", ReadFile(listFile().string() + "-journal"));
    }
    // Has six characters after the dash, as the copies above do, so the name cannot tell it from
    // them. What it holds has to decide.
    WriteFile(folder / ".zelk.db.check-OTHERS" / "notes.txt", "not a copy");
    const fs::path elsewhere = NewFolder();
    WriteFile(elsewhere / "list", list);
    // Leads to a folder that holds a list, as a copy does. Clearing through the link would delete
    // files elsewhere.
    fs::create_directory_symlink(elsewhere, folder / ".zelk.db.check-aslink");

    startAsTheProgramDoes();
    EXPECT_EQ(table().rowCount(), kSongs);
    std::vector<std::string> left;
    for (const std::string& name : NamesIn(folder)) {
        if (name.starts_with(".zelk.db.check"))
            left.push_back(name);
    }
    EXPECT_THAT(left, testing::ElementsAre(".zelk.db.check-OTHERS", ".zelk.db.check-aslink"));
    EXPECT_TRUE(fs::exists(folder / ".zelk.db.check-OTHERS" / "notes.txt"));
    EXPECT_TRUE(fs::exists(elsewhere / "list")) << "a link is not followed";
}

/// A folder below the task output root for each way that a song may name it, or none.
class ResultFolders : public SongListStart {
protected:
    ResultFolders() {
        AudioDealInfo& named = storeSong("/music/named.wav", RuvidRemover, 1);
        namedId = named.id;
        storeResults(named, RuvidRemover, root + "/named");
        writeIncompleteMarker(root + "/named"); // Stored, and killed before the marker went.
        // The song names a folder two levels below the root, so the folder at the first level
        // counts as named only if paths are compared as parents too.
        AudioDealInfo& deep = storeSong("/music/deep.wav", DrumRemover, 2);
        deepId = deep.id;
        storeResults(deep, DrumRemover, root + "/deep/inner");
        // Here the song's own source file lies below the root, and no result does.
        storeSong(toQString(WriteFile(toPath(root + "/song/own.wav"), "sound")), NoiseRemover, 3);
        WriteFile(toPath(root + "/finished/vocals.wav"), "sound"); // Killed before the record was stored.
        WriteFile(toPath(root + "/unfinished/vocals.wav"), "sound");
        // The only folder with a marker that no song names, and so the only one that may go.
        writeIncompleteMarker(root + "/unfinished");
        // A link in the root with neither a marker nor a song.
        fs::create_directory_symlink(NewFolder(), toPath(root + "/link"));
        Database::reopenFile();
    }

    const QString root = sdkOutputRoot();
    int namedId = 0;
    int deepId = 0;
};

TEST_F(ResultFolders, GoAtStartOnlyWhenMarkedUnfinishedAndNamedByNoSong) {
    startAsTheProgramDoes();
    EXPECT_THAT(NamesIn(toPath(root)), testing::ElementsAre("deep", "finished", "link", "named", "song"));
    // The song's tracks stay and only the leftover marker is removed.
    EXPECT_THAT(NamesIn(toPath(root + "/named")), testing::ElementsAre("instrument.wav", "ruvid.wav"));
    for (const auto& [id, modelType] : {std::pair{namedId, RuvidRemover}, {deepId, DrumRemover}})
        EXPECT_EQ(statuses().value(table().findRow(id, modelType)), TaskDone) << id;
}

class ResultFoldersOfADamagedList : public ResultFolders, public testing::WithParamInterface<Damage> {};

TEST_P(ResultFoldersOfADamagedList, NoneGoAtAStartThatSetTheListAsideOrTheStartAfterIt) {
    // Listed before the start, when the list that names some of these folders can still be read.
    const std::vector<std::string> all = NamesIn(toPath(root));
    GetParam().apply(listFile(), ReadFile(listFile()));
    {
        // Holds the rights only when the damage asks for them, and gives them back at the end of
        // the block, before the folders are listed.
        std::optional<OrdinaryFileRights> rights;
        if (GetParam().asOrdinaryUser)
            rights.emplace();
        startAsTheProgramDoes();
    }
    // The new list names no song, so each folder looks unnamed. For that reason this start removes
    // none, not even the one marked unfinished.
    EXPECT_EQ(NamesIn(toPath(root)), all);
    EXPECT_EQ(setAsideNames().size(), 1U);

    // The start after it clears up again. The folder "named" now goes along with "unfinished": it
    // still has its marker, and the song that named it went with the old list.
    startAgain();
    EXPECT_THAT(NamesIn(toPath(root)), testing::ElementsAre("deep", "finished", "link", "song"))
        << "only what a marker calls unfinished goes";
}

// Three damages that leave nothing to read from the list: a lost header, no content, and no right
// to open it.
INSTANTIATE_TEST_SUITE_P(Damages, ResultFoldersOfADamagedList,
                         testing::Values(kTheHeader, kCutToNothing, kNoRightToReadIt), damageName);

} // namespace
} // namespace test
