#include "results/export/AudioExporter.h"

#include "app/Config.h"
#include "results/export/ExportFileNames.h"
#include "results/export/SixStems.h"
#include "results/export/Transcoder.h"
#include "support/AudioFiles.h"
#include "support/DraftRival.h"
#include "support/Files.h"
#include "support/FolderSwap.h"
#include "support/ForeignDrive.h"
#include "support/Processes.h"
#include "support/Qt.h"
#include "support/Signals.h"
#include "support/TimeBounds.h"
#include "tasks/ModelType.h"

#include <QProcess>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <future>
#include <optional>
#include <set>

namespace {

using namespace test;
using media::AudioFormat;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRate = 44100;

/// "codec,rate,channels,bit rate", as a tool other than ours sees the file.
QString ffprobe(const QString& file) {
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-show_entries", "stream=codec_name,sample_rate,channels,bit_rate", "-of",
                            "csv=p=0", file});
    probe.waitForFinished(test::WidenedMs(std::chrono::seconds(30)));
    return QString(probe.readAllStandardOutput()).section('\n', 0, 0).section(',', 0, 3);
}

std::vector<float> stemTone(std::size_t index, int rate = kRate) {
    return Tone(200.0 * static_cast<double>(index + 1), rate, rate, 2, 0.2f);
}

class AudioExporterTest : public testing::Test {
protected:
    AudioExporterTest() {
        AudioDealInfo& record = request.record.emplace();
        record.file_path = "/music/a%20b.flac";
        for (std::size_t i = 0; i < kSixStems.size(); ++i)
            record.*kSixStems[i].path = toQString(WriteAudio(kSixStems[i].key + std::string(".wav"), stemTone(i)));
    }

    AudioExporter exporter() const { return AudioExporter(request); }

    const std::filesystem::path saveFolder = NewFolder();
    const std::filesystem::path songFolder = saveFolder / "a%20b";
    ExportRequest request{.modelType = ModelType::StemSplitter,
                          .saveFolder = toQString(saveFolder),
                          .trackLabel = "Vocals: Lead?",
                          .trackPath = "ruvid.wav",
                          .format = "wav"};
    QString path;
    QString error;
};

TEST(ExportFileNames, ASongsNameStaysInsideTheSaveFolder) {
    const std::pair<QString, QString> cases[] = {
        {"/x/My Song..mp3", "My Song"}, {"/x/...mp3", "Audio"},    {"/x/ . .wav", "Audio"},
        {"/x/..\\a:b\n.ogg", ".._a_b"}, {"/x/歌 %1.m4a", "歌 %1"}, {QString(83, u'歌') + ".mp3", QString(66, u'歌')},
    };
    for (const auto& [source, name] : cases)
        EXPECT_EQ(songNameOf(source), name);
}

TEST_F(AudioExporterTest, WritesEveryFormatThatTheSettingsOffer) {
    struct Case {
        const char* format;
        const char* rate;
        const char* depth;
        const char* probed;
    };
    request.format.clear();
    for (const Case& c : {Case{"wav", "44.1khz", "16-bit", "pcm_s16le,44100,2,1411200"},
                          Case{"wav", "44.1khz", "24-bit", "pcm_s24le,44100,2,2116800"},
                          Case{"wav", "48khz", "16-bit", "pcm_s16le,48000,2,1536000"},
                          Case{"wav", "48khz", "24-bit", "pcm_s24le,48000,2,2304000"},
                          Case{"mp3", "44.1khz", "16-bit", "mp3,44100,2,320000"},
                          Case{"mp3", "48khz", "24-bit", "mp3,48000,2,320000"}}) {
        Config::instance()->setSettingDownloadFormat(c.format);
        Config::instance()->setSettingDownloadSampleRate(c.rate);
        Config::instance()->setSettingDownloadBitDepth(c.depth);
        ASSERT_TRUE(exporter().exportTrack(&path, &error)) << error;
        EXPECT_EQ(ffprobe(path), c.probed);

        const auto written = ReadAudio(toPath(path));
        const auto expected = stemTone(0, exportSampleRateSetting());
        EXPECT_EQ(written.size(), expected.size()) << c.probed;
        EXPECT_GT(SignalToErrorDb(written, expected), 45) << c.probed;
    }
    EXPECT_EQ(toPath(path), songFolder / "a%20b_Vocals_ Lead_ (1).mp3");
}

