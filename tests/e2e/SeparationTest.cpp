/*
 * Takes songs through whole separations in the running program, including failure, retry, restart
 * and deletion. The tests work the table through the screen, read a row's state from the data of
 * its status cell, and check results on disk through the stored record or the folder at
 * sdkOutputRoot(). Two of them plant an unusable model before the start, so that the job itself
 * fails and the download has to be offered again. Jobs run on in the background, so each state is
 * awaited before the step that relies on it.
 */
#include "e2e/UserTest.h"
#include "platform/Deployment.h"
#include "platform/Folders.h"
#include "services/ZipWriter.h"
#include "support/AudioFiles.h"
#include "support/Files.h"
#include "support/Processes.h"
#include "support/Qt.h"
#include "tasks/ModelInstallStore.h"
#include "tasks/ModelType.h"
#include "tasks/OutputFolders.h"

namespace test {
namespace {

using Separation = UserTest;

// Long enough to catch a job at work: one test must see its progress, another must find its worker
// process.
constexpr int kLongSongSeconds = 120;

TEST_F(Separation, ASongGoesFromTheFileDialogToAFinishedRowThatOutlivesARestart) {
    Program& sonaro = startSonaro();
    addSongs({writeSong("song.wav", kLongSongSeconds)});
    startMode(ModelType::RuvidRemover);
    // Progress above zero places the next check in the middle of the job.
    ASSERT_TRUE(waitUntil([&] { return statusData(0, kProgressRole) > 0; }));
    EXPECT_EQ(statusData(0, kStatusRole), TaskProcessing);
    ASSERT_TRUE(rowBecomes(0, TaskDone));
    EXPECT_EQ(screen.await(cell(0, DurationColumn)).text, "02:00");
    quitSonaro();
    ASSERT_EQ(sonaro.exitCodeWithin(), 0);

    const AudioDealInfo record = storedRecord("song.wav");
    // 2 channels x 44100 x 120 s = 10584000 samples for each stem.
    for (const QString& stem : {record.ruvid_path, record.instrumental_path})
        EXPECT_EQ(ReadAudio(toPath(stem)).size(), 2U * 44100 * kLongSongSeconds) << stem;

    startSonaro();
    EXPECT_EQ(statusData(0, kStatusRole), TaskDone);
    EXPECT_EQ(screen.await(cell(0, TitleColumn)).text, "song.wav");
}

TEST_F(Separation, KillingTheProgramEndsTheWorkerAndLeavesARowToRetry) {
    Program& sonaro = startSonaro();
    addSongs({writeSong("song.wav", kLongSongSeconds)});
    startMode(ModelType::RuvidRemover);
    int worker = 0;
    ASSERT_TRUE(
        waitUntil([&] { return (worker = FindChildProcess(static_cast<int>(sonaro.processId()), "quarnel")); }));
    // SIGKILL leaves the program no chance to stop the worker or tidy up itself.
    sonaro.kill();
    ASSERT_TRUE(sonaro.endsWithin());
    ASSERT_TRUE(waitUntil([&] { return !RunningProcess(worker); }));

    startSonaro();
    EXPECT_EQ(statusData(0, kStatusRole), TaskFailed);
    // By the time the row is shown, nothing of the killed job's output may be left.
    EXPECT_TRUE(NamesIn(toPath(sdkOutputRoot())).empty());
    screen.click(cell(0, StatusColumn));
    EXPECT_TRUE(rowBecomes(0, TaskDone));
}

TEST_F(Separation, APackageWhoseModelCannotBeLoadedIsOfferedForDownloadAgain) {
    const std::filesystem::path package = toPath(resolveModelPath(ModelType::NoiseRemover));
    // The planted files make the package pass for installed, so startMode() skips the download and
    // the job meets the bad bytes.
    WriteFile(package / "model.onnx", "These are not the bytes of a model.");
    WriteFile(package / ".model_install_complete_cpu", "");
    startSonaro();
    addSongs({writeSong("song.wav", 1)});
    startMode(ModelType::NoiseRemover);
    ASSERT_TRUE(rowBecomes(0, TaskFailed));

    addSongs({writeSong("other.wav", 1)});
    // Done step by step instead of with startMode(), which would accept a package that still
    // counts as installed. Here the click throws if the download is not offered.
    chooseMode(ModelType::NoiseRemover);
    screen.click({"model_download_required", "tryBtn"});
    ASSERT_TRUE(waitUntil([] { return isModelTypeInstalled(ModelType::NoiseRemover); }));
    screen.click({"ModelSelectWd", "startBtn"});
    EXPECT_TRUE(rowBecomes(0, TaskDone));
}

/// The package that is downloaded in place of a model that a job found unusable replaces all of it, so that the next
/// job finds one model: the package's own, whatever its name.
TEST_F(Separation, APackageReplacesTheWholeModelThatAJobFoundUnusable) {
    const std::filesystem::path package = toPath(resolveModelPath(ModelType::StemSplitter));
    WriteFile(package / "model.onnx", "These are not the bytes of a model.");
    WriteFile(package / ".model_install_complete_cpu", "");
    const auto archive = platform::DeploymentFile().parent_path() / "packages/cpu/stem-splitter.zip";
    std::filesystem::create_directories(archive.parent_path());
    const auto starter = platform::ExecutableFolder().parent_path() / "models/stem-splitter/model.onnx";
    // The archive holds a working model under another name, so a leftover model.onnx would show up
    // as an extra file.
    services::WriteZip(archive, {{"stems.onnx", ReadFile(starter)}});
    startSonaro();
    addSongs({writeSong("song.wav", 1)});
    startMode(ModelType::StemSplitter);
    ASSERT_TRUE(rowBecomes(0, TaskFailed));
    EXPECT_FALSE(isModelTypeInstalled(ModelType::StemSplitter));

    addSongs({writeSong("other.wav", 1)});
    chooseMode(ModelType::StemSplitter);
    screen.click({"model_download_required", "tryBtn"});
    // The folder counts as installed a moment before its marker is written.
    ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(package / ".model_install_complete_cpu"); }));
    EXPECT_EQ(NamesIn(package), (std::vector<std::string>{".model_install_complete_cpu", "stems.onnx"}));
    screen.click({"ModelSelectWd", "startBtn"});
    EXPECT_TRUE(rowBecomes(0, TaskDone));
}

TEST_F(Separation, DeletingEveryRowFreesTheDiskAndBringsBackTheHomePage) {
    startSonaro();
    const QString song = writeSong("song.flac", 1);
    ASSERT_NO_FATAL_FAILURE(separate(song, ModelType::NoiseRemover));
    // The same song in a second mode makes a second row with an output folder of its own, hence
    // two names.
    ASSERT_NO_FATAL_FAILURE(separate(song, ModelType::PianoRemover));
    EXPECT_EQ(NamesIn(toPath(sdkOutputRoot())).size(), 2U);

    // Aims 16 pixels right of the cell's centre, because a path reaches no further than the cell.
    screen.click(cell(1, ActionColumn), {16, 0});
    screen.click({"deleteAction"});
    // The new count shows that the first deletion is through before the remaining row is clicked.
    screen.await({"1 songs"});
    screen.rightClick(cell(0, TitleColumn));
    screen.click({"deleteAction"});
    screen.await({"GuidSonaroWd"});
    EXPECT_TRUE(NamesIn(toPath(sdkOutputRoot())).empty());
}

} // namespace
} // namespace test
