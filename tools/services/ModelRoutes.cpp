#include "services/ModelRoutes.h"

#include "platform/WholeFile.h"
#include "services/ZipWriter.h"
#include "worker/EncryptedModelContainer.h"

#include <nlohmann/json.hpp>

#include <mutex>

namespace fs = std::filesystem;

namespace services {
namespace {

constexpr const char* kModelFile = "model.onnx";

std::string PackagePath(const std::string& slug, bool for_gpu) {
    return std::string("/model/packages/") + (for_gpu ? "gpu/" : "cpu/") + slug + ".zip";
}

std::vector<std::string> SlugsIn(const fs::path& models_folder) {
    std::vector<std::string> slugs;
    std::error_code missing_folder;
    for (const fs::directory_entry& entry : fs::directory_iterator(models_folder, missing_folder)) {
        if (fs::is_regular_file(entry.path() / kModelFile))
            slugs.push_back(entry.path().filename().string());
    }
    std::ranges::sort(slugs);
    return slugs;
}

Reply ModelList(const Site& site, const std::vector<std::string>& slugs, bool for_gpu) {
    auto packages = nlohmann::json::array();
    for (const std::string& slug : slugs)
        packages.push_back({{"model_id", slug}, {"url", site.deployment.api_server + PackagePath(slug, for_gpu)}});
    return Reply::Json(nlohmann::json{{"code", {{"error", "00000"}, {"msg", "success"}}}, {"data", packages}}.dump());
}

/// Packed when first asked for and then kept, so that its ETag holds and a download can go on after a restart.
fs::path Package(const Site& site, const fs::path& model, bool for_gpu) {
    static std::mutex packing;
    const std::lock_guard lock(packing);
    const std::string slug = model.parent_path().filename().string();
    const fs::path archive = site.state_folder / "packages" / (for_gpu ? "gpu" : "cpu") / (slug + ".zip");
    if (fs::exists(archive) && fs::last_write_time(archive) >= fs::last_write_time(model))
        return archive;

    const auto bytes = platform::ReadWholeFile(model);
    if (!bytes)
        throw std::runtime_error("Cannot read " + model.string());
    WriteZip(archive,
             {for_gpu ? ZipEntry{"model.dat", zqm::EncryptedModelContainer::Seal(*bytes, site.deployment.model_key)}
                      : ZipEntry{kModelFile, *bytes}});
    return archive;
}

} // namespace

void AddModelRoutes(Server& server, const Site& site, const fs::path& models_folder) {
    const std::vector<std::string> slugs = SlugsIn(models_folder);
    server.Get("/model/localize",
               [=](const Request& request) { return ModelList(site, slugs, request.Parameter("isgpu") == "1"); });
    for (const std::string& slug : slugs) {
        const fs::path model = models_folder / slug / kModelFile;
        for (const bool for_gpu : {false, true}) {
            server.Get(PackagePath(slug, for_gpu),
                       [=](const Request&) { return Reply::File(Package(site, model, for_gpu)); });
        }
    }
}

} // namespace services
