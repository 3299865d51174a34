#pragma once

#include "media/DamageRule.h"
#include "media/Ffmpeg.h"
#include "media/FileBytes.h"
#include "media/Mp3Reservoir.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace media {

/// The codec's frames of a file's best audio stream, in order, with their places. Private to this folder.
class FrameReader {
public:
    /// Stands on the first frame, if the stream has one.
    explicit FrameReader(const std::filesystem::path& file);

    /// The format of the stream's first frame.
    AudioFormat Format() const { return format_; }

    /// Null at the end of the stream.
    const AVFrame* Current() const;

    /// How many samples of each channel precede the current frame.
    std::int64_t Position() const { return position_; }

    void Advance();

    /// Decoded frames that DamageRule took for damage, and that were delivered as silence.
    std::int64_t SilencedFrames() const { return silenced_frames_; }

    /// Jumps to a frame some way before `position`, far enough for the codec to have settled by then. After false the
    /// reader is of no further use.
    bool JumpBefore(std::int64_t position);

private:
    struct Decoded {
        FramePtr frame = NewFrame();
        FrameLevel level;
        std::optional<FrameContent> content; ///< Measured only where the rule asks.
        std::int64_t place = -1;             ///< Of the packet that it was decoded from, in the file.
        /// The place of the packet in whose bytes its data begins, where it is MP3's; -1 where that is not known.
        std::int64_t data_begins_in = -1;
    };
    /// Of a packet sent to the decoder.
    struct Sent {
        std::int64_t place = -1;
        std::int64_t data_begins_in = -1;
    };
    /// The frames before the current one that are held, so that what it holds can be weighed against them.
    static constexpr std::size_t kFramesBehind = 4;
    /// How many of the latest packets of MP3 sent to the decoder are held: some of their frames have not come yet.
    static constexpr std::size_t kPacketsSent = 2 * (kFramesBehind + 1 + DamageRule::kFramesAhead);

    /// The frame `i` places after the current one; a negative `i` is one before it.
    Decoded& Ahead(std::ptrdiff_t i) { return ring_[(first_ + ring_.size() + i) % ring_.size()]; }
    const Decoded& Ahead(std::ptrdiff_t i) const { return ring_[(first_ + ring_.size() + i) % ring_.size()]; }
    const FrameContent& ContentOf(Decoded& decoded);
    /// Whether the frame `at` places after the current one stands out from the frames after it by its level, as `rule`
    /// weighs it.
    bool StandsOut(const DamageRule& rule, std::size_t at = 0) const;
    /// Whether the frame `at` places after the current one, which stands out, holds something other than the song
    /// around it.
    bool HoldsOtherThanTheSong(std::size_t at = 0);
    /// Whether the next frame, weighed as if the current one were delivered, is damage: the current one then holds the
    /// first of it, however much it looked like the song.
    bool DamageGoesOnInTheNextFrame();
    /// Whether the current frame, of MP3, begins its data in the bytes of the latest frame that was silenced, or in
    /// those of a frame before it: so does a frame that draws on the silenced frame's bytes. Or whether it begins its
    /// data in the bytes of a frame whose side information overlaps, or before, up to its own: whichever of the two
    /// the damage hit, it reads them.
    bool ReadsADamagedFrame() const;
    /// Lets go of every frame held.
    void Drop();

    /// Decodes until the current frame has the frames after it that its judgement needs, or the stream ends.
    void Fill();
    /// Judges the frame that has become the current one: one that holds damage is silenced, and counts as refused. At
    /// the end of the stream, judges the stream as a whole.
    void Arrive();
    void CheckWhole();
    /// Into `frame`.
    bool Receive(AVFrame& frame);
    void Refuse(int damage, std::int64_t count = 1);
    /// The decoder's refusal of the latest packet sent.
    void RefuseDecoding(int damage);
    /// Whether the packet lies where a download never wrote, in zeros that it left.
    bool IsUnwritten(const AVPacket& packet);
    void SendNextPacket();
    bool ReadPacket();
    void TakeInCount();
    /// `place_before` is where the file was read before the packet that came after them, or -1 for none.
    void RefuseFailedPages(std::int64_t pages, std::int64_t place_before);
    std::optional<std::int64_t> Timestamp() const;

    InputPtr input_;
    AVStream* stream_;
    CodecPtr codec_;
    PacketPtr packet_ = NewPacket();
    /// The frames before the current one, the current frame, then the frames after it: a ring whose frames are made
    /// once, for every stream.
    std::array<Decoded, kFramesBehind + 1 + DamageRule::kFramesAhead> ring_;
    std::size_t first_ = 0;       ///< Where the current frame is in `ring_`.
    std::size_t held_ = 0;        ///< How many frames are held from the current one on.
    std::size_t held_behind_ = 0; ///< How many frames before the current one are held.
    ContentMeter content_meter_;
    bool decoder_ended_ = false;
    DamageRule damage_rule_;
    AudioFormat format_;
    std::optional<std::int64_t> first_timestamp_;
    std::int64_t position_ = 0;
    int last_damage_ = 0;       ///< FFmpeg's code for the last packet that was skipped.
    std::int64_t refusals_ = 0; ///< Reads, packets and frames that were refused, and those that failed pages held.
    ChecksumFailures checksum_failures_;
    std::int64_t frames_decoded_ = 0;
    std::int64_t silenced_frames_ = 0;
    /// Whether the latest packet read lies where a download never wrote: it holds none of the song, and its refusal is
    /// where the download ended, not damage to it.
    bool unwritten_packet_ = false;
    /// The latest run of zeros that a packet was found in.
    UnwrittenRun unwritten_;
    Mp3Reservoir reservoir_; ///< Takes in the packets of MP3 alone.
    /// The latest packets of MP3 sent to the decoder: a ring.
    std::array<Sent, kPacketsSent> sent_{};
    std::size_t next_sent_ = 0;
    std::int64_t last_silenced_place_ = -1; ///< Of the packet of the latest frame silenced.
    /// The latest packets of MP3 whose side information says that their data runs over the next one's, or that of the
    /// one before over theirs: a ring, -1 where none. It holds two places for each packet that a frame still to be
    /// judged may read, as far back as the reservoir reaches, and for each packet sent since, so that however many of
    /// them damage hit, none that a frame reads is forgotten before it is judged. A frame reads none after its own,
    /// nor, after a jump, any before where the reading went on, so that a jump leaves none to forget.
    std::array<std::int64_t, 2 * (kPacketsSent + Mp3Reservoir::kMostFramesBack)> overlapping_;
    std::size_t next_overlapping_ = 0;

    // Where the stream's packets lie in the file, and how many bytes they hold.
    std::int64_t stream_end_ = std::numeric_limits<std::int64_t>::max(); ///< Where the tags at the end begin.
    std::int64_t first_packet_place_ = -1;
    std::int64_t last_place_ = 0;
    std::int64_t packet_bytes_ = 0;
    std::int64_t other_stream_bytes_ = 0;
    std::int64_t packets_ = 0;
};

} // namespace media