TEST_F(AudioExporterTest, ASecondExportLeavesTheFirstAlone) {
    WriteFile(songFolder / "a%20b_Drums.wav", "mine");
    ASSERT_TRUE(exporter().exportStems({" Ruvid", "DRUMS", "kazoo"}, &path, &error)) << error;
    EXPECT_EQ(toPath(path), songFolder);
    EXPECT_THAT(NamesIn(songFolder), ElementsAre("a%20b_Drums (1).wav", "a%20b_Drums.wav", "a%20b_Ruvid.wav"));

    for (int number = 2; number <= 9999; ++number)
        WriteFile(songFolder / ("a%20b_Drums (" + std::to_string(number) + ").wav"), "");
    EXPECT_FALSE(exporter().exportStems({"drums"}, &path, &error));
    EXPECT_EQ(ReadFile(songFolder / "a%20b_Drums.wav"), "mine");
    EXPECT_EQ(ReadFile(songFolder / "a%20b_Drums (9999).wav"), "");
}

TEST_F(AudioExporterTest, RemovesTheDraftsThatAKilledExportLeftInItsFolder) {
    const std::filesystem::path otherSong = saveFolder / "other";
    std::filesystem::create_directories(songFolder);
    std::filesystem::create_directories(otherSong);
    DraftWriter killed(songFolder);
    DraftWriter killedElsewhere(otherSong);
    const DraftWriter running(songFolder);
    killed.Kill();
    killedElsewhere.Kill();
    WriteFile(songFolder / "a%20b_Vocals_ Lead_.wav.part", "mine");

    ASSERT_TRUE(exporter().exportTrack(&path, &error)) << error;
    EXPECT_THAT(NamesIn(songFolder),
                ElementsAre(running.Draft().filename(), "a%20b_Vocals_ Lead_.wav", "a%20b_Vocals_ Lead_.wav.part"));
    EXPECT_EQ(ReadFile(songFolder / "a%20b_Vocals_ Lead_.wav.part"), "mine");
    EXPECT_THAT(NamesIn(otherSong), ElementsAre(killedElsewhere.Draft().filename()));
}

TEST_F(AudioExporterTest, TakesTheNextFreeNumberWhenTheNameIsTakenBeforeTheFileIsFinished) {
    std::filesystem::create_directories(songFolder);
    const QString folder = toQString(songFolder);
    ExportTarget target{.path = toQString(songFolder / "a%20b_Ruvid.wav"),
                        .nextFreePath = [&] { return uniqueFilePath(folder, "a%20b_Ruvid", "wav"); }};
    WriteFile(songFolder / "a%20b_Ruvid.wav", "taken meanwhile");

    ASSERT_TRUE(transcodeAudioFile("ruvid.wav", target, {.sampleRate = kRate}, &error)) << error;
    EXPECT_EQ(toPath(target.path), songFolder / "a%20b_Ruvid (1).wav");
    EXPECT_EQ(ReadAudio(toPath(target.path)).size(), stemTone(0).size());
    EXPECT_EQ(ReadFile(songFolder / "a%20b_Ruvid.wav"), "taken meanwhile");
}

/// A folder of a test's private home (support/PrivateHome), or its temporary folder, where homes nest.
bool IsTestHome(const std::filesystem::path& folder) {
    const auto isHome = [](const std::filesystem::path& home) {
        return home.filename().string().starts_with("sonaro-test-");
    };
    return isHome(folder) || (folder.filename() == "tmp" && isHome(folder.parent_path()));
}

/// Lets every user search the test's private folders above the folder, as those above a shared save folder let them;
/// false where a folder above those keeps them out anyway.
bool OpenToEveryoneAbove(const std::filesystem::path& folder) {
    using std::filesystem::perms;
    std::filesystem::path above = folder.parent_path();
    for (; IsTestHome(above); above = above.parent_path())
        std::filesystem::permissions(above, perms::others_exec, std::filesystem::perm_options::add);
    for (; above != above.parent_path(); above = above.parent_path()) {
        if ((std::filesystem::status(above).permissions() & perms::others_exec) == perms::none)
            return false;
    }
    return true;
}

