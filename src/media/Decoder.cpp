/*
 * Turns a media file into interleaved float samples at a chosen rate and channel count. Decoder
 * forwards to its Stream, where Read copies out of ready_ and Refill tops that up by sending the
 * reader's frames through Convert into a resampler. Seek moves the reader to a little before the
 * target and leaves the surplus to be dropped by two marks: source_start_, in source samples, and
 * consumed_, in delivered ones. ResampledFrames stands apart and finds a length by resampling
 * silence.
 */
#include "media/Decoder.h"

#include "media/FrameReader.h"
#include "media/Resampler.h"

#include <algorithm>
#include <numeric>

namespace media {
namespace {

/// The frame's planes without their first `skipped` samples.
std::vector<const std::uint8_t*> PlanesFrom(const AVFrame& frame, int skipped) {
    const auto encoding = static_cast<AVSampleFormat>(frame.format);
    const int planes = av_sample_fmt_is_planar(encoding) ? frame.ch_layout.nb_channels : 1;
    // Packed samples hold all channels in one plane, planar ones a channel in each, so a step is 4
    // bytes for packed 16-bit stereo and 2 for planar.
    const int stride = av_get_bytes_per_sample(encoding) * frame.ch_layout.nb_channels / planes;
    std::vector<const std::uint8_t*> starts(frame.extended_data, frame.extended_data + planes);
    for (const std::uint8_t*& start : starts)
        start += skipped * stride;
    return starts;
}

} // namespace

class Decoder::Stream {
public:
    Stream(const std::filesystem::path& file, AudioFormat wanted) : file_(file), reader_(file) {
        format_.sample_rate = wanted.sample_rate > 0 ? wanted.sample_rate : reader_.Format().sample_rate;
        format_.channels = wanted.channels > 0 ? wanted.channels : reader_.Format().channels;
    }

    AudioFormat Format() const { return format_; }

    std::int64_t SilencedFrames() const { return reader_.SilencedFrames(); }

    std::size_t Read(std::span<float> samples) {
        // Delivers whole frames only: a span of 7 samples in stereo gets 6.
        const std::size_t wanted = samples.size() - samples.size() % format_.channels;
        std::size_t filled = 0;
        while (filled < wanted && Refill()) {
            const std::size_t count = std::min(wanted - filled, ready_.size() - consumed_);
            std::copy_n(ready_.data() + consumed_, count, samples.data() + filled);
            consumed_ += count;
            filled += count;
        }
        return filled / format_.channels;
    }

    void Seek(std::int64_t frame) {
        // Resampling repeats its phases every `source_period` samples. Restarted at such a place, and early enough to
        // fill its filter, it gives the very samples of a run from the start.
        constexpr int kFilterLeadIn = 1024;
        const int common = std::gcd(reader_.Format().sample_rate, format_.sample_rate);
        const int source_period = reader_.Format().sample_rate / common;
        const int period = format_.sample_rate / common;
        // From 44100 to 48000 Hz the periods are 147 and 160. Frame 48000 gives 300 - 6 - 2 = 292
        // periods, so conversion starts at source sample 42924, 1176 before the target. The 2
        // covers what the division of the lead-in rounds away, which keeps the lead above 1024
        // unless the start of the file cuts it.
        const std::int64_t periods = std::max<std::int64_t>(0, frame / period - kFilterLeadIn / source_period - 2);

        source_start_ = periods * source_period;
        // Where the reader cannot jump, the file begins again, and Convert passes over everything
        // before source_start_.
        if (!reader_.JumpBefore(source_start_))
            reader_ = FrameReader(file_);
        // Dropped without a flush, since its tail belongs to the old place.
        resampler_.reset();
        ready_.clear();
        // In the example 48000 - 46720 = 1280 frames, which Refill discards as they are converted.
        consumed_ = (frame - periods * period) * format_.channels;
    }

private:
    /// Converts until there is a sample to deliver; false at the end of the stream.
    bool Refill() {
        // After a seek, consumed_ may exceed what is ready: with 2560 to drop and 2000 ready, 560
        // carry over to the next pass.
        while (consumed_ >= ready_.size()) {
            consumed_ -= ready_.size();
            ready_.clear();
            if (const AVFrame* frame = reader_.Current()) {
                Convert(*frame);
                reader_.Advance();
            } else if (resampler_) {
                FinishResampling();
            } else {
                return false;
            }
        }
        return true;
    }

