// SIGKILL at a random moment of each kind of work. Every run draws another moment and prints its seed:
//
//     build/bin/e2e_tests --gtest_filter='Kill.*' --gtest_random_seed=<seed>

#include "e2e/UserTest.h"
#include "models/downloader/ZipArchive.h"
#include "services/ZipWriter.h"
#include "support/AudioFiles.h"
#include "support/Files.h"
#include "support/Processes.h"
#include "support/Qt.h"
#include "tasks/ModelInstallStore.h"
#include "tasks/ModelTypeInfo.h"
#include "tasks/OutputFolders.h"

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <map>
#include <random>
#include <thread>

namespace fs = std::filesystem;

namespace test {
namespace {

using namespace ModelType;
using namespace std::chrono;
using testing::IsEmpty;

constexpr int kSongSeconds = 8;
// Both channels counted: 2 * 44100 * 8 = 705600.
constexpr std::size_t kSongSamples = 2U * 44100 * kSongSeconds;

// Rounds up, so that work of 0.2 ms counts as 1 ms and not as none.
milliseconds timeOf(const std::function<void()>& work) {
    const auto start = steady_clock::now();
    work();
    return ceil<milliseconds>(steady_clock::now() - start);
}

// Compares the end of the whole path and takes folders as well as files. The folder must exist, or
// the iterator throws.
std::vector<fs::path> filesBelow(const fs::path& folder, const std::string& ending) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().string().ends_with(ending))
            files.push_back(entry.path());
    }
    return files;
}

/// Begins with a running program that has one finished song, in the top row.
class Kill : public UserTest {
protected:
    void SetUp() override {
        std::cout << "--gtest_random_seed=" << m_seed << std::endl;
        ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0); // Orphaned workers become children of this process.
        m_sonaro = &startSonaro();
        addSongs({writeSong("finished.wav", kSongSeconds)});
        startMode(RuvidRemover);
        // The measured time sets the range for the kill during a separation, so it has to come
        // from a run that nothing disturbed.
        separationTime = timeOf([&] { ASSERT_TRUE(rowBecomes(0, TaskDone)); });
        // Taken before any kill: restart() compares the record and the bytes with these to show
        // that finished work is untouched.
        m_finished = storedRecord("finished.wav");
        m_finishedBytes = resultBytes();
    }

    /// At any moment of work that takes about that long, or shortly after it.
    void killWithin(milliseconds time) {
        // For 500 ms a share of 0.9 kills after 450 ms, and the largest shares wait up to 600 ms,
        // when the work may be over.
        const double share = std::uniform_real_distribution(0.0, 1.2)(m_random);
        letPass(round<milliseconds>(time * share));
        std::cout << "Killed at " << share << " of " << time.count() << " ms" << std::endl;
        m_sonaro->kill();
        // The next start must not meet the old program or its workers, which could still write to
        // the same folders.
        ASSERT_TRUE(m_sonaro->endsWithin());
        // A worker bears the program's name for its first instant.
        ASSERT_TRUE(
            waitUntil([] { return !FindChildProcess(getpid(), "Sonaro") && !FindChildProcess(getpid(), "quarnel"); }));
    }

    /// Returns the number of rows; the finished song is the last.
    int restart() {
        m_sonaro = &startSonaro();
        screen.await(cell(0, TitleColumn));
        // Row 0 has been awaited above, so the table is there and the count can stop at the first
        // row that is missing.
        int rows = 1;
        while (screen.find(cell(rows, TitleColumn)))
            ++rows;
        EXPECT_EQ(screen.await(cell(rows - 1, TitleColumn)).text, "finished.wav");
        EXPECT_EQ(statusData(rows - 1, kStatusRole), TaskDone);
        EXPECT_EQ(storedRecord("finished.wav"), m_finished);
        EXPECT_TRUE(resultBytes() == m_finishedBytes);
        // Work folders that the kill left behind must be gone by the time the rows are shown.
        EXPECT_THAT(filesBelow(toPath(sdkOutputRoot()), ".sdk_incomplete"), IsEmpty());
        return rows;
    }

    /// A row that is done must have whole results at once, any other after Retry.
    void finishRow(int row) {
        if (statusData(row, kStatusRole) != TaskDone) {
            // After a restart a row may not claim to be waiting or running, as nothing works on it
            // any more.
            ASSERT_EQ(statusData(row, kStatusRole), TaskFailed);
            screen.click(cell(row, StatusColumn));
            ASSERT_TRUE(rowBecomes(row, TaskDone));
        }
        // The songs all sound alike, so the finished song's tracks are the measure. Decoded
        // samples are compared, not file bytes.
        const AudioDealInfo record = storedRecord(screen.await(cell(row, TitleColumn)).text);
        for (const auto track : {&AudioDealInfo::ruvid_path, &AudioDealInfo::instrumental_path})
            EXPECT_TRUE(ReadAudio(toPath(record.*track)) == ReadAudio(toPath(m_finished.*track))) << record.*track;
    }

    /// Each sounds like the finished one.
    static QStringList writeSongs(int count) {
        QStringList songs;
        while (songs.size() < count)
            songs << writeSong(QString("song%1.wav").arg(songs.size()), kSongSeconds);
        return songs;
    }

    milliseconds separationTime{};

