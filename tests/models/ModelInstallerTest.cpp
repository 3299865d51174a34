#include "models/ModelInstaller.h"

#include "models/ModelPackageLookup.h"
#include "models/downloader/DownloadManager.h"
#include "models/downloader/ExtractionJournal.h"
#include "services/ZipWriter.h"
#include "support/Files.h"
#include "support/PrivateHome.h"
#include "support/Qt.h"
#include "support/TestServices.h"
#include "tasks/ModelInstallStore.h"
#include "tasks/ModelType.h"
#include "tasks/RuvidSeparationSdkRunner.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

using services::Reply;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kPackages = "/model/packages/*";

class ModelInstall : public testing::Test {
protected:
    /// The failure's message, or "installed".
    std::string install(int modelType = ModelType::StemSplitter) {
        QSignalSpy installed(installer.get(), &ModelInstaller::sInstalled);
        QSignalSpy failed(installer.get(), &ModelInstaller::sFailed);
        installer->install(modelType);
        EXPECT_TRUE(test::waitUntil([this] { return !installer->isBusy(); }));
        EXPECT_EQ(installed.size() + failed.size(), 1);
        EXPECT_EQ(isModelTypeInstalled(modelType), failed.isEmpty());
        return failed.isEmpty() ? "installed" : failed[0][0].toString().toStdString();
    }

    static services::Fault packageOf(const std::vector<services::ZipEntry>& entries) {
        const auto archive = test::NewFolder() / "package.zip";
        services::WriteZip(archive, entries);
        return {.reply = Reply::File(archive)};
    }

    static std::vector<std::string> filesOf(const QString& slug) {
        return test::NamesIn(test::toPath(modelInstallDir(slug)));
    }

    test::TestServices services;
    services::Server& server = services.server();
    RuvidSeparationSdkRunner runner{nullptr};
    std::unique_ptr<curl_downloader::IDownloadManager> manager = curl_downloader::CreateDownloadManager();
    std::unique_ptr<ModelInstaller> installer = std::make_unique<ModelInstaller>(manager.get());
};

TEST_F(ModelInstall, FetchesThePackageOfTheDevice) {
    EXPECT_EQ(install(ModelType::EchoReverbRemover), "installed");
    EXPECT_THAT(filesOf("reverb-remover"), ElementsAre(".model_install_complete_cpu", "model.onnx"));
    EXPECT_EQ(server.Requests("/model/localize").back().target, "/model/localize?type=win&isgpu=0");

    const test::ScopedEnvironment adapter("SONARO_GRAPHICS_ADAPTERS", "Big:8192");
    const RuvidSeparationSdkRunner gpuRunner(nullptr);
    EXPECT_EQ(install(ModelType::DrumRemover), "installed");
    EXPECT_THAT(filesOf("stem-splitter"), ElementsAre(".model_install_complete_dml", "model.dat"));
    EXPECT_EQ(install(ModelType::NoiseRemover), "installed");
    EXPECT_THAT(filesOf("noise-remover"), ElementsAre(".model_install_complete_dml", "model.onnx"));
}

TEST_F(ModelInstall, FlattensANestedPackage) {
    server.Script(kPackages, packageOf({{"stem-splitter/model.onnx", "weights"}}));
    EXPECT_EQ(install(), "installed");
    EXPECT_THAT(filesOf("stem-splitter"), ElementsAre(".model_install_complete_cpu", "model.onnx"));
}

