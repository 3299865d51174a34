#include "media/FrameReader.h"

#include "media/FileBytes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <type_traits>

namespace media {
namespace {

constexpr int kMaxDamagedReadsInARow = 1000;

/// The peak and the energy of a frame of float samples. Runs on every frame, so it works on bits, which the compiler
/// does with vector instructions: without its sign, a float's bits are ordered as its magnitude is, and those of an
/// infinity or a NaN lie above every number's.
template <class Sample, class Bits> FrameLevel Measure(const AVFrame& frame, int planes, int samples_per_plane) {
    static_assert(sizeof(Sample) == sizeof(Bits) && std::is_signed_v<Bits>);
    constexpr Bits kMagnitude = std::numeric_limits<Bits>::max();
    constexpr int kLanes = 16 / sizeof(Bits); // One vector of the baseline instruction set.
    std::array<Bits, kLanes> largest{};
    std::array<Sample, kLanes> squares{};
    const auto take = [&](int lane, Sample sample) {
        largest[lane] = std::max(largest[lane], static_cast<Bits>(std::bit_cast<Bits>(sample) & kMagnitude));
        squares[lane] += sample * sample;
    };
    for (int plane = 0; plane < planes; ++plane) {
        const auto* samples = reinterpret_cast<const Sample*>(frame.extended_data[plane]);
        int i = 0;
        for (; i + kLanes <= samples_per_plane; i += kLanes) {
            for (int lane = 0; lane < kLanes; ++lane)
                take(lane, samples[i + lane]);
        }
        for (; i < samples_per_plane; ++i)
            take(0, samples[i]);
    }
    const double count = static_cast<double>(planes) * samples_per_plane;
    double sum = 0;
    for (const Sample lane : squares)
        sum += lane;
    return {.peak = std::bit_cast<Sample>(std::ranges::max(largest)),
            .rms = count > 0 ? std::sqrt(sum / count) : 0,
            .samples = frame.nb_samples};
}

/// Integer samples cannot pass full scale, and measure as silence.
FrameLevel Measure(const AVFrame& frame) {
    const auto encoding = static_cast<AVSampleFormat>(frame.format);
    const int channels = frame.ch_layout.nb_channels;
    const bool planar = av_sample_fmt_is_planar(encoding);
    const int planes = planar ? channels : 1;
    const int samples_per_plane = planar ? frame.nb_samples : frame.nb_samples * channels;
    switch (av_get_packed_sample_fmt(encoding)) {
    case AV_SAMPLE_FMT_FLT:
        return Measure<float, std::int32_t>(frame, planes, samples_per_plane);
    case AV_SAMPLE_FMT_DBL:
        return Measure<double, std::int64_t>(frame, planes, samples_per_plane);
    default:
        return {.samples = frame.nb_samples};
    }
}

/// A stream whose packets fill less than this share of the bytes from its first packet to where it ends, less those of
/// the file's other streams and those that a download never wrote, is mostly bytes in which the demuxer found nothing:
/// noise, or the header of a long song over noise. A song cut short fills all the bytes that are there.
constexpr std::int64_t kLeastShareOfTheBytes = 10;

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
    overlapping_.fill(-1);
    if (input_->pb) {
        if (const std::int64_t end = WhereEndTagsBegin(*input_->pb); end >= 0)
            stream_end_ = end;
    }
    // The other streams are read too, so that their bytes are told apart from those in which nothing was found.
    Fill();
    if (held_ > 0) {
        format_ = {Ahead(0).frame->sample_rate, Ahead(0).frame->ch_layout.nb_channels};
        first_timestamp_ = Timestamp();
    } else {
        Check(last_damage_); // Nothing but damage is not a song.
        format_ = {codec_->sample_rate, codec_->ch_layout.nb_channels};
    }
    if (format_.sample_rate < 1 || format_.channels < 1)
        throw Error("Unsupported audio format.");
    damage_rule_ = DamageRule(format_.sample_rate);
    Arrive();
}

const AVFrame* FrameReader::Current() const {
    return held_ > 0 ? Ahead(0).frame.get() : nullptr;
}

void FrameReader::Advance() {
    AVFrame& current = *Ahead(0).frame;
    position_ += av_rescale(current.nb_samples, format_.sample_rate, current.sample_rate);
    // The decoder lets go of what a frame held when it fills it anew: the oldest frame behind, or for a lossless codec,
    // which is not judged, the current one again.
    if (IsLossy(*codec_)) {
        held_behind_ = std::min(held_behind_ + 1, kFramesBehind);
        first_ = (first_ + 1) % ring_.size();
    }
    --held_;
    Fill();
    Arrive();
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
    Drop();
    decoder_ended_ = false;
    // The bytes are weighed from the new place on.
    first_packet_place_ = -1;
    packet_bytes_ = other_stream_bytes_ = packets_ = 0;
    // The settling frames before the place bring the rule up to date.
    damage_rule_.Restart();
    reservoir_.Restart();
    sent_ = {};
    last_silenced_place_ = -1;
    Fill();

    const auto timestamp = held_ > 0 ? Timestamp() : std::nullopt;
    if (!timestamp)
        return false;
    Arrive();
    position_ = *timestamp - *first_timestamp_;
    return position_ <= position - settling / 2;
}

void FrameReader::Drop() {
    for (Decoded& decoded : ring_)
        av_frame_unref(decoded.frame.get());
    held_ = held_behind_ = 0;
}

void FrameReader::Fill() {
    // The rule judges only what a lossy codec made; any other frame is delivered as soon as it is decoded.
    const bool lossy = IsLossy(*codec_);
    const std::size_t wanted = lossy ? DamageRule::kFramesAhead + 1 : 1;
    while (!decoder_ended_ && held_ < wanted) {
        Decoded& next = Ahead(static_cast<std::ptrdiff_t>(held_));
        if (!Receive(*next.frame)) {
            decoder_ended_ = true;
            break;
        }
        next.level = lossy ? Measure(*next.frame) : FrameLevel{};
        next.content.reset();
        next.place = next.frame->pkt_pos;
        const auto sent = std::ranges::find(sent_, next.place, &Sent::place);
        next.data_begins_in = next.place >= 0 && sent != sent_.end() ? sent->data_begins_in : -1;
        ++held_;
    }
}

void FrameReader::Arrive() {
    if (held_ == 0) {
        CheckWhole();
        return;
    }
    if (!IsLossy(*codec_)) {
        ++frames_decoded_;
        return;
    }
    Decoded& current = Ahead(0);
    // Damage reaches a frame or two: a first frame of it that passes for an attack or the song louder is told by the
    // next one. It reaches the frame before the one that it hit too, at times too little for it to stand out, but past
    // full scale and the song.
    const bool damaged = StandsOut(damage_rule_)
                             ? ReadsADamagedFrame() || HoldsOtherThanTheSong() || DamageGoesOnInTheNextFrame()
                             : damage_rule_.PassesTheSong(current.level) && DamageGoesOnInTheNextFrame();
    damage_rule_.Delivered(current.level, damaged);
    if (!damaged) {
        ++frames_decoded_;
        return;
    }
    // Silence of the frame's length keeps every later sample in its place.
    AVFrame* frame = current.frame.get();
    Check(av_frame_make_writable(frame));
    Check(av_samples_set_silence(frame->extended_data, 0, frame->nb_samples, frame->ch_layout.nb_channels,
                                 static_cast<AVSampleFormat>(frame->format)));
    current.content = FrameContent{.silenced = true};
    ++silenced_frames_;
    last_silenced_place_ = std::max(last_silenced_place_, current.place);
    Refuse(AVERROR_INVALIDDATA);
}

const FrameContent& FrameReader::ContentOf(Decoded& decoded) {
    if (!decoded.content)
        decoded.content = content_meter_.Measure(*decoded.frame);
    return *decoded.content;
}

bool FrameReader::StandsOut(const DamageRule& rule, std::size_t at) const {
    const std::size_t held_ahead = held_ - 1 - at;
    std::array<FrameLevel, DamageRule::kFramesAhead> ahead{};
    for (std::size_t i = 0; i < held_ahead; ++i)
        ahead[i] = Ahead(static_cast<std::ptrdiff_t>(at + i) + 1).level;
    return rule.StandsOut(Ahead(static_cast<std::ptrdiff_t>(at)).level, std::span(ahead).first(held_ahead));
}

bool FrameReader::HoldsOtherThanTheSong(std::size_t at) {
    const auto place = static_cast<std::ptrdiff_t>(at);
    const std::size_t held_behind = std::min(held_behind_ + at, kFramesBehind);
    std::array<FrameContent, kFramesBehind> behind;
    for (std::size_t i = 0; i < held_behind; ++i)
        behind[i] = ContentOf(Ahead(place - static_cast<std::ptrdiff_t>(i) - 1));
    const std::size_t held_ahead = held_ - 1 - at;
    std::array<FrameContent, DamageRule::kFramesAhead> ahead;
    for (std::size_t i = 0; i < held_ahead; ++i)
        ahead[i] = ContentOf(Ahead(place + static_cast<std::ptrdiff_t>(i) + 1));
    return DamageRule::HoldsOtherThanTheSong(Ahead(place).level, ContentOf(Ahead(place)),
                                             std::span(behind).first(held_behind), std::span(ahead).first(held_ahead));
}

bool FrameReader::ReadsADamagedFrame() const {
    // Damage to a frame reaches every frame after it that begins its data in its bytes, however many frames of silence,
    // which take few bytes, lie between them. A frame that begins its data further back is taken so too: its side
    // information says where its data begins, not where it ends.
    const Decoded& current = Ahead(0);
    const auto reads = [&](std::int64_t place) { return current.data_begins_in <= place && place <= current.place; };
    return current.data_begins_in >= 0 &&
           (current.data_begins_in <= last_silenced_place_ || std::ranges::any_of(overlapping_, reads));
}

bool FrameReader::DamageGoesOnInTheNextFrame() {
    if (held_ < 2)
        return false;
    // Asked only of a frame that stands out or passes the song, so the copy is rare.
    DamageRule rule = damage_rule_;
    rule.Delivered(Ahead(0).level, false);
    return StandsOut(rule, 1) && HoldsOtherThanTheSong(1);
}

void FrameReader::CheckWhole() {
    // Noise in which the decoder now and then finds a frame decodes to a blip, not to a song.
    const bool mostly_refused = refusals_ > frames_decoded_;
    std::int64_t span = last_place_ - first_packet_place_ - other_stream_bytes_;
    const auto mostly_unread = [&] { return first_packet_place_ >= 0 && span > kLeastShareOfTheBytes * packet_bytes_; };
    // Only what would be refused is read again.
    if (mostly_unread() && input_->pb)
        span -= UnwrittenBytes(*input_->pb, first_packet_place_, last_place_);
    if (mostly_refused || mostly_unread())
        Check(last_damage_ < 0 ? last_damage_ : AVERROR_INVALIDDATA);
}

bool FrameReader::Receive(AVFrame& frame) {
    for (;;) {
        const int result = avcodec_receive_frame(codec_.get(), &frame);
        if (result >= 0)
            return true;
        if (result == AVERROR_EOF)
            return false;
        if (result == AVERROR(EAGAIN))
            SendNextPacket();
        else if (result == AVERROR(ENOMEM))
            Check(result);
        else
            RefuseDecoding(result);
    }
}

void FrameReader::Refuse(int damage, std::int64_t count) {
    last_damage_ = damage;
    refusals_ += count;
}

void FrameReader::RefuseDecoding(int damage) {
    // A container that lists its packets, as MP4 does, has its demuxer read a download's zeros as packets, which the
    // decoder refuses one by one: the song was cut short there, as where a file ends. Nothing but zeros is no song.
    if (unwritten_packet_)
        last_damage_ = damage;
    else
        Refuse(damage);
}

bool FrameReader::IsUnwritten(const AVPacket& packet) {
    // Most packets show a byte other than zero at once.
    const std::span bytes(packet.data, static_cast<std::size_t>(packet.size));
    if (!input_->pb || packet.pos < 0 || std::ranges::any_of(bytes, [](std::uint8_t byte) { return byte != 0; }))
        return false;
    // Packets of zeros follow one another through the zeros in the file, which are read a little ahead of each, so
    // that however a file lists its packets, each costs at most a few blocks more than its own bytes.
    const std::int64_t end = packet.pos + packet.size;
    if (!unwritten_.Holds(packet.pos, end))
        unwritten_ = UnwrittenRunAround(*input_->pb, packet.pos, end).value_or(UnwrittenRun{});
    return unwritten_.Holds(packet.pos, end);
}

void FrameReader::SendNextPacket() {
    const int result = avcodec_send_packet(codec_.get(), ReadPacket() ? packet_.get() : nullptr);
    if (result == AVERROR(ENOMEM))
        Check(result);
    if (result < 0)
        RefuseDecoding(result);
}

bool FrameReader::ReadPacket() {
    std::int64_t unwritten_passed = 0;
    for (int damaged_reads = 0;;) {
        av_packet_unref(packet_.get());
        const std::int64_t failed_pages = checksum_failures_.pages;
        const std::int64_t place_before = input_->pb ? avio_tell(input_->pb) : -1;
        const int result = [&] {
            const ChecksumFailureCount counting(checksum_failures_);
            return av_read_frame(input_.get(), packet_.get());
        }();
        if (input_->pb)
            last_place_ = std::max(last_place_, std::min(avio_tell(input_->pb), stream_end_));
        const bool ours = result >= 0 && packet_->stream_index == stream_->index;
        // The stream ends where the tags begin. A cover in them comes before the stream's first packet.
        const bool tagged = result >= 0 && packet_->pos >= stream_end_;
        if (ours && tagged)
            return false;
        if (checksum_failures_.pages > failed_pages)
            RefuseFailedPages(checksum_failures_.pages - failed_pages, ours ? place_before : -1);
        if (ours && packet_->size > 0) {
            TakeInCount();
            unwritten_packet_ = IsUnwritten(*packet_);
            if (codec_->codec_id == AV_CODEC_ID_MP3 && packet_->pos >= 0) {
                const std::span bytes(packet_->data, static_cast<std::size_t>(packet_->size));
                const Mp3Reservoir::Taken taken = reservoir_.Take(bytes, packet_->pos);
                sent_[next_sent_] = {packet_->pos, taken.data_begins_in};
                next_sent_ = (next_sent_ + 1) % sent_.size();
                if (taken.overlapped >= 0)
                    for (const std::int64_t place : {taken.overlapped, packet_->pos}) {
                        overlapping_[next_overlapping_] = place;
                        next_overlapping_ = (next_overlapping_ + 1) % overlapping_.size();
                    }
            }
            return true;
        }
        if (result >= 0) {
            if (first_packet_place_ >= 0)
                other_stream_bytes_ += packet_->size;
            continue;
        }

        // Demuxers report a failed read as the end of the file, and a file that was cut short as damage.
        if (input_->pb)
            Check(input_->pb->error);
        if (result == AVERROR_EOF || (input_->pb && avio_feof(input_->pb)))
            return false;
        if (result != AVERROR_INVALIDDATA)
            Check(result);
        // A search through the zeros that a download left is no sign of damage, however long they are. Demuxers search
        // forwards, so that such reads pass over no more than the file holds.
        if (input_->pb && place_before >= 0) {
            const std::int64_t unwritten = UnwrittenBytes(*input_->pb, place_before, avio_tell(input_->pb));
            unwritten_passed += unwritten;
            if (unwritten > 0 && unwritten_passed <= avio_size(input_->pb))
                continue;
        }
        if (++damaged_reads > kMaxDamagedReadsInARow)
            Check(result);
        Refuse(result);
    }
}

void FrameReader::TakeInCount() {
    if (first_packet_place_ < 0)
        first_packet_place_ = packet_->pos >= 0 ? packet_->pos : std::max<std::int64_t>(0, last_place_ - packet_->size);
    packet_bytes_ += packet_->size;
    ++packets_;
}

void FrameReader::RefuseFailedPages(std::int64_t pages, std::int64_t place_before) {
    // A page holds as many packets as its bytes do: those between where the last good page ended and where the page of
    // this packet begins were passed over. Where a download stopped, they were never written, and count as the page
    // that failed: the end of a song cut short counts as nothing.
    std::int64_t packets = pages;
    if (place_before >= 0 && packet_->pos > place_before && packet_bytes_ > 0 &&
        UnwrittenBytes(*input_->pb, place_before, packet_->pos) == 0)
        packets = std::max(packets, (packet_->pos - place_before) * packets_ / packet_bytes_);
    Refuse(AVERROR_INVALIDDATA, packets);
}

std::optional<std::int64_t> FrameReader::Timestamp() const {
    const AVFrame& frame = *Ahead(0).frame;
    if (frame.pts == AV_NOPTS_VALUE)
        return std::nullopt;
    return av_rescale_q(frame.pts, stream_->time_base, {1, format_.sample_rate});
}

} // namespace media