/// Another user who may write the save folder makes the song's folder first, or puts a link in its place, to take or
/// read what the export writes there: nothing is written into it and no draft in it is swept, and the export makes
/// "<song> (1)" instead. A folder of the user's own that nobody else may write takes the export, and so does one that
/// the export makes, and one that others may write where none of them can reach it.
TEST_F(AudioExporterTest, ExportsOnlyIntoASongFolderOfTheUsersOwnThatNobodyElseMayChange) {
    constexpr uid_t kNobody = 65534;
    using enum std::filesystem::perms;
    constexpr auto kPlain = owner_all | group_read | group_exec | others_read | others_exec;
    std::filesystem::permissions(saveFolder, all | sticky_bit);
    if (!OpenToEveryoneAbove(saveFolder))
        GTEST_SKIP() << "the test's folders lie where other users cannot reach them";
    struct Case {
        const char* name;
        uid_t owner;
        gid_t group;
        std::filesystem::perms mode;
        bool exported;
    };
    const std::filesystem::path mine = NewFolder("mine");
    const std::filesystem::path numbered = saveFolder / "a%20b (1)";
    for (const auto& [name, owner, group, mode, exported] : {
             Case{"hers", kNobody, kNobody, all, false},
             Case{"hers-closed", kNobody, kNobody, kPlain, false},
             Case{"open-to-all", geteuid(), getegid(), all, false},
             Case{"open-to-a-shared-group", geteuid(), kNobody, owner_all | group_all, false},
             Case{"left-by-an-older-build-in-a-shared-group", geteuid(), kNobody, kPlain | group_write, false},
             Case{"named-in-its-access-list", geteuid(), getegid(), kPlain, false},
             Case{"a-link-to-mine", geteuid(), getegid(), kPlain, false},
             Case{"mine", geteuid(), getegid(), kPlain, true},
         }) {
        const std::string_view row = name;
        std::filesystem::remove_all(songFolder);
        std::filesystem::remove_all(numbered);
        std::filesystem::remove_all(mine);
        std::filesystem::create_directory(mine);
        const std::filesystem::path folder = row == "a-link-to-mine" ? mine : songFolder;
        if (row == "a-link-to-mine")
            std::filesystem::create_directory_symlink(mine, songFolder);
        else
            std::filesystem::create_directory(songFolder);
        std::filesystem::permissions(folder, mode);
        if (chown(folder.c_str(), owner, group) != 0)
            GTEST_SKIP() << "only root can make a folder of another user";
        if (row == "named-in-its-access-list" && !GrantThroughAccessList(folder, kNobody))
            GTEST_SKIP() << "this file system keeps no access lists";
        DraftWriter abandoned(folder);
        abandoned.Kill();
        const std::filesystem::perms before = std::filesystem::status(folder).permissions();

        error.clear();
        ASSERT_TRUE(exporter().exportTrack(&path, &error)) << name << ": " << error;
        if (exported) {
            EXPECT_EQ(toPath(path), songFolder / "a%20b_Vocals_ Lead_.wav");
            EXPECT_THAT(NamesIn(folder), ElementsAre("a%20b_Vocals_ Lead_.wav"));
        } else {
            EXPECT_EQ(toPath(path), numbered / "a%20b_Vocals_ Lead_.wav") << name;
            EXPECT_THAT(NamesIn(folder), ElementsAre(abandoned.Draft().filename())) << name;
            EXPECT_EQ(std::filesystem::status(folder).permissions(), before) << name;
        }
        EXPECT_EQ(std::filesystem::exists(numbered), !exported) << name;
    }

    // Where no other user can reach the save folder, a folder that they may write is the user's own all the same.
    std::filesystem::remove_all(numbered);
    std::filesystem::permissions(saveFolder.parent_path(), owner_all);
    std::filesystem::permissions(songFolder, all);
    EXPECT_TRUE(exporter().exportTrack(&path, &error)) << error;
    EXPECT_EQ(toPath(path), songFolder / "a%20b_Vocals_ Lead_ (1).wav");
    EXPECT_FALSE(std::filesystem::exists(numbered));

    // The folder that the export makes is one that nobody else may write, whatever the umask would allow.
    std::filesystem::remove_all(songFolder);
    const mode_t umaskBefore = umask(0);
    const bool exportedUnderAnOpenUmask = exporter().exportTrack(&path, &error);
    umask(umaskBefore);
    EXPECT_TRUE(exportedUnderAnOpenUmask) << error;
    EXPECT_EQ(std::filesystem::status(songFolder).permissions(), kPlain);
}

