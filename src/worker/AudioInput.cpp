/*
 * Turns audio files into interleaved stereo floats, either whole or as a sliding window over one
 * sequential decode. Reads that touch a file go through Attempt, which reports a media::Error and
 * yields an empty optional, so callers see a missing result and no exception. The range reader
 * keeps its decoder and the latest range between calls, and therefore moves only forwards.
 */
#include "worker/AudioInput.h"

#include "media/Probe.h"
#include "media/Resampler.h"
#include "platform/Console.h"
#include "worker/WorkerLog.h"

#include <algorithm>
#include <utility>

namespace zqm {
namespace {

/// Nothing when `read` fails.
template <class Read> auto Attempt(Read read) -> std::optional<decltype(read())> {
    // Only media::Error is caught; anything else, such as running out of memory, passes through.
    try {
        return read();
    } catch (const media::Error& failure) {
        const std::string text = std::string("Cannot read the input audio: ") + failure.what();
        platform::WriteConsoleLine(text);
        worker_file_logger().Error(text);
        return std::nullopt;
    }
}

/// Once the song has been read to its end.
void LogSilencedFrames(const media::Decoder& decoder) {
    if (const std::int64_t frames = decoder.SilencedFrames(); frames > 0)
        worker_file_logger().Info("Silenced " + std::to_string(frames) +
                                  " damaged frames of the input audio, which decoded far above full scale.");
}

} // namespace

void AppendStereo(std::span<const float> left, std::span<const float> right, std::vector<float>& interleaved) {
    const std::size_t start = interleaved.size();
    // Growing once up front keeps what the vector already holds and lets the loop write by index:
    // with 4 samples there, frame 1 lands at 6 and 7.
    interleaved.resize(start + kStereo * left.size());
    for (std::size_t frame = 0; frame < left.size(); ++frame) {
        interleaved[start + kStereo * frame] = left[frame];
        interleaved[start + kStereo * frame + 1] = right[frame];
    }
}

std::optional<double> ProbeAudioSeconds(const std::string& path) {
    // A negative duration counts as 0, so an empty result always means that probing failed.
    return Attempt([&] { return std::max(0.0, media::Probe(path).duration_seconds.value_or(0)); });
}

std::optional<InterleavedAudio> DecodeAudioFile(const std::string& path, int sample_rate, std::int64_t frame_limit) {
    auto samples = Attempt([&] {
        media::Decoder decoder(path, {sample_rate, kStereo});
        // A negative limit becomes 0 here; cast directly, -1 would turn into a huge one.
        auto read = decoder.ReadToEnd(static_cast<std::size_t>(std::max<std::int64_t>(0, frame_limit)));
        LogSilencedFrames(decoder);
        return read;
    });
    if (!samples || samples->empty())
        return std::nullopt;
    return InterleavedAudio{std::move(*samples), sample_rate};
}

std::vector<float> Resample(std::span<const float> samples, int from_rate, int to_rate, std::int64_t length) {
    media::Resampler resampler({from_rate, 1}, {to_rate, 1});
    std::vector<float> result;
    resampler.Process(samples, result);
    // Flushing brings out the samples that the resampler still holds back; without it the end
    // would be padded with silence by the resize.
    resampler.Flush(result);
    result.resize(length);
    return result;
}

AudioRangeReader::AudioRangeReader(const std::string& path, int sample_rate)
    : decoder_(Attempt([&] {
          return media::Decoder(path, {sample_rate, kStereo});
      })) {}

std::span<const float> AudioRangeReader::DecodeAudioRange(std::int64_t first_frame, std::int64_t frame_count) {
    // A start before the held range is gone for good, and one past its end would leave a gap, so
    // both give an empty span. Starting exactly at its end is allowed.
    const std::int64_t passed = first_frame - held_first_frame_;
    if (!decoder_ || passed < 0 || passed > StereoFrames(held_))
        return {};
    // With frames 0 to 999 held, a request for 1000 frames from 600 drops 1200 samples, keeps 400
    // frames and decodes 600 more.
    held_.erase(held_.begin(), held_.begin() + passed * kStereo);
    held_first_frame_ = first_frame;

    const std::size_t wanted = frame_count * kStereo;
    if (const std::size_t kept = held_.size(); kept < wanted) {
        held_.resize(wanted);
        const auto frames =
            Attempt([&decoder = *decoder_, rest = std::span(held_).subspan(kept)] { return decoder.Read(rest); });
        // A short read trims the buffer to the real frames; a failed one empties it, so that no
        // padding is handed out as audio.
        held_.resize(frames ? kept + *frames * kStereo : 0);
        // Later ranges come up short as well; the flag keeps the log line to one.
        if (frames && kept + *frames * kStereo < wanted && !std::exchange(at_end_, true))
            LogSilencedFrames(*decoder_);
    }
    return std::span(held_).first(std::min(wanted, held_.size()));
}

} // namespace zqm
