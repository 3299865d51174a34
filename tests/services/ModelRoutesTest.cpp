#include "models/downloader/ZipArchive.h"
#include "platform/Folders.h"
#include "support/Files.h"
#include "support/TestServices.h"
#include "worker/EncryptedModelContainer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace {

httplib::Result Fetch(test::TestServices& services, const std::string& url) {
    const std::string base = services.server().Url();
    return httplib::Client(base).Get(url.substr(base.size()));
}

std::filesystem::path Unpack(const std::string& archive) {
    const auto folder = test::NewFolder();
    std::string error;
    EXPECT_TRUE(curl_downloader::extractZipArchive(test::WriteFile(folder / "a.zip", archive), folder, error)) << error;
    return folder;
}

TEST(ModelRoutes, EveryListedPackageHoldsItsModelPlainForTheCpuAndSealedForTheGpu) {
    test::TestServices services;
    for (const std::string isgpu : {"0", "1"}) {
        const auto list =
            nlohmann::json::parse(Fetch(services, services.server().Url("/model/localize?isgpu=" + isgpu))->body);
        ASSERT_EQ(list["data"].size(), 5u);
        for (const auto& package : list["data"]) {
            const std::string slug = package["model_id"];
            const auto folder = Unpack(Fetch(services, package["url"])->body);
            const auto model = isgpu == "0" ? test::ReadFile(folder / "model.onnx")
                                            : zqm::EncryptedModelContainer::Open(test::ReadFile(folder / "model.dat"),
                                                                                 services.site().deployment.model_key);
            EXPECT_TRUE(model == test::ReadFile(platform::ExecutableFolder() / "../models" / slug / "model.onnx"))
                << slug << " isgpu=" << isgpu;
        }
    }
}

TEST(ModelRoutes, ASealedPackageIsTheSameAfterARestart) {
    const auto fetch = [] {
        test::TestServices services;
        const auto reply = Fetch(services, services.server().Url("/model/packages/gpu/reverb-remover.zip"));
        EXPECT_EQ(reply->status, 200);
        return reply->get_header_value("ETag") + reply->body;
    };
    const std::string first = fetch();
    EXPECT_TRUE(fetch() == first);
}

} // namespace