/// She may take every name that a song's folder can have; the export then gives up as it does for a file's name.
TEST_F(AudioExporterTest, GivesUpWhenEverySongFolderNameIsAnotherUsers) {
    if (!OpenToEveryoneAbove(saveFolder))
        GTEST_SKIP() << "the test's folders lie where other users cannot reach them";
    std::filesystem::permissions(saveFolder, std::filesystem::perms::all);
    WriteFile(saveFolder / "a%20b", "hers");
    for (int number = 1; number <= 9999; ++number)
        WriteFile(saveFolder / ("a%20b (" + std::to_string(number) + ")"), "hers");

    EXPECT_FALSE(exporter().exportTrack(&path, &error));
    EXPECT_EQ(error, "Failed to create the download folder.");
    EXPECT_EQ(NamesIn(saveFolder).size(), 10000U);
    std::filesystem::remove(saveFolder / "a%20b (9999)");
    EXPECT_TRUE(exporter().exportTrack(&path, &error)) << error;
    EXPECT_EQ(toPath(path), saveFolder / "a%20b (9999)" / "a%20b_Vocals_ Lead_.wav");
}

/// A drive without owners of its own shows every folder as root's, with every right to everybody. The folder that the
/// export makes there is the user's all the same where nobody else can reach the drive; where others can, it is
/// removed at once and the export stops, with no other folder made. A folder that was there before, one that another
/// user swaps in after its making, or one of root's on another drive that she mounts on it, is passed over as ever.
TEST_F(AudioExporterTest, TakesADriveThatShowsEveryFolderAsRootsOnlyWhereNobodyElseCanReachIt) {
    constexpr uid_t kUser = 4242;
    constexpr uid_t kRival = 65534;
    using enum std::filesystem::perms;
    request.sampleRate = kRate; // So that no thread starts that would keep the user's identity.
    exportBitDepthSetting();    // And the settings are open before the user's identity has no right on them.
    std::filesystem::permissions(saveFolder, all);
    if (!OpenToEveryoneAbove(saveFolder))
        GTEST_SKIP() << "the test's folders lie where other users cannot reach them";
    int made = 0; // The folders that the last export made.
    const auto exportAsTheUser = [&](const std::function<bool(DriveOfRoots&)>& meddle = {}) {
        DriveOfRoots drive(kUser);
        if (!drive.Active() || (meddle && !meddle(drive)))
            return std::optional<bool>();
        error.clear();
        path.clear();
        const bool exported = exporter().exportTrack(&path, &error);
        made = drive.FoldersMade();
        return std::optional<bool>(exported);
    };
    const std::optional<bool> reached = exportAsTheUser();
    if (!reached)
        GTEST_SKIP() << "only root can show a thread a drive of root's";
    EXPECT_FALSE(*reached);
    EXPECT_EQ(error, "Failed to create the download folder.");
    EXPECT_THAT(NamesIn(saveFolder), IsEmpty());
    EXPECT_EQ(made, 1) << "no other name is tried";

    std::filesystem::create_directory(songFolder);
    std::filesystem::permissions(songFolder, all);
    EXPECT_EQ(exportAsTheUser(), false) << "a folder there before, and the next one open to others";
    EXPECT_THAT(NamesIn(saveFolder), ElementsAre("a%20b"));
    EXPECT_EQ(made, 1);
    std::filesystem::remove(songFolder);

    std::filesystem::permissions(saveFolder.parent_path(), owner_all);
    EXPECT_EQ(exportAsTheUser(), true) << error;
    EXPECT_EQ(toPath(path), songFolder / "a%20b_Vocals_ Lead_.wav");
    EXPECT_EQ(ReadAudio(toPath(path)).size(), stemTone(0).size());
    EXPECT_EQ(std::filesystem::status(songFolder).permissions(), all);

    const auto swap = [](DriveOfRoots& drive) {
        drive.SwapNextFolderFor(kRival);
        return true;
    };
    EXPECT_EQ(exportAsTheUser(swap), true) << error;
    EXPECT_EQ(toPath(path), saveFolder / "a%20b (2)" / "a%20b_Vocals_ Lead_.wav");
    EXPECT_THAT(NamesIn(saveFolder), ElementsAre("a%20b", "a%20b (1)", "a%20b (1).made", "a%20b (2)"));
    EXPECT_THAT(NamesIn(saveFolder / "a%20b (1)"), IsEmpty()) << "hers";
    EXPECT_THAT(NamesIn(songFolder), ElementsAre("a%20b_Vocals_ Lead_.wav"));

    // A drive of hers on the folder that the export has just made shows its top folder as root's, which nobody else
    // may write; it lies on another drive than the save folder, so it is hers, and the next name, open to her, is not.
    std::filesystem::permissions(saveFolder.parent_path(), all);
    for (const std::string& name : NamesIn(saveFolder))
        std::filesystem::remove_all(saveFolder / name);
    const std::optional<bool> mounted = exportAsTheUser(&DriveOfRoots::MountOnNextFolder);
    if (!mounted)
        GTEST_SKIP() << "the thread cannot have mounts of its own here";
    EXPECT_EQ(mounted, false) << toPath(path);
    EXPECT_THAT(NamesIn(saveFolder), ElementsAre("a%20b")) << "hers, with the next one removed";
    EXPECT_EQ(made, 2);
}

