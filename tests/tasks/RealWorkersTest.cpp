/*
 * Takes songs through the real worker processes, from an installed model to the result files.
 * installStarterModel puts a model where the runner looks for it, addSong stores a record, and the
 * runner starts a worker for that record's id and reports by signal. RealWorkers applies the
 * reported outputs to the record and checks the files; BrokenPackage checks which failures cost a
 * package its installed state.
 */
#include "platform/Environment.h"
#include "platform/Folders.h"
#include "support/AudioFiles.h"
#include "support/Files.h"
#include "support/PrivateHome.h"
#include "support/Qt.h"
#include "support/Signals.h"
#include "tasks/ModelInstallStore.h"
#include "tasks/ModelTypeInfo.h"
#include "tasks/ResultFiles.h"
#include "tasks/RuvidSeparationSdkRunner.h"
#include "tasks/SonaroDatabase.h"
#include "tasks/client/Log.h"
#include "worker/EncryptedModelContainer.h"

#include <QFileInfo>
#include <QSignalSpy>

#include <gmock/gmock.h>

namespace fs = std::filesystem;
using namespace testing;

namespace {

using Runner = RuvidSeparationSdkRunner;

constexpr int kSongFrames = 44100;
// The quote, the space, the %2 that QString::arg would take for a placeholder and the non-ASCII
// letter must all reach the result names unchanged. Defined before kPackages, which uses it during
// its own initialization.
const QString kSongName = "it's %2 歌_no_echo_reverb";

// The names are without extension and in the order of the mode's stems in the catalogue.
struct Package {
    int modelType;
    QStringList resultNames;

    // GoogleTest finds this by argument-dependent lookup and prints the mode's id for a failing
    // parameter instead of its raw bytes.
    friend void PrintTo(const Package& package, std::ostream* out) { *out << modelTypeId(package.modelType); }
};

const Package kPackages[]{
    {ModelType::RuvidRemover, {"vocals", "instrumental"}},
    {ModelType::BassRemover, {"bass", "bass_other5_mix"}},
    {ModelType::LeadBackSplitter, {"vocals", "instrumental"}},
    {ModelType::NoiseRemover, {"cleaned"}},
    {ModelType::EchoReverbRemover, {"out_noreverb_" + kSongName, "out_reverb_" + kSongName}},
};

/// In the form in which it is delivered: encrypted when it is for the graphics worker.
void installStarterModel(int modelType, bool encrypted) {
    const fs::path models = platform::ExecutableFolder().parent_path() / "models";
    const std::string model = test::ReadFile(models / test::toPath(modelNameForType(modelType)) / "model.onnx");
    const fs::path folder = test::toPath(resolveModelPath(modelType));
    if (encrypted) {
        // The deployment file must name the same key that seals the container on the next line, or
        // the worker could not open the model.
        test::WriteFile(platform::EnvironmentValue("SONARO_DEPLOYMENT"), R"({"modelKey": "a key"})");
        test::WriteFile(folder / "model.dat", zqm::EncryptedModelContainer::Seal(model, "a key"));
    } else {
        test::WriteFile(folder / "model.onnx", model);
    }
}

AudioDealInfo* addSong() {
    const fs::path file = test::NewFolder() / test::toPath(kSongName + ".flac");
    auto* record =
        new AudioDealInfo{.file_path = test::toQString(test::WriteAudio(file, test::SeededNoise(kSongFrames)))};
    // Tasks are started by the record's id alone, so the record has to be stored and cached before
    // a test uses it.
    SonaroDatabase::instance()->initSchema();
    SonaroDatabase::instance()->upsertRecord(record);
    SonaroDatabase::instance()->cacheRecord(record);
    return record;
}

/// The parameter is a package and whether the machine has a graphics adapter.
struct RealWorkers : TestWithParam<std::tuple<Package, bool>> {
    RealWorkers() {
        // The log is where the test learns which worker was started. Taking the whole message as a
        // path leaves what follows its last slash, so this relies on the message ending in the
        // worker's path.
        zqm::sdk::SetLogSink([this](const zqm::sdk::LogRecord& line) {
            if (line.message.starts_with("LaunchWorkerProcess begin."))
                launchedWorker = fs::path(line.message).filename();
        });
    }

    // The sink holds a pointer to this fixture and must be gone before the fixture is.
    ~RealWorkers() override { zqm::sdk::SetLogSink({}); }