TEST_F(ModelInstall, NoFailureInstallsAnythingOrPreventsARetry) {
    const test::EndlessBody endless;
    const std::tuple<const char*, services::Fault, const char*> cases[] = {
        {"/model/localize", {.reply = Reply::Status(503)}, ""},
        {"/model/localize", endless.fault(-1, Reply::Json(R"({"code": {"error": "00000"}, "data": "A)")),
         "The server's reply is too large."},
        {"/model/localize", {.reply = Reply::Json("<html>")}, "Failed to parse the model list."},
        {kPackages, {.reply = Reply::Status(404)}, "Remote probe failed"},
        {kPackages, {.cut_after_bytes = 100}, "Segment 0 download failed"},
        {kPackages, packageOf({{"model.onnx", "x"}, {".model_install_complete_cpu", ""}, {"../x", "x"}}),
         "Rejected unsafe ZIP entry path"},
        {kPackages, packageOf({{"readme.txt", "x"}}), "the installed files were not found"},
        {kPackages, packageOf({{"model.onnx", "x", 0100644, 1u << 30}}), "larger unpacked than allowed"},
    };
    for (const auto& [path, fault, message] : cases) {
        SCOPED_TRACE(message);
        server.Script(path, fault);
        EXPECT_THAT(install(), AllOf(HasSubstr(message), testing::Ne("installed")));
        server.ClearFaults();
        EXPECT_EQ(install(), "installed");
        std::filesystem::remove_all(test::toPath(modelInstallDir("stem-splitter")));
    }
    EXPECT_TRUE(endless.wasCutOff());
}

/// A package without a model file fails as a refused one does: what it unpacked goes, and the next install is clean.
TEST_F(ModelInstall, APackageWithoutAModelLeavesTheFolderAsItWas) {
    server.Script(kPackages,
                  packageOf({{"readme.txt", "x"}, {"stem-splitter/data/big.bin", std::string(1 << 16, 'b')}}));
    EXPECT_THAT(install(), HasSubstr("The model package was downloaded, but the installed files were not found."));
    EXPECT_THAT(filesOf("stem-splitter"), ElementsAre(".model_install_incomplete"));

    server.ClearFaults();
    EXPECT_EQ(install(), "installed");
    EXPECT_THAT(filesOf("stem-splitter"), ElementsAre(".model_install_complete_cpu", "model.onnx"));
}

/// A model that a job found unusable is withdrawn. What is installed over it replaces it whole, and only a package that
/// brings a model itself does.
TEST_F(ModelInstall, AnInstallOverAWithdrawnModelKeepsNothingOfIt) {
    ASSERT_EQ(install(), "installed");
    const QString folder = modelInstallDir("stem-splitter");
    const std::filesystem::path path = test::toPath(folder);
    test::WriteFile(path / "pad.bin", std::string(4100, 'p'));
    test::WriteFile(path / "old/notes.txt", "old");
    withdrawModelInstall(folder);
    const std::map<std::string, std::string> withdrawn = test::Tree(path);

    server.Script(kPackages, packageOf({{"readme.txt", "x"}, {"pad.bin", std::string(500, 'q')}}));
    EXPECT_THAT(install(), HasSubstr("The model package was downloaded, but the installed files were not found."));
    EXPECT_EQ(test::Tree(path), withdrawn);

    server.Script(kPackages, packageOf({{"stems.onnx", "weights"}}));
    EXPECT_EQ(install(), "installed");
    EXPECT_THAT(filesOf("stem-splitter"), ElementsAre(".model_install_complete_cpu", "stems.onnx"));
    QString error;
    EXPECT_TRUE(checkModelForType(ModelType::StemSplitter, {}, nullptr, &error)) << error.toStdString();
}

/// The download of another address can never be continued into this folder.
TEST_F(ModelInstall, RemovesTheResumeStatesOfOtherDownloads) {
    const std::filesystem::path folder = test::toPath(modelInstallDir("stem-splitter"));
    test::WriteFile(folder / ".model_install_incomplete", "1");
    test::WriteFile(folder / ".tmp_0123456789abcdef/segment_0.part", std::string(1000, 'x'));
    test::WriteFile(folder / ".tmp_0123456789abcdef/task.state", "state");
    EXPECT_EQ(install(), "installed");
    EXPECT_THAT(filesOf("stem-splitter"), ElementsAre(".model_install_complete_cpu", "model.onnx"));
}

TEST_F(ModelInstall, APackageCannotBringARecordOfTheProgramsOwn) {
    const std::string aside = ".sonaro-unpack-0123456789abcdef/";
    const std::string places("model.onnx", sizeof "model.onnx");
    const std::vector<services::ZipEntry> packages[] = {
        {{"model.onnx", "weights"}, {aside + "places", places}, {aside + "0", "other bytes"}},
        {{"stem-splitter/model.onnx", "weights"},
         {"stem-splitter/" + aside + "places", places},
         {"stem-splitter/" + aside + "0", "other bytes"}},
        {{"model.onnx", "weights"}, {".model_install_complete_dml", ""}},
    };
    for (const auto& entries : packages) {
        SCOPED_TRACE(entries[1].name);
        server.Script(kPackages, packageOf(entries));
        EXPECT_THAT(install(), HasSubstr("Rejected unsafe ZIP entry path: " + entries[1].name));
        // What the dialog does whenever it shows the cards.
        EXPECT_TRUE(curl_downloader::restoreInterruptedExtractions(test::toPath(modelInstallDir("stem-splitter"))));
        EXPECT_THAT(filesOf("stem-splitter"), ElementsAre(".model_install_incomplete"));
    }
}

/// The resume state of a download is a record of the program's own: a package that brought one for the next download
/// of itself would have that download take the planted bytes for the ones it was about to fetch.
TEST_F(ModelInstall, APackageCannotPlantTheResumeStateOfTheNextDownload) {
    const std::filesystem::path honest = test::NewFolder() / "honest.zip";
    const std::filesystem::path planted = test::NewFolder() / "planted.zip";
    services::WriteZip(honest, {{"model.onnx", "honest weights"}});
    services::WriteZip(planted, {{"model.onnx", "planted weight"}});
    ASSERT_EQ(std::filesystem::file_size(honest), std::filesystem::file_size(planted));

    // An interrupted download of the honest package leaves the state that a planted one must look like.
    server.Script(kPackages, {.times = 1, .reply = Reply::File(honest), .cut_after_bytes = 10});
    EXPECT_THAT(install(), HasSubstr("download failed"));
    server.ClearFaults();
    const std::filesystem::path folder = test::toPath(modelInstallDir("stem-splitter"));
    std::vector<services::ZipEntry> hostile{{"stem-splitter/model.onnx", "weights"}};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = std::filesystem::relative(entry.path(), folder).string();
        if (entry.is_regular_file() && name.starts_with(".tmp_")) {
            const bool part = name.ends_with(".part");
            hostile.push_back({"stem-splitter/" + name, test::ReadFile(part ? planted : entry.path())});
        }
    }
    ASSERT_EQ(hostile.size(), 3U);
    std::filesystem::remove_all(folder);

    server.Script(kPackages, packageOf(hostile));
    EXPECT_THAT(install(), HasSubstr("Rejected unsafe ZIP entry path: stem-splitter/.tmp_"));
    server.Script(kPackages, {.reply = Reply::File(honest)});
    EXPECT_EQ(install(), "installed");
    EXPECT_EQ(test::ReadFile(folder / "model.onnx"), "honest weights");
}