/// NTFS mounted with the names of Windows refuses a folder named as a device, "AUX (1)" not.
TEST_F(AudioExporterTest, ASongWhoseNameTheDriveRefusesGoesIntoTheNextName) {
    request.record->file_path = "/music/AUX.flac";
    {
        const RefusedFolderNames windowsNames({"AUX"});
        ASSERT_TRUE(exporter().exportTrack(&path, &error)) << error;
    }
    EXPECT_EQ(toPath(path), saveFolder / "AUX (1)" / "AUX_Vocals_ Lead_.wav");
    EXPECT_THAT(NamesIn(saveFolder), ElementsAre("AUX (1)"));

    std::set<std::string> everyName{"AUX"};
    for (int number = 1; number <= 9999; ++number)
        everyName.insert("AUX (" + std::to_string(number) + ")");
    std::filesystem::remove_all(saveFolder / "AUX (1)");
    const RefusedFolderNames none(everyName);
    EXPECT_FALSE(exporter().exportTrack(&path, &error));
    EXPECT_EQ(error, "Failed to create the download folder.");
    EXPECT_THAT(NamesIn(saveFolder), IsEmpty());
}

/// The error of another user's opening of the file for writing, 0 when she can: asked in a child that holds the folder
/// open before it takes her identity, so that only the folder and the file decide.
int HerErrorOnWriting(const std::filesystem::path& file, uid_t her, gid_t hers) {
    const int folder = open(file.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const std::string name = file.filename().string(); // The child only makes system calls.
    const pid_t child = fork();
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(hers) != 0 || setuid(her) != 0)
            _exit(255);
        const int written = openat(folder, name.c_str(), O_WRONLY | O_CLOEXEC);
        _exit(written >= 0 ? 0 : errno);
    }
    close(folder);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

/// A default access list of the save folder or of the song's folder gives each new file in it entries of its own,
/// and a family folder gives it its group: whatever the file inherits, only the user can change what was saved.
TEST_F(AudioExporterTest, NobodyButTheUserMayChangeASavedFileWhateverItInherits) {
    constexpr uid_t kHer = 65534;
    constexpr gid_t kHerGroup = 65534; // Hers as her primary group, and shared with the user through the lists.
    using enum std::filesystem::perms;
    struct Case {
        const char* name;
        std::vector<Grant> saveFolderGrants;
        uid_t saveFolderOwner;
        std::vector<Grant> songFolderGrants;
        bool familyFolder;
    };
    constexpr auto kShared = all & ~others_write;
    const std::vector<Grant> both{{Named::kUser, geteuid()}, {Named::kUser, kHer}};
    for (const auto& [name, saveFolderGrants, saveFolderOwner, songFolderGrants, familyFolder] : {
             Case{"a-group-that-holds-her", {{Named::kGroup, kHerGroup}}, geteuid(), {}, false},
             Case{"her-save-folder-for-both-of-us", both, kHer, {}, false},
             Case{"my-song-folder-for-her", {}, geteuid(), {{Named::kUser, kHer}}, false},
             Case{"a-family-folder", {}, geteuid(), {}, true},
             Case{"my-own-group", {{Named::kGroup, getegid()}}, geteuid(), {}, false},
             Case{"me-alone", {{Named::kUser, geteuid()}}, geteuid(), {}, false},
         }) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(saveFolder);
        std::filesystem::create_directory(saveFolder);
        if (chown(saveFolder.c_str(), saveFolderOwner, familyFolder ? kHerGroup : getegid()) != 0)
            GTEST_SKIP() << "only root can make a folder of another user";
        std::filesystem::permissions(saveFolder, familyFolder ? (kShared | set_gid) : kShared);
        if (!saveFolderGrants.empty() && (!SetAccessList(saveFolder, saveFolderGrants, AccessList::kOwn) ||
                                          !SetAccessList(saveFolder, saveFolderGrants, AccessList::kDefault)))
            GTEST_SKIP() << "this file system keeps no access lists";
        if (!songFolderGrants.empty()) {
            std::filesystem::create_directory(songFolder);
            std::filesystem::permissions(songFolder, owner_all | group_read | group_exec | others_read | others_exec);
            ASSERT_TRUE(SetAccessList(songFolder, songFolderGrants, AccessList::kDefault));
        }

        const mode_t umaskBefore = umask(familyFolder ? 002 : 022);
        const bool saved = exporter().exportTrack(&path, &error);
        umask(umaskBefore);
        ASSERT_TRUE(saved) << error;
        EXPECT_EQ(toPath(path), songFolder / "a%20b_Vocals_ Lead_.wav");
        EXPECT_EQ(ReadAudio(toPath(path)).size(), stemTone(0).size());
        EXPECT_EQ(HerErrorOnWriting(toPath(path), kHer, kHerGroup), EACCES);
    }
}

