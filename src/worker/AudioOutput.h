#pragma once

#include "media/Encoder.h"
#include "platform/HeldFolder.h"

#include <filesystem>
#include <span>
#include <string>

/// Every failure here is a SplitError.
namespace zqm {

struct SplitterParams;

/// The file extension for an `output_format`: "wav" when that is empty or would leave the folder.
std::string NormalizeOutputFormat(const std::string& output_format);

/// Where the job's result of that name goes, as a path for texts.
std::filesystem::path OutputPath(const SplitterParams& params, const std::string& name);

/// A result file: the job's output folder, held open, and the file's name in it.
struct OutputFile {
    platform::HeldFolder folder;
    std::filesystem::path name;
};

/// The job's output folder, made where it is missing and then opened once: every track, spool and draft of the job
/// goes into the folder so opened, whatever is put at its path later. A link in its place fails the job.
class OutputFolder {
public:
    explicit OutputFolder(const SplitterParams& params);

    /// The job's result of that name.
    OutputFile File(const std::string& name) const;

private:
    platform::HeldFolder folder_;
    std::string extension_;
};

/// One result file, in the format that its extension names; WAV is 32-bit float. The file appears only when
/// it is finished.
class AudioStreamWriter {
public:
    /// The text of each failure begins with `failure_prefix`.
    AudioStreamWriter(const OutputFile& file, int sample_rate, int channels, std::string failure_prefix);

    void Write(std::span<const float> interleaved);
    void Finish();

private:
    std::string failure_prefix_;
    media::Encoder encoder_;
};

void WriteInterleavedAudioFile(const OutputFile& file, std::span<const float> interleaved, int sample_rate,
                               int channels, const std::string& failure_prefix);

} // namespace zqm