private:
    std::string resultBytes() const {
        // Both files in one string: a change in either of them shows.
        return ReadFile(toPath(m_finished.ruvid_path)) + ReadFile(toPath(m_finished.instrumental_path));
    }

    const int m_seed = testing::UnitTest::GetInstance()->random_seed();
    // Must stay below m_seed, from which it is initialised.
    std::mt19937 m_random{static_cast<unsigned>(m_seed)};
    Program* m_sonaro = nullptr;
    AudioDealInfo m_finished;
    std::string m_finishedBytes;
};

TEST_F(Kill, DuringAnImportLeavesNoRowAndTheSongsCanBeAddedAgain) {
    const QStringList songs = writeSongs(8);
    addSongs(songs);
    // A first import, left without choosing a mode, measures how long the songs take to load. It
    // adds no row, so the finished song is still alone in the table.
    const milliseconds importTime = timeOf([&] { screen.await({"ModelSelectWd"}); });
    screen.click({"ModelSelectWd", "closeBtn"});
    screen.awaitGone({"ModelSelectWd"});

    addSongs(songs);
    ASSERT_NO_FATAL_FAILURE(killWithin(importTime));
    // One row is the finished song: an import that was cut short leaves nothing in the table.
    EXPECT_EQ(restart(), 1);
    ASSERT_NO_FATAL_FAILURE(separate(songs.last(), RuvidRemover));
    finishRow(0);
}