    void Convert(const AVFrame& frame) {
        // With source_start_ at 42924, a frame of 1152 samples at 42000 loses its first 924; one
        // that ends before the start is dropped whole.
        const std::int64_t skipped = std::max<std::int64_t>(0, source_start_ - reader_.Position());
        if (skipped >= frame.nb_samples)
            return;

        // Files that were joined together change their rate or channels midway.
        const SampleLayout layout = SampleLayout::Of(frame);
        if (resampler_ && layout != source_layout_)
            FinishResampling();
        if (!resampler_)
            resampler_.emplace(source_layout_ = layout, format_);
        const int first = static_cast<int>(skipped);
        resampler_->Process(PlanesFrom(frame, first).data(), frame.nb_samples - first, ready_);
    }

    // Delivers the tail and removes the resampler, so that Convert builds the next one for the new
    // layout and Refill can see that the stream is over.
    void FinishResampling() {
        if (!resampler_)
            return;
        resampler_->Flush(ready_);
        resampler_.reset();
    }

    std::filesystem::path file_;
    FrameReader reader_;
    AudioFormat format_;
    SampleLayout source_layout_;
    std::optional<Resampler> resampler_;
    std::int64_t source_start_ = 0; ///< Source samples before this one are passed over.
    std::vector<float> ready_;
    std::size_t consumed_ = 0; ///< Of `ready_`; after a seek it reaches into what is still to be converted.
};

Decoder::Decoder(const std::filesystem::path& file, AudioFormat wanted)
    : stream_(std::make_unique<Stream>(file, wanted)) {}

Decoder::Decoder(Decoder&&) noexcept = default;
Decoder& Decoder::operator=(Decoder&&) noexcept = default;
Decoder::~Decoder() = default;

AudioFormat Decoder::Format() const {
    return stream_->Format();
}

std::int64_t Decoder::SilencedFrames() const {
    return stream_->SilencedFrames();
}

std::size_t Decoder::Read(std::span<float> samples) {
    return stream_->Read(samples);
}

std::vector<float> Decoder::ReadToEnd(std::size_t frame_limit) {
    constexpr std::size_t kBlockFrames = 8192;
    const std::size_t channels = Format().channels;
    std::vector<float> samples;
    std::vector<float> block(kBlockFrames * channels);
    for (std::size_t read = 0; read < frame_limit;) {
        // A limit of 10000 reads 8192 frames, then 1808. Memory grows with what is delivered, not
        // with the limit.
        const std::size_t wanted = std::min(kBlockFrames, frame_limit - read);
        const std::size_t frames = Read(std::span(block).first(wanted * channels));
        if (frames == 0)
            break;
        samples.insert(samples.end(), block.data(), block.data() + frames * channels);
        read += frames;
    }
    return samples;
}

void Decoder::Seek(std::int64_t frame) {
    stream_->Seek(std::max<std::int64_t>(0, frame));
}

std::int64_t ResampledFrames(std::int64_t frames, int source_rate, int rate) {
    if (source_rate == rate)
        return frames;
    // The count depends on the rates alone, so silence of one channel tells it.
    constexpr std::int64_t kBlockFrames = 1 << 16;
    Resampler resampler(AudioFormat{source_rate, 1}, AudioFormat{rate, 1});
    const std::vector<float> silence(kBlockFrames);
    std::vector<float> output;
    std::int64_t made = 0;
    // 100000 frames go in as 65536 and 34464; clearing the output after each block keeps memory
    // small however long the stream is.
    for (std::int64_t left = frames; left > 0; left -= kBlockFrames) {
        resampler.Process(std::span(silence).first(static_cast<std::size_t>(std::min(left, kBlockFrames))), output);
        made += std::ssize(output);
        output.clear();
    }
    resampler.Flush(output);
    return made + std::ssize(output);
}

} // namespace media
