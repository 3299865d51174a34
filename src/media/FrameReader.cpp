#include "media/FrameReader.h"

#include <span>

namespace media {
namespace {

constexpr int kMaxDamagedReadsInARow = 1000;

CodecPtr OpenDecoder(const AVStream& stream) {
    const AVCodec* kind =
        Require(avcodec_find_decoder(stream.codecpar->codec_id), "The audio decoder is not available.");
    CodecPtr codec(Require(avcodec_alloc_context3(kind), "Failed to create the audio decoder."));
    Check(avcodec_parameters_to_context(codec.get(), stream.codecpar));
    codec->pkt_timebase = stream.time_base;
    Check(avcodec_open2(codec.get(), kind, nullptr));
    return codec;
}

/// Lossy codecs carry state from frame to frame; MP3's bit reservoir reaches furthest back.
int SettlingSamples(const AVCodecContext& codec) {
    const bool lossy = codec.codec_descriptor->props & AV_CODEC_PROP_LOSSY;
    return lossy ? codec.sample_rate : 0;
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
            ++frames_decoded_;
        // Noise in which the decoder now and then finds a frame decodes to a blip, not to a song.
        if (at_end_ && refusals_ > frames_decoded_)
            Check(last_damage_);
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

void FrameReader::Refuse(int damage) {
    last_damage_ = damage;
    ++refusals_;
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
        const int result = av_read_frame(input_.get(), packet_.get());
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