TEST_F(Kill, DuringADownloadInstallsNoHalfModelAndTheDownloadGoesOn) {
    const std::string package = "/model/packages/cpu/noise-remover.zip";
    const fs::path folder = toPath(installedModelPath(NoiseRemover));
    // The real model, because the song is separated with it at the end.
    const std::string model = ReadFile(toPath(sonaroPath()).parent_path() / "../models/noise-remover/model.onnx");
    // The starter package alone is so small that it waits in the write buffer until it is whole.
    const fs::path archive = NewFolder() / "package.zip";
    services::WriteZip(archive, {{"model.onnx", model}, {"ballast", SeededBytes(1 << 20)}});
    // 1 MiB of ballast at 2 MiB per second takes about half a second, which is the time given to
    // killWithin below.
    services.server().Script(package, {.reply = services::Reply::File(archive), .bytes_per_second = 2 << 20});

    const QString song = writeSong("song.wav", 1);
    addSongs({song});
    chooseMode(NoiseRemover);
    screen.click({"model_download_required", "tryBtn"});
    // Without this wait the kill could come before the download has begun.
    ASSERT_TRUE(waitUntil([&] { return !services.server().Requests(package).empty(); }));
    ASSERT_NO_FATAL_FAILURE(killWithin(500ms));
    // A late kill may find the model installed already; then it has to be whole.
    if (isModelTypeInstalled(NoiseRemover)) {
        EXPECT_TRUE(ReadFile(folder / "model.onnx") == model);
    }
    const std::vector<fs::path> parts = filesBelow(toPath(modelsRootDir()), ".part");
    // Zero when there is no partial file: the kill came before the first write or after the
    // download was complete.
    const std::uintmax_t received = parts.empty() ? 0 : file_size(parts.front());
    std::cout << received << " bytes had arrived" << std::endl;
    // Marks where the requests of the first run end, so that the loop below judges only those made
    // after the restart.
    const auto earlierRequests = services.server().Requests(package).size();

    EXPECT_EQ(restart(), 1);
    ASSERT_NO_FATAL_FAILURE(separate(song, NoiseRemover));
    EXPECT_TRUE(ReadFile(folder / "model.onnx") == model);
    const std::vector<services::Request> requests = services.server().Requests(package);
    for (const services::Request& request : std::span(requests).subspan(earlierRequests)) {
        const std::string range = request.Header("range");
        // With nothing received there is nothing to resume. Otherwise, after 300000 bytes, a GET
        // must ask for "bytes=300000-"; the request for the single first byte is let through.
        if (received > 0 && request.method == "GET" && range != "bytes=0-0") {
            EXPECT_THAT(range, testing::StartsWith("bytes=" + std::to_string(received) + '-'));
        }
    }
}

/// What the folder holds besides the records of the program's own, which the unpacking keeps.
std::map<std::string, std::string> packageFiles(const fs::path& folder) {
    std::map<std::string, std::string> tree = Tree(folder);
    std::erase_if(tree, [](const auto& entry) { return entry.first.starts_with(".model_install_"); });
    return tree;
}

TEST_F(Kill, DuringAnUnpackingLeavesTheOldModelOrTheNewAndNoResumeState) {
    const std::string package = "/model/packages/cpu/noise-remover.zip";
    const fs::path folder = toPath(installedModelPath(NoiseRemover));
    const std::string model = ReadFile(toPath(sonaroPath()).parent_path() / "../models/noise-remover/model.onnx");
    // Together with the old files written below, this covers each kind of change: a file that
    // stays the same, files that are new, one that disappears and many whose content differs. A
    // mixture of both installs therefore equals neither.
    std::vector<services::ZipEntry> entries{{"model.onnx", model}, {"extra.bin", "new"}, {"newdir/x.bin", "new"}};
    WriteFile(folder / "model.onnx", model);
    WriteFile(folder / "readme.txt", "of the old install only");
    // Many small files stretch the unpacking, so that a kill can fall into the middle of it.
    for (int index = 0; index < 400; ++index) {
        const std::string name = "weights/w" + std::to_string(index) + ".bin";
        WriteFile(folder / name, "v1 " + name);
        entries.push_back({name, "v2 " + name});
    }
    // The files stay in place and are recorded next as the old state, while the program is to
    // offer the download again.
    withdrawModelInstall(toQString(folder));
    const auto old_files = packageFiles(folder);
    const fs::path archive = NewFolder() / "package.zip";
    services::WriteZip(archive, entries);
    services.server().Script(package, {.reply = services::Reply::File(archive)});

    // Unpacks the same archive in this process, for the time it takes and for the files a complete
    // install must have.
    const fs::path fresh = NewFolder() / "noise-remover";
    std::string error;
    const milliseconds unpackTime =
        timeOf([&] { ASSERT_TRUE(curl_downloader::extractZipArchive(archive, fresh, error)); });
    const auto new_files = packageFiles(fresh);

    const QString song = writeSong("song.wav", 1);
    addSongs({song});
    chooseMode(NoiseRemover);
    screen.click({"model_download_required", "tryBtn"});
    // The unpacking lasts some tens of milliseconds: its folder is looked for far more often than waitUntil would.
    const auto unpacking = [&] {
        // The last two names also catch an unpacking that is past its temporary folder or already
        // finished.
        return std::ranges::any_of(NamesIn(folder), [](const std::string& name) {
            return name.starts_with(".sonaro-unpack-") || name == "extra.bin" || name == ".model_install_complete_cpu";
        });
    };
    // Gives up after 60 seconds; the assertion below then fails the test.
    for (const auto deadline = steady_clock::now() + 60s; !unpacking() && steady_clock::now() < deadline;)
        std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(unpacking());
    // The program unpacks faster than this process did: most kills within the whole of that time came after it.
    ASSERT_NO_FATAL_FAILURE(killWithin(unpackTime / 4));

    EXPECT_EQ(restart(), 1);
    addSongs({song});
    screen.await({"ModelSelectWd"}); // Which takes back what the killed unpacking had done.
    auto files = packageFiles(folder);
    // erase() returns the number of removed entries, so this notes whether the archive was there
    // and also keeps it out of the comparison.
    const bool archiveLeft = files.erase("noise-remover.zip") == 1;
    const bool old = files == old_files;
    std::cout << (old ? "The old files" : "The new files") << (archiveLeft ? " and the archive" : "") << " were left"
              << std::endl;
    if (!old) {
        EXPECT_EQ(files, new_files);
    }
    startMode(NoiseRemover);
    EXPECT_TRUE(rowBecomes(0, TaskDone));
    // Whichever state was left, using the mode must end with exactly the new files, without the
    // archive or the old readme.
    EXPECT_EQ(packageFiles(folder), new_files);
}