/// Another user made the song's folder and swaps each draft that has a name for a link to a file of the user's.
TEST_F(AudioExporterTest, NoExportIsSavedUnderALinkOrWritesThroughOne) {
    std::filesystem::create_directories(songFolder);
    const auto victim = WriteFile(NewFolder() / "elsewhere.wav", "the user's");
    for (const bool unnamed : {true, false}) {
        const WithoutUnnamedFiles named(!unnamed);
        const DraftRival rival(songFolder, victim);
        error.clear();
        const bool saved =
            exporter().exportStems({"ruvid", "drums", "bass", "piano", "guitar", "other"}, &path, &error);
        // She has handled every draft, and left no link of her own half made, before the folder is looked at.
        const int swaps = rival.Swaps();

        EXPECT_TRUE(saved || !error.isEmpty()) << unnamed;
        EXPECT_TRUE(!unnamed || (saved && swaps == 0)) << error.toStdString();
        EXPECT_EQ(ReadFile(victim), "the user's");
        for (const std::string& name : NamesIn(songFolder)) {
            if (!name.starts_with(".sonaro-draft-")) {
                EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(songFolder / name)))
                    << name;
            }
        }
    }
}

/// Someone who can write the save folder swaps the song's folder for a link to another folder of the user's, which
/// holds files of the exports' names: every file of the export goes into the folder that it opened, and the other one
/// stays as it was.
TEST_F(AudioExporterTest, WritesEveryFileIntoTheSongFolderThatItOpenedWhenTheFolderIsSwapped) {
    const QStringList stems{"ruvid", "drums", "bass", "piano", "guitar", "other"};
    // A file that has no name is linked to its finished one, with no rename; one that grows under a name is renamed.
    for (const auto& [when, unnamed] :
         {std::pair{FolderSwap::When::kAfterARename, false}, std::pair{FolderSwap::When::kBeforeADraftsName, true}}) {
        const WithoutUnnamedFiles named(!unnamed);
        const std::filesystem::path moved = songFolder.string() + ".moved";
        std::filesystem::remove_all(songFolder);
        std::filesystem::remove_all(moved);
        ASSERT_TRUE(exporter().exportStems(stems, &path, &error)) << error;
        const std::vector<std::string> names = NamesIn(songFolder);
        ASSERT_EQ(names.size(), 6U);
        const std::filesystem::path other = NewFolder("users");
        for (const std::string& name : names) {
            std::filesystem::remove(songFolder / name);
            WriteFile(other / name, "the user's");
        }

        const FolderSwap swap(songFolder, other, when);
        EXPECT_TRUE(exporter().exportStems(stems, &path, &error)) << error;
        EXPECT_TRUE(swap.Swapped());
        EXPECT_EQ(toPath(path), moved) << "the folder that holds the files";
        EXPECT_EQ(NamesIn(moved).size(), 6U) << testing::PrintToString(NamesIn(moved));
        EXPECT_EQ(NamesIn(other), names);
        for (const std::string& name : names)
            EXPECT_EQ(ReadFile(other / name), "the user's") << name;

        std::filesystem::remove(songFolder);
        std::filesystem::remove_all(moved);
        const FolderSwap trackSwap(songFolder, other, when);
        EXPECT_TRUE(exporter().exportTrack(&path, &error)) << error;
        EXPECT_TRUE(trackSwap.Swapped());
        EXPECT_EQ(toPath(path), moved / "a%20b_Vocals_ Lead_.wav") << "the file that was written";
        EXPECT_EQ(ReadAudio(toPath(path)).size(), stemTone(0).size());
        std::filesystem::remove(songFolder);
    }
}