    std::string launchedWorker;
};

TEST_P(RealWorkers, TakeASongToItsResultFiles) {
    const auto& [package, hasAdapter] = GetParam();
    const int mode = package.modelType;
    // Noise removal stays on the processor's worker even with an adapter, so its model is
    // installed unencrypted.
    const bool onGraphics = hasAdapter && mode != ModelType::NoiseRemover;
    // Set before the runner is constructed and kept until after its end, so that the whole task
    // sees the same machine.
    const test::ScopedEnvironment machine("SONARO_GRAPHICS_ADAPTERS", hasAdapter ? "Adapter:8192" : "");
    installStarterModel(mode, onGraphics);
    AudioDealInfo* record = addSong();

    Runner runner;
    // Both spies are connected before the start, so not even an early signal is missed.
    const QSignalSpy completed(&runner, &Runner::sTaskCompleted);
    const QSignalSpy failed(&runner, &Runner::sTaskFailed);
    QString error;
    ASSERT_TRUE(runner.startTask(record->id, mode, &error)) << error;
    ASSERT_TRUE(test::waitUntil([&] { return !runner.isAudioRunning(record->id); }, std::chrono::minutes(4)));
    // When there was no failure, value() yields empty defaults, so the message can be built
    // without a check.
    ASSERT_EQ(completed.size(), 1) << failed.value(0).value(4).toString();
    EXPECT_EQ(launchedWorker, onGraphics ? "brisvane" : "quarnel");

    ASSERT_TRUE(applyOutputs(record, mode, completed.first().last().toString()));
    QStringList names;
    for (const ModelStemInfo& stem : modelTypeInfo(mode).stems) {
        const QString path = record->*stem.recordPathField;
        names << QFileInfo(path).completeBaseName();
        // The samples of both channels are counted together: 88200 samples are 44100 frames, and a
        // result may be off by two.
        EXPECT_NEAR(test::ReadAudio(test::toPath(path), {44100, 2}).size() / 2.0, kSongFrames, 2) << path;
    }
    EXPECT_EQ(names, package.resultNames);
    // A mode that runs the six-stem model must also leave every file of the splitter in the
    // record, and the other modes must not.
    EXPECT_EQ(hasAllOutputFiles(*record, ModelType::StemSplitter), usesSixStemModel(mode));
}

// Five packages, each with and without an adapter, make ten tests. The suffix keeps the two names
// of a package apart, as GoogleTest demands unique names.
INSTANTIATE_TEST_SUITE_P(EveryPackage, RealWorkers, Combine(ValuesIn(kPackages), Bool()), [](const auto& info) {
    const QString mode = modelTypeId(std::get<Package>(info.param).modelType);
    return mode.toStdString() + (std::get<bool>(info.param) ? "_WithAdapter" : "");
});

} // namespace

namespace {

struct BrokenPackage : Test {
    BrokenPackage() { markModelInstallComplete(resolveModelPath(kMode)); }

    /// Runs one task through the real worker: the message of its failure, or "" when it did not fail.
    std::string failureOf(const AudioDealInfo& record) {
        // A new spy for each call sees only the failure of this task, not those of earlier rounds.
        const QSignalSpy failed(&runner, &Runner::sTaskFailed);
        QString error;
        EXPECT_TRUE(runner.startTask(record.id, kMode, &error)) << error;
        EXPECT_TRUE(test::waitUntil([&] { return !runner.isAudioRunning(record.id); }, std::chrono::minutes(1)));
        return failed.isEmpty() ? "" : failed.first().value(4).toString().toStdString();
    }

    static constexpr int kMode = ModelType::NoiseRemover;
    Runner runner;
    const fs::path modelFile = test::toPath(resolveModelPath(kMode)) / "model.onnx";
};

TEST_F(BrokenPackage, IsOfferedForDownloadAgainOnceItsModelFailedToLoad) {
    installStarterModel(kMode, false);
    const std::string model = test::ReadFile(modelFile);
    // Half a model, an empty file and 40,000 bytes of noise: cut short, missing and never a model
    // at all.
    for (const std::string& broken : {model.substr(0, model.size() / 2), std::string(), test::SeededBytes(40'000)}) {
        test::WriteFile(modelFile, broken);
        // The failure in the round before withdrew the package, so each round has to mark it
        // installed again.
        markModelInstallComplete(resolveModelPath(kMode));
        ASSERT_TRUE(isModelTypeInstalled(kMode));
        EXPECT_THAT(failureOf(*addSong()), Not(IsEmpty()));
        EXPECT_FALSE(isModelTypeInstalled(kMode)) << broken.size() << " bytes";
        EXPECT_EQ(test::ReadFile(modelFile), broken) << "the files stay";
    }
}

TEST_F(BrokenPackage, StaysInstalledWhenTheSongIsWhatFailed) {
    installStarterModel(kMode, false);
    AudioDealInfo* record = addSong();
    // Overwritten only after the record was made: the path stays valid, and just the content is no
    // audio.
    test::WriteFile(test::toPath(record->file_path), "These are not the bytes of a song.");
    EXPECT_THAT(failureOf(*record), HasSubstr("input audio"));
    // A bad song says nothing about the model, so the package must not be offered for download
    // again.
    EXPECT_TRUE(isModelTypeInstalled(kMode));
}

} // namespace
