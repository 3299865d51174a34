#include "fuzz/Targets.h"

#include "app/AppUrl.h"
#include "app/Edition.h"
#include "models/downloader/DownloadFiles.h"
#include "models/downloader/DownloadOptions.h"
#include "models/downloader/DownloadPlan.h"
#include "models/downloader/RemoteProbe.h"
#include "models/downloader/ZipArchive.h"
#include "platform/Crypto.h"
#include "platform/Deployment.h"
#include "support/Files.h"
#include "tasks/client/Protocol.h"
#include "worker/EncryptedModelContainer.h"
#include "worker/WorkerCommand.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <stdexcept>

namespace fs = std::filesystem;

namespace fuzz {
namespace {

void Promise(bool kept, const char* promise) {
    if (!kept)
        throw std::logic_error(promise);
}

fs::path EmptyFolder() {
    const fs::path folder = fs::temp_directory_path() / "fuzz";
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

} // namespace

void ModelContainer(const std::string& bytes) {
    using namespace zqm::EncryptedModelContainer;
    Promise(!Open(bytes, "a key that sealed no input"), "a forged container does not open");
    Promise(Open(Seal(bytes, "key"), "key") == bytes, "any model survives sealing");
}

void PipeLines(const std::string& bytes) {
    const zqm::sdk::WorkerLine line = zqm::sdk::ParseWorkerLine(bytes, "1", 1);
    if (const auto* event = std::get_if<zqm::sdk::Event>(&line))
        zqm::sdk::DescribeEvent(*event);
    const zqm::WorkerCommand command = zqm::ParseWorkerCommand(bytes);
    Promise(!command.start || command.kind == zqm::WorkerCommand::Kind::start, "only a start carries a job");

    const std::string start = zqm::sdk::BuildStartCommand(
        {.model = "m", .input_audio = "/" + bytes, .output_dir = "/out", .model_dir_or_xml = "/model"}, "1");
    Promise(start.find('\n') == std::string::npos, "a path cannot add a line");
    const bool whole = bytes.find('\0') == std::string::npos;
    Promise(zqm::ParseWorkerCommand(start).start.has_value() == whole,
            "the worker understands every start with absolute paths, unless a NUL cuts one");
}

void RemoteConfig(const std::string& bytes) {
    const platform::Deployment keys{.client_config_key = std::string(64, 'a'),
                                    .client_config_iv = std::string(16, 'b')};
    test::WriteFile(platform::DeploymentFile(), platform::ToJson(keys));
    QLoggingCategory::setFilterRules("default.debug=false");

    const QJsonObject built_in{{"pageServer", "built in"}};
    editionUrls() = built_in;
    AppUrl::instance()->applyClientConfig(QString::fromStdString(bytes));
    Promise(editionUrls() == built_in, "a reply without the key changes nothing");

    const auto cipher = platform::EncryptAesCbc(keys.client_config_key.substr(0, 32), keys.client_config_iv, bytes);
    AppUrl::instance()->applyClientConfig(QString::fromStdString(R"({"data":")" + platform::ToBase64(cipher) + "\"}"));
    const bool is_object = QJsonDocument::fromJson(QString(bytes.c_str()).toUtf8()).isObject();
    Promise(is_object || editionUrls() == built_in, "only an object replaces the configuration");
}

void ResumeState(const std::string& bytes) {
    using namespace curl_downloader;
    fs::current_path(EmptyFolder());
    const DownloadOptions options = BuildDownloadOptions("https://models.example/a.zip", "a.zip", false);
    const ProbeResult remote{.ok = true, .total_bytes = 1000, .supports_range_requests = true};
    const DownloadPlan fresh = CreatePlan(options, remote);

    // The fuzzer could not guess the task's identity.
    const std::string identity =
        "\ntask_id \"" + fresh.task_id + "\"\nurl \"" + fresh.url + "\"\noutput_path a.zip\ntemp_root x\n";
    test::WriteFile(stateFilePath(fresh.temp_root), bytes + identity);

    const PreparedPlan prepared = LoadOrCreatePlan(options, remote);
    Promise(prepared.ok, "a bad state file costs only the progress");
    std::int64_t covered = 0;
    for (const DownloadSegment& segment : prepared.plan.segments) {
        Promise(segment.part_path.parent_path() == fresh.temp_root, "parts stay in the task's folder");
        Promise(segment.begin == covered && segment.end < remote.total_bytes, "segments follow one another");
        covered = segment.end < 0 ? remote.total_bytes : segment.end + 1;
    }
    Promise(covered == remote.total_bytes, "segments cover the file");
}

void ZipEntries(const std::string& bytes) {
    const fs::path place = curl_downloader::sanitizeZipEntryPath(bytes).lexically_normal();
    Promise(place.empty() || (place.is_relative() && *place.begin() != ".."), "a name stays below the destination");

    const fs::path folder = EmptyFolder();
    std::string error;
    const bool unpacked =
        curl_downloader::extractZipArchive(test::WriteFile(folder / "a.zip", bytes), folder / "in/here", error);
    Promise(unpacked || !error.empty(), "a failure has a text");
    Promise(test::NamesIn(folder).size() <= 2 && test::NamesIn(folder / "in").size() <= 1, "nothing lands outside");
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(folder / "in", absent))
        Promise(!entry.is_symlink(), "no link is made");
}

} // namespace fuzz
