#include "media/FrameReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <span>
#include <type_traits>

namespace media {
namespace {

constexpr int kMaxDamagedReadsInARow = 1000;

/// +20 dBFS. Lossy codecs overshoot full scale on loud masters, by up to about 14 dB on hard-clipped noise; a damaged
/// MP3 frame can decode to +30 dBFS and far beyond. A frame louder than this is damage, not sound.
constexpr double kLoudestSoundPeak = 10;

/// Whether any sample of a float frame lies beyond the loudest sound, or is no number at all. Integer samples cannot
/// pass full scale, and what a lossless codec gives is what was put in.
///
/// Runs on every frame, so it works on bits, which the compiler does with vector instructions: without its sign, a
/// float's bits are ordered as its magnitude is, and those of an infinity or a NaN lie above every number's. The
/// limit less such bits is negative exactly for a sample beyond it, and the sign bits are gathered by OR.
template <class Sample, class Bits> bool HoldsBurst(const AVFrame& frame, int planes, int samples_per_plane) {
    static_assert(sizeof(Sample) == sizeof(Bits) && std::is_signed_v<Bits>);
    constexpr Bits kMagnitude = std::numeric_limits<Bits>::max();
    constexpr Bits kLimit = std::bit_cast<Bits>(static_cast<Sample>(kLoudestSoundPeak));
    constexpr int kLanes = 16 / sizeof(Bits); // One vector of the baseline instruction set.
    const auto margin = [](Sample sample) -> Bits { return kLimit - (std::bit_cast<Bits>(sample) & kMagnitude); };
    std::array<Bits, kLanes> lanes{};
    for (int plane = 0; plane < planes; ++plane) {
        const auto* samples = reinterpret_cast<const Sample*>(frame.extended_data[plane]);
        int i = 0;
        for (; i + kLanes <= samples_per_plane; i += kLanes) {
            for (int lane = 0; lane < kLanes; ++lane)
                lanes[lane] |= margin(samples[i + lane]);
        }
        for (; i < samples_per_plane; ++i)
            lanes[0] |= margin(samples[i]);
    }
    return std::ranges::any_of(lanes, [](Bits lane) { return lane < 0; });
}

bool HoldsBurst(const AVFrame& frame) {
    const auto encoding = static_cast<AVSampleFormat>(frame.format);
    const int channels = frame.ch_layout.nb_channels;
    const bool planar = av_sample_fmt_is_planar(encoding);
    const int planes = planar ? channels : 1;
    const int samples_per_plane = planar ? frame.nb_samples : frame.nb_samples * channels;
    switch (av_get_packed_sample_fmt(encoding)) {
    case AV_SAMPLE_FMT_FLT:
        return HoldsBurst<float, std::int32_t>(frame, planes, samples_per_plane);
    case AV_SAMPLE_FMT_DBL:
        return HoldsBurst<double, std::int64_t>(frame, planes, samples_per_plane);
    default:
        return false;
    }
}

/// A decode that gives less than this share of what the container declares is no song.
constexpr std::int64_t kLeastShareOfTheDeclared = 10;

/// The length that the container declares in its header or timestamps, in samples; 0 where it declares none, or only
/// estimates one from its size and bit rate.
std::int64_t DeclaredSamples(const AVFormatContext& input, const AVStream& stream, int sample_rate) {
    if (input.duration_estimation_method == AVFMT_DURATION_FROM_BITRATE)
        return 0;
    const AVRational sample{1, sample_rate};
    if (stream.duration > 0)
        return av_rescale_q(stream.duration, stream.time_base, sample);
    return input.duration > 0 ? av_rescale_q(input.duration, AV_TIME_BASE_Q, sample) : 0;
}

CodecPtr OpenDecoder(const AVStream& stream) {
    const AVCodec* kind =
        Require(avcodec_find_decoder(stream.codecpar->codec_id), "The audio decoder is not available.");
    CodecPtr codec(Require(avcodec_alloc_context3(kind), "Failed to create the audio decoder."));
    Check(avcodec_parameters_to_context(codec.get(), stream.codecpar));
    codec->pkt_timebase = stream.time_base;
    Check(avcodec_open2(codec.get(), kind, nullptr));
    return codec;
}

bool IsLossy(const AVCodecContext& codec) {
    return codec.codec_descriptor->props & AV_CODEC_PROP_LOSSY;
}

/// Lossy codecs carry state from frame to frame; MP3's bit reservoir reaches furthest back.
int SettlingSamples(const AVCodecContext& codec) {
    return IsLossy(codec) ? codec.sample_rate : 0;
}

} // namespace

FrameReader::FrameReader(const std::filesystem::path& file)
    : input_(OpenInput(file)),
      stream_(Require(BestAudioStream(*input_), "No audio stream was found.")),
      codec_(OpenDecoder(*stream_)) {
    for (AVStream* stream : std::span(input_->streams, input_->nb_streams))
        stream->discard = stream == stream_ ? AVDISCARD_DEFAULT : AVDISCARD_ALL;

    if (Receive()) {
        format_ = {frame_->sample_rate, frame_->ch_layout.nb_channels};
        first_timestamp_ = Timestamp();
    } else {
        Check(last_damage_); // Nothing but damage is not a song.
        format_ = {codec_->sample_rate, codec_->ch_layout.nb_channels};
    }
    if (format_.sample_rate < 1 || format_.channels < 1)
        throw Error("Unsupported audio format.");
    declared_samples_ = DeclaredSamples(*input_, *stream_, format_.sample_rate);
}

void FrameReader::Advance() {
    position_ += av_rescale(frame_->nb_samples, format_.sample_rate, frame_->sample_rate);
    Receive();
}

bool FrameReader::JumpBefore(std::int64_t position) {
    const AVRational sample{1, format_.sample_rate};
    const bool clock_counts_samples = stream_->time_base.num == 1 && stream_->time_base.den % sample.den == 0;
    const int settling = SettlingSamples(*codec_);
    if (!first_timestamp_ || !clock_counts_samples || position <= 2 * settling)
        return false;

    const std::int64_t target = av_rescale_q(*first_timestamp_ + position - settling, sample, stream_->time_base);
    if (av_seek_frame(input_.get(), stream_->index, target, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    avcodec_flush_buffers(codec_.get());

    const auto timestamp = Receive() ? Timestamp() : std::nullopt;
    if (!timestamp)
        return false;
    position_ = *timestamp - *first_timestamp_;
    return position_ <= position - settling / 2;
}

bool FrameReader::Receive() {
    for (;;) {
        const int result = avcodec_receive_frame(codec_.get(), frame_.get());
        at_end_ = result == AVERROR_EOF;
        if (result >= 0)
            Inspect();
        // Noise in which the decoder now and then finds a frame decodes to a blip, not to a song; so does the header of
        // a long song over noise.
        if (at_end_ && (refusals_ > frames_decoded_ || position_ < declared_samples_ / kLeastShareOfTheDeclared))
            Check(last_damage_ < 0 ? last_damage_ : AVERROR_INVALIDDATA);
        if (result >= 0 || at_end_)
            return !at_end_;
        if (result == AVERROR(EAGAIN))
            SendNextPacket();
        else if (result == AVERROR(ENOMEM))
            Check(result);
        else
            Refuse(result);
    }
}

void FrameReader::Inspect() {
    if (!IsLossy(*codec_) || !HoldsBurst(*frame_)) {
        ++frames_decoded_;
        return;
    }
    // Silence of the frame's length keeps every later sample in its place.
    Check(av_frame_make_writable(frame_.get()));
    Check(av_samples_set_silence(frame_->extended_data, 0, frame_->nb_samples, frame_->ch_layout.nb_channels,
                                 static_cast<AVSampleFormat>(frame_->format)));
    ++silenced_frames_;
    Refuse(AVERROR_INVALIDDATA);
}

void FrameReader::Refuse(int damage, std::int64_t count) {
    last_damage_ = damage;
    refusals_ += count;
}

void FrameReader::SendNextPacket() {
    const int result = avcodec_send_packet(codec_.get(), ReadPacket() ? packet_.get() : nullptr);
    if (result == AVERROR(ENOMEM))
        Check(result);
    if (result < 0)
        Refuse(result);
}

bool FrameReader::ReadPacket() {
    for (int damaged_reads = 0;;) {
        av_packet_unref(packet_.get());
        const std::int64_t failed_pages = checksum_failures_.pages;
        const int result = [&] {
            const ChecksumFailureCount counting(checksum_failures_);
            return av_read_frame(input_.get(), packet_.get());
        }();
        if (checksum_failures_.pages > failed_pages)
            Refuse(AVERROR_INVALIDDATA, checksum_failures_.pages - failed_pages);
        if (result >= 0 && packet_->stream_index == stream_->index && packet_->size > 0)
            return true;
        if (result >= 0)
            continue;

        // Demuxers report a failed read as the end of the file, and a file that was cut short as damage.
        if (input_->pb)
            Check(input_->pb->error);
        if (result == AVERROR_EOF || (input_->pb && avio_feof(input_->pb)))
            return false;
        if (result != AVERROR_INVALIDDATA || ++damaged_reads > kMaxDamagedReadsInARow)
            Check(result);
        Refuse(result);
    }
}

std::optional<std::int64_t> FrameReader::Timestamp() const {
    if (frame_->pts == AV_NOPTS_VALUE)
        return std::nullopt;
    return av_rescale_q(frame_->pts, stream_->time_base, {1, format_.sample_rate});
}

} // namespace media
