#pragma once

#include "media/Encoder.h"

#include <filesystem>
#include <span>
#include <string>

/// Every failure here is a SplitError.
namespace zqm {

struct SplitterParams;

/// The file extension for an `output_format`: "wav" when that is empty or would leave the folder.
std::string NormalizeOutputFormat(const std::string& output_format);

/// Where the job's result of that name goes.
std::filesystem::path OutputPath(const SplitterParams& params, const std::string& name);

void CreateOutputDirectory(const std::string& output_dir);

/// One result file, in the format that its extension names; WAV is 32-bit float. The file appears only when
/// it is finished.
class AudioStreamWriter {
public:
    /// The text of each failure begins with `failure_prefix`.
    AudioStreamWriter(const std::filesystem::path& path, int sample_rate, int channels, std::string failure_prefix);

    void Write(std::span<const float> interleaved);
    void Finish();

private:
    std::string failure_prefix_;
    media::Encoder encoder_;
};

void WriteInterleavedAudioFile(const std::filesystem::path& path, std::span<const float> interleaved, int sample_rate,
                               int channels, const std::string& failure_prefix);

} // namespace zqm
