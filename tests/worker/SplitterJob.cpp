/*
 * Runs a splitter inside the test's own process and gathers its events and tracks. A test builds a
 * job, may change its public members, calls Run and then reads the results with Track. Both Run
 * and Track go by the same params, so the output folder and format must stay as they were between
 * the two calls.
 */
#include "worker/SplitterJob.h"

#include "support/AudioFiles.h"
#include "support/Files.h"
#include "support/PrivateHome.h"
#include "worker/AudioOutput.h"
#include "worker_cpu/NoiseRemover.h"
#include "worker_dml/DmlWorker.h"

namespace test {

using zqm::ModelKind;

SplitterJob::SplitterJob(ModelKind kind, const std::filesystem::path& model, const std::filesystem::path& input)
    : splitter(kind == ModelKind::noise_remover ? std::make_unique<zqm::cpu::NoiseRemoverSplitter>()
                                                : zqm::dml::CreateDmlSplitter(kind)),
      params{.input_audio = input, .output_dir = NewFolder("results"), .model_xml_path = model, .num_threads = 2} {
    // 256 * 512 is 131072, and 100 * 441 is 44100, one second at 44.1 kHz. The other kinds keep
    // the default chunk size.
    if (kind == ModelKind::stem_splitter)
        params.chunk_size = 256 * 512;
    else if (kind == ModelKind::audio_track_separation || kind == ModelKind::lead_backing_vocals)
        params.chunk_size = 100 * 441;
}

// The file's stem, song, reappears in the names of the reverb remover's tracks, which tests rely
// on.
SplitterJob::SplitterJob(ModelKind kind, const std::filesystem::path& model, std::span<const float> song,
                         media::AudioFormat format)
    : SplitterJob(kind, model, WriteAudio(NewFolder("Мои песни") / "song.wav", song, format)) {}

bool SplitterJob::Run() {
    // This must live until Start returns, since the variable has to be set while the splitter
    // works.
    const ScopedEnvironment memory("SONARO_AVAILABLE_RAM_MB", available_ram_mb);
    events.clear();
    splitter->SetParams(params);
    // The callback holds a pointer to this job, so the job must stay where it is while the
    // splitter can still report.
    splitter->SetEventCallback([this](zqm::AudioSplitterEvent, int progress, const std::string& text) {
        events.push_back(std::to_string(progress) + " " + text);
        if (on_event)
            on_event(progress);
    });
    return splitter->Start();
}

std::vector<float> SplitterJob::Track(const std::string& name) const {
    return ReadAudio(zqm::OutputPath(params, name));
}

std::vector<float> Scaled(std::vector<float> samples, float gain) {
    for (float& sample : samples)
        sample *= gain;
    return samples;
}

} // namespace test
