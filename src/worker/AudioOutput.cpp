/*
 * Prepares the output folder and writes encoded audio into it. An OutputFolder opens the folder
 * and settles the extension once, then hands out OutputFile values; a writer takes one of these,
 * encodes what it is given and must be finished at the end. Errors from the encoder are caught
 * around each step and thrown again as SplitError with the caller's prefix.
 */
#include "worker/AudioOutput.h"

#include "platform/LowerCase.h"
#include "worker/IAudioSplitter.h"
#include "worker/SplitError.h"

namespace zqm {
namespace {

template <class Step> auto FailingWith(const std::string& failure_prefix, Step step) {
    try {
        return step();
    } catch (const media::Error& failure) {
        throw SplitError(failure_prefix + failure.what());
    }
}

} // namespace

std::string NormalizeOutputFormat(const std::string& output_format) {
    std::string extension = platform::ToLowerCopy(output_format);
    // The range from tab to carriage return covers the other ASCII whitespace. Together with the
    // next step, " .FLAC" becomes "flac".
    std::erase_if(extension, [](char letter) { return letter == ' ' || (letter >= '\t' && letter <= '\r'); });
    // Only one leading dot goes, since OutputPath and File add their own.
    if (extension.starts_with('.'))
        extension.erase(0, 1);
    return extension.empty() || extension.find_first_of("/\\") != std::string::npos ? "wav" : extension;
}

std::filesystem::path OutputPath(const SplitterParams& params, const std::string& name) {
    return std::filesystem::path(params.output_dir) / (name + "." + NormalizeOutputFormat(params.output_format));
}

/// Refuses a link in the folder's place.
static platform::HeldFolder OpenOutputDirectory(const std::string& output_dir) try {
    // An existing folder is no error here.
    std::filesystem::create_directories(output_dir);
    return platform::HeldFolder(output_dir);
} catch (const std::system_error&) {
    throw SplitError("Failed to create output directory: " + output_dir);
}

OutputFolder::OutputFolder(const SplitterParams& params)
    : folder_(OpenOutputDirectory(params.output_dir)), extension_(NormalizeOutputFormat(params.output_format)) {}

OutputFile OutputFolder::File(const std::string& name) const {
    return {folder_, name + "." + extension_};
}

// The prefix is declared before the encoder and so is initialised first; opening the encoder may
// already need it for a failure text.
AudioStreamWriter::AudioStreamWriter(const OutputFile& file, int sample_rate, int channels, std::string failure_prefix)
    : failure_prefix_(std::move(failure_prefix)), encoder_(FailingWith(failure_prefix_, [&] {
          return media::Encoder(file.folder, file.name, {sample_rate, channels});
      })) {}

void AudioStreamWriter::Write(std::span<const float> interleaved) {
    FailingWith(failure_prefix_, [&] { encoder_.Write(interleaved); });
}

void AudioStreamWriter::Finish() {
    FailingWith(failure_prefix_, [&] { encoder_.Finish(); });
}

void WriteInterleavedAudioFile(const OutputFile& file, std::span<const float> interleaved, int sample_rate,
                               int channels, const std::string& failure_prefix) {
    AudioStreamWriter writer(file, sample_rate, channels, failure_prefix);
    writer.Write(interleaved);
    // If Write throws, this is not reached, and the file does not appear.
    writer.Finish();
}

} // namespace zqm