TEST_F(Kill, DuringASeparationLeavesWholeResultsOrRowsToRetry) {
    addSongs(writeSongs(2));
    startMode(RuvidRemover);
    // Index 2 is the finished song, pushed down by both new ones: the two rows exist before the
    // kill.
    screen.await(cell(2, TitleColumn));
    // Twice the time of one song, so that the kill can hit either of the two.
    ASSERT_NO_FATAL_FAILURE(killWithin(2 * separationTime));
    // Fatal, because finishRow() would otherwise work on the wrong rows.
    ASSERT_EQ(restart(), 3);
    for (const int row : {0, 1})
        ASSERT_NO_FATAL_FAILURE(finishRow(row));
}

TEST_F(Kill, DuringAnExportLeavesNoHalfFileUnderItsNameAndTheNextExportWorks) {
    const auto checkExportedFiles = [&] {
        // A file that bears its final name must hold all its samples, whenever the kill came.
        for (const fs::path& file : filesBelow(saveFolder, ".mp3"))
            EXPECT_EQ(ReadAudio(file).size(), kSongSamples) << file;
    };
    screen.click(cell(0, TitleColumn));
    exportAllTracks();
    const milliseconds exportTime = timeOf([&] { awaitExport("finished/finished_Instrumental.mp3"); });
    // Lets the second export use the same names as the first, so that files found after the kill
    // are its own.
    fs::remove_all(saveFolder / "finished");

    exportAllTracks();
    ASSERT_NO_FATAL_FAILURE(killWithin(exportTime));
    checkExportedFiles();
    const std::size_t earlierFiles = filesBelow(saveFolder, ".mp3").size();

    EXPECT_EQ(restart(), 1);
    screen.click(cell(0, TitleColumn));
    exportAllTracks();
    // With both files there, the new ones get a number. With one or none, the instrumental's plain
    // name is still free.
    ASSERT_NO_FATAL_FAILURE(awaitExport(earlierFiles == 2 ? "finished/finished_Instrumental (1).mp3"
                                                          : "finished/finished_Instrumental.mp3"));
    // Two more than before, for example 3 after a kill that left one. A leftover under a temporary
    // name would make the count too high.
    EXPECT_EQ(NamesIn(saveFolder / "finished").size(), earlierFiles + 2);
    checkExportedFiles();
}

} // namespace
} // namespace test