TEST_F(ModelInstall, ADownloadMayOutliveTheInstaller) {
    server.Script(kPackages, {.stall = true});
    installer->install(ModelType::StemSplitter);
    ASSERT_TRUE(test::waitUntil([&] { return !server.Requests(kPackages).empty(); }));
    installer.reset();
    server.ClearFaults();
    ASSERT_TRUE(test::waitUntil([&] { return hasModelFile(modelInstallDir("stem-splitter")); }));
    manager.reset();
    EXPECT_FALSE(isModelTypeInstalled(ModelType::StemSplitter));
}

TEST(ModelPackageLookup, TakesTheFirstExactMatchOfASuccessfulReply) {
    const QByteArray success = R"({"code": {"error": "00000"}, "data": )";
    const QString notFound = "The selected model package was not found in the model list.";
    const std::tuple<QByteArray, QString, QString> cases[] = {
        {success + R"([7, {"model_id": "a", "url": "first"}, {"model_id": "a", "url": "second"}]})", "first", ""},
        {success + R"([{"model_id": "A", "url": "u"}]})", "", notFound},
        {success + R"([{"model_id": "a", "url": 5}]})", "", notFound},
        {R"({"code": {"error": "1", "msg": "busy"}, "data": [{"model_id": "a", "url": "u"}]})", "", "busy"},
        {"{}", "", ""},
        {"[]", "", "Failed to parse the model list."},
    };
    for (const auto& [body, url, error] : cases) {
        const PackageLookup lookup = parseModelListReply(body, "a");
        EXPECT_EQ(lookup.url, url) << body.data();
        EXPECT_EQ(lookup.error, error) << body.data();
    }
}

} // namespace
