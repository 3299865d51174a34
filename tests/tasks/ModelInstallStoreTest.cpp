/*
 * Checks against real files how the install store judges, marks, withdraws and flattens model
 * packages, and how it sizes and places its folders. Whether a package counts as installed depends
 * on its markers, its model files and the device, so the tests that ask this first choose a device
 * through useDevice.
 */
#include "tasks/ModelInstallStore.h"

#include "support/Files.h"
#include "support/PrivateHome.h"
#include "support/Qt.h"
#include "tasks/ModelType.h"
#include "tasks/OutputFolders.h"
#include "tasks/RuvidSeparationSdkRunner.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;
using namespace testing;

namespace {

// The runner is constructed while the variable is set, and the tests rely on the device it picks
// after both are gone. An empty list of adapters stands for a machine that has only its processor.
void useDevice(const std::string& device) {
    const test::ScopedEnvironment machine("SONARO_GRAPHICS_ADAPTERS", device == "dml" ? "A:8192" : "");
    const RuvidSeparationSdkRunner runner;
}

TEST(InstallStore, MarkersDecideAndOtherwiseTheKindOfFileThatTheDeviceNeeds) {
    // The files are relative to the package folder. A folder named like a model is no model, but a
    // model file counts at any depth and in any letter case. The incomplete marker outweighs the
    // complete one. On dml neither the cpu marker nor an .onnx file counts, except for the noise
    // remover, which needs .onnx there too.
    const struct {
        const char *device, *package;
        std::vector<const char*> files;
        bool installed;
    } cases[]{
        {"cpu", "stem-splitter", {"notes.txt", "folder.onnx/x"}, false},
        {"cpu", "stem-splitter", {"deep/er/.model.XML"}, true},
        {"cpu", "stem-splitter", {"model.dat"}, false},
        {"cpu", "stem-splitter", {".model_install_complete_cpu"}, true},
        {"cpu", "stem-splitter", {".model_install_complete_cpu", ".model_install_incomplete", "m.onnx"}, false},
        {"dml", "stem-splitter", {".model_install_complete_cpu", "model.onnx"}, false},
        {"dml", "stem-splitter", {"model.dat"}, true},
        {"dml", "Noise-Remover", {"sub/model.onnx"}, true},
        // What the program keeps beside a package holds none of its models.
        {"cpu",
         "stem-splitter",
         {".sonaro-unpack-0123456789abcdef/1/model.onnx", ".tmp_1f/m.onnx", ".flattening/m.onnx", "stem-splitter.zip"},
         false},
        {"cpu", "stem-splitter", {".sonaro-unpack-0123456789abcdef/1/model.onnx", "sonaro-unpack/model.onnx"}, true},
    };
    for (const auto& [device, package, files, installed] : cases) {
        useDevice(device);
        // A new parent folder for each case keeps the files of one case from deciding the next.
        const fs::path folder = test::NewFolder() / package;
        for (const char* file : files)
            test::WriteFile(folder / file, "");
        EXPECT_EQ(isModelInstalled(test::toQString(folder)), installed) << device << ' ' << files.front();
    }
}

TEST(InstallStore, APackageIsUsableFromTheEndOfItsInstallToTheStartOfTheNext) {
    useDevice("cpu");
    const QString folder = modelInstallDir("stem-splitter");
    QString path;
    QString error;
    // The drum remover has no folder of its own here: it is checked against the stem-splitter
    // package. No model file is written, so the markers alone decide.
    const auto usable = [&] { return checkModelForType(ModelType::DrumRemover, {}, &path, &error); };
    EXPECT_FALSE(usable());
    EXPECT_EQ(error, "SDK model path does not exist: " + folder);

    // The second round shows that starting an install takes back the completion of the one before.
    for (int install = 0; install < 2; ++install) {
        markModelInstallStarted(folder);
        EXPECT_FALSE(usable());
        EXPECT_EQ(error, "SDK model path is incomplete or invalid: " + folder);
        markModelInstallComplete(folder);
        EXPECT_TRUE(usable());
        // One comparison covers both outputs: success must clear the error that the failed check
        // left and set the path.
        EXPECT_EQ(error + path, folder);
    }
    // Installing the shared package makes the splitter's own mode available as well; 0 is no mode.
    EXPECT_TRUE(isModelTypeInstalled(ModelType::StemSplitter));
    EXPECT_FALSE(isModelTypeInstalled(0));
}

TEST(InstallStore, AWithdrawnPackageKeepsItsFilesAndIsInstalledAgainByItsNextInstall) {
    useDevice("cpu");
    const fs::path folder = test::NewFolder() / "noise-remover";
    test::WriteFile(folder / "model.onnx", "broken");
    markModelInstallComplete(test::toQString(folder));
    withdrawModelInstall(test::toQString(folder));
    EXPECT_FALSE(isModelInstalled(test::toQString(folder)));
    EXPECT_EQ(test::ReadFile(folder / "model.onnx"), "broken");
    // Completing the next install lifts the withdrawal, although the model file is still the same.
    markModelInstallComplete(test::toQString(folder));
    EXPECT_TRUE(isModelInstalled(test::toQString(folder)));

    // Withdrawing a path that is a file or does not exist must leave the package beside it
    // installed and create nothing.
    for (const fs::path& other : {folder / "model.onnx", folder.parent_path() / "missing"}) {
        withdrawModelInstall(test::toQString(other));
        EXPECT_TRUE(isModelInstalled(test::toQString(folder))) << other;
    }
    EXPECT_FALSE(fs::exists(folder.parent_path() / "missing"));
}

// Flattening lifts what lies in slug/slug up into slug. An entry of the same name is replaced
// whole, not merged: sub loses its stale file, and was-a-folder turns from a folder into a file.
// What has no counterpart, such as kept, stays.
TEST(InstallStore, FlatteningReplacesLeftoversOfAnEarlierDownload) {
    const fs::path folder = test::NewFolder() / "slug";
    for (const char* file : {"model.onnx", "sub/stale", "was-a-folder/x", "kept"})
        test::WriteFile(folder / file, "old");
    // The last entry lands in slug/slug/slug, so one of the things to lift bears the name of the
    // very folder that it has to leave.
    for (const char* file : {"model.onnx", "sub/fresh", "was-a-folder", ".hidden", "slug/namesake"})
        test::WriteFile(folder / "slug" / file, "new");

    ASSERT_TRUE(flattenNestedModelDir(test::toQString(folder)));
    EXPECT_THAT(test::NamesIn(folder), ElementsAre(".hidden", "kept", "model.onnx", "slug", "sub", "was-a-folder"));
    EXPECT_THAT(test::NamesIn(folder / "sub"), ElementsAre("fresh"));
    for (const char* file : {"model.onnx", "was-a-folder", "slug/namesake"})
        EXPECT_EQ(test::ReadFile(folder / file), "new") << file;

    // A folder without a nested namesake is already flat and counts as success; a missing folder
    // is a failure.
    EXPECT_TRUE(flattenNestedModelDir(test::toQString(folder / "sub")));
    EXPECT_FALSE(flattenNestedModelDir(test::toQString(folder / "absent")));
}

TEST(InstallStore, SizesReadAsWholeMegabytesWhereTheyNearlyAre) {
    EXPECT_EQ(formatMegabytes(-5), "0 MB");
    // One byte short of 300 MB still reads as 300, while a real half is kept, as in 852.5.
    EXPECT_EQ(formatMegabytes(modelDownloadBytes(ModelType::RuvidRemover) - 1), "300 MB");
    EXPECT_EQ(formatMegabytes(requiredFreeBytes(ModelType::StemSplitter)), "852.5 MB");
    EXPECT_GT(freeBytesAt(modelInstallDir("not yet there")), 0);
}

/// Below a folder that everybody may write, another user could swap a folder of the program's for one of hers: the
/// folder is not made, and nothing is measured or written there.
TEST(InstallStore, AFolderBelowOneThatEverybodyMayWriteIsNeitherMadeNorUsed) {
    const std::filesystem::path open = test::NewFolder("open");
    // These permissions are 0777 without the sticky bit, so every user may rename or replace the
    // entries.
    std::filesystem::permissions(open, std::filesystem::perms::all);
    std::filesystem::create_directory(open / "models");
    EXPECT_EQ(freeBytesAt(test::toQString(open / "models")), 0);
    // Moves the root of the program's own folders below the open one, where both lookups must
    // answer with an empty path.
    const test::ScopedEnvironment local("LOCALAPPDATA", (open / "local").string());
    EXPECT_EQ(tempRootDir("sdk_output"), "");
    EXPECT_EQ(sdkOutputRoot(), "");
    // The folder local is absent, so neither lookup created anything on its way to refusing.
    EXPECT_THAT(test::NamesIn(open), testing::ElementsAre("models"));
}

} // namespace