TEST_F(AudioExporterTest, TheMixFollowsTheVolumesAndLastsAsLongAsItsLongestStem) {
    const std::array gains{0.0f, 0.5f, 1.0f, 0.25f, 0.0f, 1.0f};
    request.volumes = {{"Vocals", 0}, {"Drums", 50}, {"Piano", 25}, {"Guitar", -5}, {"Other", 400}};
    request.sampleRate = kRate; // Whatever rate an earlier test left in the settings.
    WriteAudio("drums.wav", std::span<const float>(stemTone(1)).first(1000));

    std::vector<float> expected(2 * kRate);
    for (std::size_t stem = 0; stem < gains.size(); ++stem) {
        const auto samples = ReadAudio(toPath(*request.record.*kSixStems[stem].path));
        for (std::size_t i = 0; i < samples.size(); ++i)
            expected[i] += gains[stem] * samples[i];
    }
    ASSERT_TRUE(exporter().exportMix(&path, &error)) << error;
    EXPECT_EQ(toPath(path), songFolder / "a%20b_Mix.wav");
    EXPECT_LT(PeakError(ReadAudio(toPath(path)), expected), 1e-4f);

    for (const SixStem& stem : kSixStems)
        request.volumes[stem.volumeKey] = 0;
    EXPECT_FALSE(exporter().exportMix(&path, &error));
    EXPECT_EQ(error, "All track volumes are set to 0.");
}

TEST_F(AudioExporterTest, TheNoiseRemoverFollowsItsSource) {
    request.modelType = ModelType::NoiseRemover;
    request.record->cleaned_path = "other.wav";
    ASSERT_TRUE(transcodeAudioFile("other.wav", "song.MP3", {.sampleRate = 32000, .bitRate = 96000}, &error));
    WriteAudio("song.flac", stemTone(0, 96000), {96000, 2});

    for (const auto& [source, probed] :
         {std::pair{"song.MP3", "mp3,32000,2,96000"}, {"song.flac", "pcm_s24le,96000,2,4608000"}}) {
        request.record->file_path = source;
        ASSERT_TRUE(exporter().exportTrack(&path, &error)) << error;
        EXPECT_EQ(ffprobe(path), probed);
    }
    request.record->file_path = "moved.wav";
    EXPECT_FALSE(exporter().exportAllTracks(&path, &error));
    EXPECT_EQ(error, "No such file or directory");
}

/// The noise remover's track is made at 48 kHz, and resampled back to the song's rate it would be a frame longer than
/// the song; a stem made at 44.1 kHz and exported at 48 kHz has to come out as long as the song decodes at 48 kHz.
TEST_F(AudioExporterTest, ATrackMadeAtAnotherRateHasTheSongsLength) {
    struct Case {
        int modelType;
        int trackRate;
        int exportRate;
    };
    for (const int frames : {123457, 3 * kRate + 1, 200000}) {
        for (const char* song : {"song.wav", "song.mp3"}) {
            WriteAudio(song, SeededNoise(frames));
            request.record->file_path = song;
            for (const auto [modelType, trackRate, exportRate] :
                 {Case{ModelType::NoiseRemover, 48000, kRate}, Case{ModelType::StemSplitter, kRate, 48000}}) {
                SCOPED_TRACE(std::to_string(frames) + " frames of " + song + " at " + std::to_string(exportRate));
                request.modelType = modelType;
                request.sampleRate = modelType == ModelType::NoiseRemover ? 0 : exportRate;
                request.trackPath = toQString(WriteAudio("track.wav", ReadAudio(song, {trackRate, 2}), {trackRate, 2}));
                ASSERT_TRUE(exporter().exportTrack(&path, &error)) << error;
                EXPECT_EQ(ReadAudio(path.toStdString(), {exportRate, 2}).size(),
                          ReadAudio(song, {exportRate, 2}).size());
            }
        }
    }
}

