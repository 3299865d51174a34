#pragma once

#include "media/Audio.h"
#include "worker/IAudioSplitter.h"
#include "worker/ModelRegistry.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace test {

/// A splitter that runs in this process, with the shortest chunks that are quick and memory for a whole song.
class SplitterJob {
public:
    SplitterJob(zqm::ModelKind kind, const std::filesystem::path& model, const std::filesystem::path& input);
    SplitterJob(zqm::ModelKind kind, const std::filesystem::path& model, std::span<const float> song,
                media::AudioFormat format = {44100, 2});

    /// True when it completed.
    bool Run();

    /// The result of that name, without its extension.
    std::vector<float> Track(const std::string& name) const;

    std::unique_ptr<zqm::IAudioSplitter> splitter;
    zqm::SplitterParams params;
    std::string available_ram_mb = "64000";
    /// Called with each event's progress.
    std::function<void(int)> on_event;
    /// Each as "<progress> <text>".
    std::vector<std::string> events;
};

std::vector<float> Scaled(std::vector<float> samples, float gain);

} // namespace test
