#pragma once

#include "media/Ffmpeg.h"

extern "C" {
#include <libavutil/tx.h>
}

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace media {

/// How loud one decoded frame is, over all its channels.
struct FrameLevel {
    double peak = 0; ///< The largest magnitude; infinite where a sample is no number.
    double rms = 0;
    std::int64_t samples = 0; ///< Of each channel.
};

/// What one decoded frame holds: its energy in each octave, over all its channels. Its shape is the music's, whatever
/// its level.
struct FrameContent {
    static constexpr std::size_t kOctaves = 8;
    /// The samples of each block whose loudness is kept.
    static constexpr int kBlockSamples = 64;
    /// Of a longer frame, only its first blocks are measured.
    static constexpr std::size_t kMostBlocks = 128;
    /// The shortest frames, of 128 samples (Vorbis's short ones), see each tone spread over 1.4 kHz around it.
    static constexpr std::size_t kShortFrameBlocks = 2;
    std::array<double, kOctaves> energy{}; ///< The lowest octave first; the last reaches to half the sample rate.
    /// Its energy in each octave as a frame of kShortFrameBlocks blocks would see it, each tone spread over the octaves
    /// around as so short a window spreads it: what such a frame is weighed against. A frame no longer than that holds
    /// its own energy here.
    std::array<double, kOctaves> short_window_energy{};
    /// The mean square of each block of kBlockSamples samples in turn, over the samples of all its channels, as
    /// FrameLevel::rms is (the last one may hold fewer): how its sound comes and goes within it.
    std::array<float, kMostBlocks> blocks{};
    std::size_t block_count = 0;
    bool silenced = false; ///< As damage: it held no silence.
};

/// Measures what frames of float samples hold, by FFmpeg's real transform. One thread at a time.
class ContentMeter {
public:
    ContentMeter();
    ContentMeter(ContentMeter&&) noexcept;
    ContentMeter& operator=(ContentMeter&&) noexcept;
    ~ContentMeter();

    /// A frame of integer samples holds nothing that the rule judges.
    FrameContent Measure(const AVFrame& frame);

    /// The tables of how the shortest frames see a longer one that are kept, one for each size and sample rate needed
    /// last: a stream may change its rate from frame to frame.
    static constexpr std::size_t kMostShortWindows = 6;
    /// How many of those tables it holds now.
    std::size_t ShortWindowsHeld() const;

private:
    struct Transform;
    struct ShortWindow;

    const Transform& TransformOf(int size);
    const ShortWindow& ShortWindowOf(int size, int sample_rate);

    std::vector<Transform> transforms_;      ///< One for each size that was needed.
    std::vector<ShortWindow> short_windows_; ///< The latest last.
    std::vector<float> samples_;
    std::vector<float> window_;
    std::vector<AVComplexFloat> bins_;
    std::vector<double> powers_; ///< Of each bin, over all the frame's channels.
};

/// Tells a decoded frame of a lossy codec that damage made from the frames around it. Private to this folder.
///
/// A damaged frame stands out from its neighbours by its level, and holds something other than the song around it.
/// Only a frame that stands out is looked into, so that what the rule costs is its level's measure alone.
///
/// By its level, a damaged frame stands far above its neighbours, in its peak and in its energy both. Its peak is more
/// than 1.41 times (+3 dB) the loudest of full scale, the second loudest peak delivered in the second before it, the
/// third loudest of the song before that, and the peak that half of the frames just after it reach; the song's first
/// frame, which has nothing before it, more than twice (+6 dB), and the frame just after one that was silenced more
/// than that loudest itself. Its root mean square is more than 1.5 dB above the louder of the second loudest of the few
/// frames before it and what half of those after it reach, or its peak more than 15 dB above its own root mean square.
/// A song that is loud throughout is as loud in the frames around and as loud as it was before, a hit after silence
/// carries on into the frames after it, and a codec's overshoot on a clipped master raises the peak and not the energy:
/// all three pass. Damage that reaches a few frames, and one frame of it that passed, shelter none of the others. A
/// frame that holds no number is always damage. Frames that were silenced count as silence, so that the frames that the
/// damage reaches after it are judged against the song.
class DamageRule {
public:
    /// The frames after a frame that its judgement takes into account.
    static constexpr std::size_t kFramesAhead = 8;

    explicit DamageRule(int sample_rate = 0) : sample_rate_(sample_rate) {}

    /// `ahead` are the frames that follow it in the stream, at most kFramesAhead of them; fewer only at its end. True
    /// too for a frame that holds no number.
    bool StandsOut(const FrameLevel& frame, std::span<const FrameLevel> ahead) const;

    /// Whether a frame that stands out, of `level`, holds something other than the song in the frames around it, as
    /// damage does, and not the same music louder. `behind` are the few frames before it, the latest first, and
    /// `ahead` those after it, as StandsOut takes them. A frame above +40 dBFS, or with no number, always does, and so
    /// does the frame just after one that was silenced, which the damage reached (the reader takes one of MP3 that
    /// begins its data in a silenced frame's bytes, or in those of two frames whose data overlaps, for damage too,
    /// before it asks).
    ///
    /// A frame far above each of those before it, whose note carries on above them, is an attack: its octaves rise
    /// above those of the second loudest frame after it alike, within 20 dB of their median, which is at most 20 dB, as
    /// the note fades from it; a note that fades faster, as a short hit within its first frame, passes where its
    /// octaves rise so (within 35 dB of their median in a frame of 512 samples and more where the median stands above
    /// the frames after, and however unevenly in such a frame where the second loudest frame after stands 40 dB below
    /// it and the next stands no higher in its own loudest octave; in a frame of 128 samples, where its median octave
    /// stands above the frames after as a frame so short sees them) and the loudness of its blocks, from the loudest
    /// on, through 1,536 samples, falls along a straight line, by 0.1 dB a block at least and within 2 dB of it
    /// (blocks 60 dB below the loudest left out, up to a quarter of
    /// those followed, or of those through the last block above them, where it fades out for good after 1,536 samples,
    /// or, where it does so sooner, but through 1,024 samples at least, along the line through those blocks alone,
    /// which comes to 60 dB below the loudest where they end);
    /// in a frame shorter than 1,024 samples, where it stands farther off, also through its first 1,536 samples alone,
    /// as a fast fade bends into the codec's floor after them, or, but in a frame of 128 samples, through its first
    /// 1,024 samples by 1.5 dB a block at least and within 1.5 dB, those after through 1,536 samples nowhere more than
    /// 5 dB below that line, as the floor that the fast fade meets within them stands above and below it by turns; in a
    /// frame of 1,536 samples and more, whose window
    /// spreads the hit's noise over the frame after it, through 1,536 samples only, and within 3 dB, and from the
    /// loudest block followed where the frame's last block stands 18 dB above its first, as where the hit strikes in it
    /// and its loudest blocks lie in the next frame; in a frame of
    /// 1,152 samples up to those, where it stands farther off, also along the line drawn without the eighth of the
    /// blocks that stand farthest off the first, or without a run of blocks within 576 samples after the loudest that
    /// all stand below it, as a codec that switches to short windows around the strike leaves a few far below the fade;
    /// in a frame of 1,024 samples up to those, also along two lines of one slope, each through 4 blocks at least and
    /// within 2 dB of them, with a step down of at most 20 dB between them within a frame, 4 blocks at least from where
    /// it begins, as a codec may leave the fade stepping down; or so through 1,536 samples, the blocks after nowhere
    /// more than 2 dB below the second line, as the floor onto which it steps rises again; or, in a hit's own frame,
    /// along a line through 256 samples at least, by 0.5 dB a block at least and within 1.5 dB, the blocks after it
    /// through 1,536 samples nowhere above it and, from 128 samples past its end on, each 12 dB below where it reached,
    /// as a codec that squashes a loud master may leave the fade falling off a cliff (where it fades out for good
    /// sooner than 1,536 samples after the loudest, but through 1,280 samples at least, as a loud master's fastest hits
    /// may, followed off a cliff alone, from the hit's own frame and its second alike); along two lines so too in a
    /// frame of 128 samples, by 0.5 dB a block at least, as the long window after it may leave a fast fade stepping
    /// down; or there through its first 640 samples, by 1.5 dB a block at least and within 1.5 dB, those after through
    /// 1,536 samples nowhere more than 12 dB below that line, as the longer windows after hold a fast fade above it, or
    /// let it dip below as they change. Where the next frame falls back to those before, it is a burst, however like
    /// the note after it. A short hit strikes: in a frame shorter than 1,536 samples, it reaches its loudest block
    /// within 320 samples of coming within 10 dB of it, where damage after silence swells to its loudest as the codec's
    /// window shapes it. Such a short hit
    /// passes too where the frame just before holds its lead-in, which a codec's long window spreads back over it, if
    /// the mean of that frame's blocks stands 10 dB below the hit's loudest block, and the hit is an attack so after
    /// the frames before that one. A frame that begins a louder passage, as a chorus that enters on a downbeat, whose
    /// next frame and second loudest frame after it stand 6 dB above each frame before, is an attack where its octaves
    /// rise so too. A short hit's second frame of 512 samples and more, whose blocks fall on along the line from the
    /// hit's loudest block before it, as the attack's do (within 3 dB where the hit's frame holds 1,536 samples and
    /// more, and 3.75 dB where it holds 2,048 and the fade falls by 0.5 dB a block at least, drawn again so where it
    /// holds 1,152 samples, stepping down so, or off a cliff as the hit's own frame may, where it holds 1,024, stepping
    /// down so where it holds 128, by 0.5 dB a block at least, or held above
    /// the line of its first 640 samples so, or through its first 1,536 samples alone where it holds 128, or 512 to
    /// 1,024, as the fast fade may bend into the codec's floor past them, or meet it within them as in the hit's own
    /// frame where that holds more than 128 samples, short of 1,024, or a codec's quantization hold it above its line
    /// and then let it fall away), and whose peak stands at most 13 dB above that block's energy (or its own loudest
    /// block's, where the hit struck in the last block of a frame of 1,536 samples and more so), passes however far
    /// above the frames around it it stands, and however unevenly; so does one of 128 samples that stands 6 dB above
    /// the hit's frame before it, as short, or follows one whose last block stands 18 dB above its first, where the hit
    /// struck in that frame's last samples, and whose octaves rise within 14 dB of a median that stands above the
    /// frames after, as it sees them. Where the hit struck in the last block of one of the shortest frames so, a second
    /// frame whose loudest block stands above each of that frame's may fall along the line from its own loudest block
    /// instead, as the hit's own frame is followed, and one of 128 samples may go on with a fade held above its line,
    /// or dipping below it, as one of 512 samples and more may. Any other frame is weighed, octave by octave, against
    /// the second loudest of all the frames around: its octaves rise alike, within 10 dB of their median, which is at
    /// most 30 dB, and its peak stands at most 13.5 dB above its energy, unless its loudest block of 64 samples stands
    /// 12 dB above the loudest of the frames just before and after it while its first and last two blocks stand within
    /// 6 dB of that (in a frame of 576 samples and more), a burst over within the frame, as damage that scales the
    /// music of part of it leaves (but for a lone hit struck over a quiet bed, below, which may be over so fast); or
    /// none of them rises by more than 3 dB above the frame just before it, which was delivered, as an attack's second
    /// frame. A hit that begins in the frame, whose next two frames stand 6 dB above the frame before it, where no
    /// frame before it was silenced, may stand however far above its energy; so may a shorter second frame of a short
    /// hit that goes on so. A hit amid a loud passage, as a crash and a kick on a downbeat of a chorus, may rise within
    /// 14 dB of a median of at most 6 dB where its next two frames both stand 1 dB above the frame before it, and
    /// within 12.5 dB where they fall back by less than 4 dB. A hit that begins late in its frame, after the bar's
    /// tail, passes however unevenly it rises where its next two frames go on so, with no frame before it silenced, and
    /// hold more of it: its median octave stands 6 dB or more below the frames around, and none rises 10 dB above them.
    ///
    /// A lone hit over a quiet bed, where no frame before it was silenced, strikes within a block of 64 samples, 9 dB
    /// above the bed that the frame before it ended on, which the frame holds up to there, and is loudest as it strikes
    /// (in a frame of 1,024 samples and more, within 320 samples of the first block that stands so far above the bed,
    /// as a codec's window may spread the strike over a few blocks, or, struck in such a frame's last block alone, no
    /// block of the next frame after its first rises 3 dB above the two); the next frame stands 3 dB above the bed, and
    /// through two frames and 2,048 samples at least, each frame falls less than 10 dB from the one before and stays
    /// above the bed, within 1 dB. Or, struck within a block in a frame of 1,024 samples and more, a short hit, as a
    /// click, is over within its frame: within 512 samples of its loudest block it falls to within 3 dB of the music
    /// that the frame goes on with, no block after standing 9 dB above it, and the next frame goes on with that music:
    /// the bed, which it holds within 6 dB above it and 12 dB below it, or, standing up to 10 dB above the bed, its
    /// own, which the frame's last 256 samples hold within 6 dB; or, struck in the first half of its frame, it goes on
    /// to the frame's end and is over within the next frame, which stands 3 dB above the bed, rises no further than 3
    /// dB above the hit's loudest block and falls to within 3 dB of the bed, no block after standing 9 dB above it, the
    /// frame after that holding the bed, within 6 dB. Taken for an attack, such a kick may rise within 24 dB of its
    /// median octave, its click fading faster than its body; amid the bed, a low drum that rises in its lowest octave
    /// alone, by at most 30 dB, the others by 4 dB at most, and whose peak stands at most 13.5 dB above its energy,
    /// passes however unevenly. A snare or a crash that strikes so over a band's music, the bed that the frame before
    /// it ended on, whose median octave rises by at most 6.75 dB, may stand however far above its energy and rise
    /// within 14 dB of that median, however its next two frames go on; a short hit over within its frame or the next
    /// whose loudest block stands 20 dB above the bed, as a click far over a quiet bed, within 21 dB of it, the bed's
    /// octaves holding little of what the click's hold. The frame after the one that such a hit struck in, through
    /// which it fades so, passes as that frame would, unless a few samples of it stand far above its energy: a codec's
    /// window may put most of a kick struck in a frame's last blocks, or of a crash struck halfway through it, in the
    /// next. A short burst of noise amid the bed, as a shaker or a hi-hat over a band's music, which may stand too
    /// little above the bed to strike over it, passes where it rises at once and is over within its frame, no frame
    /// before it silenced: the frame before it ended on the bed and the one before that holds it, within 6 dB either
    /// way; the frame, of 1,024 samples and more, holds the bed, below 3 dB above it, in its first block and up to the
    /// first that stands so far above it, from which it reaches its loudest, 4 dB above the bed at least, within 3
    /// blocks, and then falls back as a short hit over within its frame does; its median octave rises by 7 to 30 dB,
    /// its loudest within 16 dB of that median, and its peak stands at most 16.5 dB above its energy.
    static bool HoldsOtherThanTheSong(const FrameLevel& level, const FrameContent& frame,
                                      std::span<const FrameContent> behind, std::span<const FrameContent> ahead);

    /// Whether the frame's peak passes full scale and the song before it, as StandsOut weighs the song (the second
    /// loudest peak of the last second, the third loudest before that), if too little to stand out: so does, at times,
    /// the frame just before the one that damage hit, which it reached too.
    bool PassesTheSong(const FrameLevel& frame) const;

    /// Takes the frame as the latest one delivered, as silence where it was silenced.
    void Delivered(const FrameLevel& frame, bool silenced);

    /// Forgets what was delivered, as before the stream's first frame.
    void Restart() { *this = DamageRule(sample_rate_); }

private:
    /// The loudest peaks of the song before the frames that `behind_` holds, of which a rank is taken.
    static constexpr std::size_t kSongPeaks = 3;

    int sample_rate_;
    std::deque<FrameLevel> behind_; ///< The frames of the last second or so, the latest last.
    std::int64_t behind_samples_ = 0;
    std::array<double, kSongPeaks> song_peaks_{}; ///< The loudest first.
    bool latest_silenced_ = false;
};

} // namespace media
