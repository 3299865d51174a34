/*
 * Feeds start commands through the CPU and DML worker profiles and compares the split parameters
 * that come out, with empty files in place of real models. ParamsFor does this for all the tests:
 * it builds a command as JSON, overlays the test's options, parses the text and lets the given
 * profile prepare the job. The tests then read single parameters or expect a SplitError.
 */
#include "worker_cpu/CpuWorker.h"

#include "support/Files.h"
#include "worker/SplitError.h"
#include "worker/WorkerProcess.h"
#include "worker_dml/DmlWorker.h"

#include <gmock/gmock.h>

namespace zqm {
namespace {

using nlohmann::json;

SplitterParams ParamsFor(const WorkerProfile& profile, const char* model, const json& options = json::object()) {
    const std::filesystem::path folder = test::NewFolder();
    test::WriteFile(folder / "model.onnx", "");
    test::WriteFile(folder / "model.dat", "");
    json command = test::StartCommand(model, folder, folder / "song.wav", folder / "results");
    command.update(options);
    return profile.prepare_job(ParseWorkerCommand(command.dump()).start.value_or(StartCommand())).params;
}

TEST(CpuWorker, TakesTheChunkFromItsSizeThenItsFramesThenTheModel) {
    // A chunk_size of -1 counts as not given, so 300 frames of 512 samples make 153600. The mel
    // model counts 441 samples a frame, which makes 132300. A size sent as a string is passed over
    // too, and reverb-remover ends at -1 whatever size was sent.
    const std::tuple<const char*, json, int> cases[] = {
        {"bs", {{"chunk_size", 131072}, {"chunk_frames", 300}}, 131072},
        {"bs", {{"chunk_size", -1}, {"chunk_frames", 300}}, 300 * 512},
        {"mel", {{"chunk_frames", 300}}, 300 * 441},
        {"bs", {{"chunk_size", "131072"}}, 588800},
        {"bs_ep_368", json::object(), 352800},
        {"reverb-remover", {{"chunk_size", 352800}}, -1},
    };
    for (const auto& [model, options, chunk_size] : cases)
        EXPECT_EQ(ParamsFor(cpu::CpuWorkerProfile(), model, options).chunk_size, chunk_size) << model << options;
    // 2^40 frames of 512 samples are 2^49 samples, more than an int holds, so the job must be
    // refused.
    EXPECT_THROW(ParamsFor(cpu::CpuWorkerProfile(), "bs", {{"chunk_frames", 1LL << 40}}), SplitError);
}

TEST(CpuWorker, IgnoresWhatOnlyTheDmlWorkerReads) {
    const json options{{"num_overlap", 4}, {"declick_frames", 9}, {"device", "dml"}, {"num_threads", 3}};
    const auto summary = [&](const WorkerProfile& profile) {
        const SplitterParams params = ParamsFor(profile, "bs", options);
        return std::tuple(params.num_overlap, params.declick_frames, params.device, params.num_threads,
                          std::filesystem::path(params.model_xml_path).filename());
    };
    // The thread count goes the other way: the CPU profile keeps the 3 and the DML profile reports
    // 0.
    EXPECT_THAT(summary(cpu::CpuWorkerProfile()), testing::FieldsAre(1, 4, "CPU", 3, "model.onnx"));
    EXPECT_THAT(summary(dml::DmlWorkerProfile()), testing::FieldsAre(4, 9, "dml", 0, "model.dat"));
}

TEST(CpuWorker, TakesJobsThatTheDmlWorkerRefuses) {
    const std::pair<const char*, const char*> cases[] = {
        {"noise-remover", "Unsupported DML model: noise-remover"},
        {"uvr_deecho", "uvr_deecho with --device dml does not accept chunk_size."}};
    const json options{{"chunk_size", 352800}};
    for (const auto& row : cases) {
        EXPECT_NO_THROW(ParamsFor(cpu::CpuWorkerProfile(), row.first, options));
        EXPECT_THAT([&] { ParamsFor(dml::DmlWorkerProfile(), row.first, options); },
                    testing::ThrowsMessage<SplitError>(testing::StrEq(row.second)));
    }
}

} // namespace
} // namespace zqm