/// The song's file may be replaced, or removed, after the separation: the track still tells how long the song was.
TEST_F(AudioExporterTest, AnExportKeepsTheLengthOfTheSongThatWasSeparated) {
    struct Case {
        const char* what;
        int modelType;
        int trackRate;
        int exportRate;
        std::optional<AudioFormat> replacement; ///< Of 60 s; none for a song that was removed.
        int tolerance = 0;
    };
    const Case cases[] = {
        {"a noise track, the song replaced", ModelType::NoiseRemover, 48000, kRate, AudioFormat{kRate, 2}},
        {"a stem, the song replaced", ModelType::StemSplitter, kRate, 48000, AudioFormat{kRate, 2}},
        {"a stem, the song replaced by one at 48 kHz", ModelType::StemSplitter, kRate, 48000, AudioFormat{48000, 2}, 2},
        {"a stem, the song removed", ModelType::StemSplitter, kRate, 48000, std::nullopt},
    };
    const std::filesystem::path song = "replaced song.wav";
    request.record->file_path = toQString(song);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto separated = SeededNoise(20 * kRate + 123);
        WriteAudio(song, separated);
        const auto expected = std::ssize(ReadAudio(song, {c.exportRate, 2}));
        request.modelType = c.modelType;
        request.sampleRate = c.modelType == ModelType::NoiseRemover ? 0 : c.exportRate;
        request.trackPath = toQString(WriteAudio("track.wav", ReadAudio(song, {c.trackRate, 2}), {c.trackRate, 2}));
        std::filesystem::remove(song);
        if (c.replacement)
            WriteAudio(song, SeededNoise(60 * c.replacement->sample_rate), *c.replacement);

        ASSERT_TRUE(exporter().exportTrack(&path, &error)) << error;
        EXPECT_NEAR(std::ssize(ReadAudio(path.toStdString(), {c.exportRate, 2})), expected, 2 * c.tolerance);
    }
}

/// The stems of a song at 48 kHz are made at 44.1 kHz, and resampled back they would be a frame longer or shorter than
/// the song: the mix has the song's length, to the frame.
TEST_F(AudioExporterTest, AMixAtAnotherRateThanItsStemsHasTheSongsLength) {
    const std::filesystem::path song = "mixed song.wav";
    request.record->file_path = toQString(song);
    request.volumes = {{"Vocals", 50}};
    for (const int frames : {132301, 123457}) {
        WriteAudio(song, SeededNoise(frames), {48000, 2});
        for (std::size_t i = 0; i < kSixStems.size(); ++i) {
            *request.record.*kSixStems[i].path =
                toQString(WriteAudio(kSixStems[i].key + std::string(".wav"), ReadAudio(song, {kRate, 2})));
        }
        for (const int rate : {48000, 96000}) {
            request.sampleRate = rate;
            ASSERT_TRUE(exporter().exportMix(&path, &error)) << error;
            EXPECT_EQ(ReadAudio(path.toStdString(), {rate, 2}).size(), ReadAudio(song, {rate, 2}).size())
                << frames << " frames at " << rate;
        }
    }
}

/// Given a length, which differs from the track's by a block at most where it is shorter, the file is cut to it, or
/// silence follows it up to there.
TEST(Transcoder, CutsOrPadsAFileToTheLengthThatItIsGiven) {
    const auto track = SeededNoise(50'000);
    WriteAudio("track.wav", track);
    for (const qint64 frames : {49'900, 50'000, 70'000}) {
        std::promise<qint64> length;
        length.set_value(frames);
        const AudioExportOptions options{.sampleRate = kRate, .bitDepth = 24, .frames = length.get_future().share()};
        QString error;
        const QString target = QString("out %1.wav").arg(frames);
        ASSERT_TRUE(transcodeAudioFile("track.wav", target, options, &error)) << error;
        const auto written = ReadAudio(target.toStdString());
        ASSERT_EQ(std::ssize(written), 2 * frames);
        const std::size_t kept = std::min<std::size_t>(written.size(), track.size());
        EXPECT_LT(PeakError(std::span(written).first(kept), std::span(track).first(kept)), 1e-4f) << frames;
        EXPECT_TRUE(std::all_of(written.begin() + static_cast<std::ptrdiff_t>(kept), written.end(), [](float sample) {
            return sample == 0;
        })) << frames;
    }
}

TEST_F(AudioExporterTest, AFailureSaysWhyAndLeavesNoPartialFile) {
    Config::instance();
    {
        const FileSizeLimit fullDisk(100'000);
        EXPECT_FALSE(exporter().exportAllTracks(&path, &error));
    }
    EXPECT_EQ(error, "File too large");
    EXPECT_THAT(NamesIn(songFolder), IsEmpty());

    WriteFile("drums.wav", "not audio");
    EXPECT_FALSE(exporter().exportAllTracks(&path, &error));
    EXPECT_EQ(NamesIn(songFolder).size(), 1);

    request.saveFolder = toQString(WriteFile("a file", ""));
    EXPECT_FALSE(exporter().exportTrack(&path, &error));
    EXPECT_EQ(error, "Failed to create the download folder.");
    EXPECT_EQ(path, "");
}

} // namespace
