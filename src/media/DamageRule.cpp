#include "media/DamageRule.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <optional>
#include <ranges>
#include <tuple>

namespace media {
namespace {

/// +3 dB. Frames of loud songs made louder again by 18 to 26 dB pass the frames around by up to 5.7 dB, and what they
/// hold is the same music; a damaged frame that decodes to +3 dBFS or more, amid a song within full scale, passes it.
/// Damage reaches the frame after the one that it hit less loudly, so the frame after a silenced one needs no margin.
constexpr double kPeakMargin = 1.4125;
/// +6 dB for the song's first frame, which only the frames after it are weighed against: of a song that enters at
/// full level, a codec (Vorbis, MP3) leaves the first frame more than 3 dB above them.
constexpr double kFirstPeakMargin = 2;
/// +1.5 dB. A codec's overshoot on a clipped master raises a frame's peak by up to 10 dB and its energy by 0.2 dB at
/// most; damage that raises a frame's peak past +6 dBFS raises its energy by more, as a rule by 2.8 dB or more.
constexpr double kEnergyMargin = 1.1885;
constexpr double kFullScale = 1;
/// 15 dB between peak and energy: a frame whose few samples stand this far above its own energy stands out by its peak
/// alone. A codec's overshoot on a clipped master reaches 12.1 dB (AAC; every lossy codec, clipped by 12 to 42 dB);
/// damage that raises a few samples and not the frame's energy, 15.2 dB and more.
constexpr double kSpikeCrest = 5.6234;
/// The frames before whose energy a frame is weighed against.
constexpr std::size_t kFramesBehindForEnergy = 4;
/// Damage reaches a frame or two after the one that it hit, and at times one frame before that passes full scale too
/// little to be taken for damage: the second loudest frames before are the song's.
constexpr std::size_t kBeforeRank = 2;

/// The most frames of which a rank is taken.
constexpr std::size_t kLargestRank = DamageRule::kFramesAhead / 2;

/// The `rank`-th largest of the values (1 for the largest), so that a few frames that the damage reached too do not
/// shelter it; the smallest where there are fewer, and 0 where there are none. Asked for every frame, so it keeps only
/// the `rank` largest, in order, and allocates nothing.
template <class Frames> double Ranked(const Frames& frames, double FrameLevel::*value, std::size_t rank) {
    std::array<double, kLargestRank> largest{};
    std::size_t kept = 0;
    for (const FrameLevel& frame : frames) {
        const double candidate = frame.*value;
        if (kept < rank)
            ++kept;
        else if (!(candidate > largest[kept - 1]))
            continue;
        std::size_t place = kept - 1;
        for (; place > 0 && largest[place - 1] < candidate; --place)
            largest[place] = largest[place - 1];
        largest[place] = candidate;
    }
    return kept == 0 ? 0 : largest[kept - 1];
}

/// The octaves' upper edges, in Hz; the last octave takes the rest.
constexpr std::array<double, FrameContent::kOctaves - 1> kOctaveTops{250, 500, 1000, 2000, 4000, 8000, 16000};
constexpr int kLeastTransform = 256;
constexpr int kLargestTransform = 8192;
static_assert(FrameContent::kMostBlocks * FrameContent::kBlockSamples >= kLargestTransform);

// What a frame that stands out holds. Margins measured on notes after silence and a mix, both raised in float by +6 to
// +24 dB (MP3, AAC, Vorbis, Opus, WMA), against 40-bit-flip damage of every lossy codec.

/// +40 dBFS: no master reaches it (one raised by 24 dB peaks at +24.5 dBFS in AAC); damage does, by far.
constexpr double kLoudestSound = 100;
/// 20 dB. A frame this far above each of the frames before it, whose note carries on above them (the next frame and
/// the second loudest frame after it 6 dB above them), is an attack after silence, or after the tail of a note. At
/// 15 dB, a damaged AAC frame amid drums passes for one.
constexpr double kOnsetRise = 100;
/// 6 dB. Of a chorus that enters a loud master on a downbeat, 9 dB above its verse, the frames after the first stand
/// 6.9 dB and more above the verse's; damage amid the song leaves them at most 5.5 dB above the frames before it.
constexpr double kCarriedOnRise = 4;
/// 20 dB. An attack's octaves stand above those of the frames after it by at most 19.8 dB more than their median does
/// (Vorbis at its default quality; at -q:a 2 and in AAC at 256 kbit/s up to 21.2 dB, and such an attack is lost); a
/// burst that the next frame carries too, by 20 dB and more (one of +27 dBFS by 21.6 dB).
constexpr double kOnsetSpread = 20;
/// 20 dB, in the median octave. Of a note that fades by 8 dB a frame, the attack stands 16 dB above the second loudest
/// frame after it, and the first attacks of loud masters (+6 to +24 dB, every lossy codec) by 1.1 dB at most; damage
/// after silence that the frame after it carries, by up to 36 dB.
constexpr double kOnsetMostRise = 20;
/// 3 dB. The frame after an attack's first, which was delivered, continues it: none of its octaves rises above it by
/// more.
constexpr double kContinuedRise = 3;
/// 10 dB. Amid the song, an honest frame's loudest octave rises by at most 9.7 dB more than the median octave (WMA); a
/// damaged frame's, as a rule by 10.2 dB and more.
constexpr double kSpread = 10;
/// 30 dB. The same music louder, at most by 26.9 dB (a drum hit in WMA's long frames); beyond, a burst.
constexpr double kMostRise = 30;
/// 14 dB. A hit amid a loud passage, a crash with a kick that had faded since the last one, whose next two frames go on
/// above the frame before it, rises unevenly by up to 12.9 dB (AAC at +24 dB); damage that the next two frames carry
/// so, and whose median octave rises by at most 6 dB, by 16.6 dB and more. So may a band's snare and crash that strike
/// over its music, however the next two frames go on: 13.5 dB (WMA, the second falling back to 1.5 dB above the frame
/// before it).
constexpr double kHitSpread = 14;
/// 12.5 dB. A hit whose next two frames fall back below the frame before it, as a codec that squashes a loud master
/// leaves some (AAC at 128 kbit/s, Opus at +24 dB), rises unevenly by up to 11.9 dB; damage amid a song that goes on
/// so, whose median octave rises by at most 6 dB, by 13.2 dB and more (Vorbis).
constexpr double kFallingHitSpread = 12.5;
/// 6 dB, in the median octave. The rest of such a hit's frame is the passage's music, which rises by at most 4.7 dB;
/// damage whose octaves rise within those bounds of their median, by 6.7 dB and more (Opus amid the mix 12 dB louder).
constexpr double kHitMostRise = 6;
/// 6.75 dB, in the median octave. The rest of the frame of a hit that strikes over a band's music is the band's music
/// too, and rises by up to 6.6 dB where a few samples of a snare stand far above the frame's energy (WMA at 192 kbit/s,
/// the snare struck a fifth into its frame; 5.5 dB at its default rate, struck 40 % into it), and by 6.3 dB where a
/// hit strikes in one of Vorbis's shortest frames, its loudest octave 13.1 dB above that median (+24 dB); Opus damage
/// that strikes so, carried into the frames after, by 6.9 dB and more.
constexpr double kStruckHitMostRise = 6.75;
/// 1 dB. A hit that rises unevenly beyond 12.5 dB, whose crash fades slowly, leaves its next two frames 4.8 dB above
/// the frame before it; damage that rises as unevenly leaves one of them 1.4 dB and more below it (Vorbis).
constexpr double kHitCarriedOn = 1.2589;
/// -4 dB. The next two frames of a hit that falls back stand 2.4 dB at most below the frame before it; damage that
/// rises within 12.5 dB of a median of at most 6 dB leaves one of them 5.5 dB and more below it (Opus attacks).
constexpr double kHitFallsBack = 0.3981;
/// 6 dB. A hit that begins in its frame goes on in the next two frames, which stand 6.6 dB and more above the frame
/// before it (a band's snare and crash in AAC, MP3 and WMA at +6 to +24 dB; a chorus's hit late in its frame in AAC at
/// +12 to +24 dB, 6.9 dB and more); damage whose median octave stands 6 dB below the frames around, 5.2 dB at most, and
/// damage whose octaves hold the song but a few samples of which stand far above its energy, 4.2 dB at most (AAC).
constexpr double kHitInItsFrameCarriedOn = 3.9811;
/// -6 dB, in the median octave. Such a hit's frame holds the bar's tail and the hit's first samples, less than the
/// frames after it hold: its median octave stands 9 dB and more below the frames around; that of damage that the next
/// two frames carry 3 dB up and whose octaves rise nowhere beyond 10 dB, 4.1 dB at most (AAC).
constexpr double kLateHitMostMedian = -6;
/// 10 dB. Nor does any octave of such a hit rise above the frames around by more than 8.8 dB; damage that the next two
/// frames carry 3 dB up, whose median octave stands 6 dB below them, by 11.5 dB and more.
constexpr double kLateHitMostRise = 10;
/// 13.5 dB between peak and energy. Honest frames that stand out reach 12.9 dB (hits that begin in the frame, which the
/// frames after tell, 16.4 dB; a band's snare struck late in one of WMA's long frames, which its strike tells, 14.7 dB;
/// other frames of AAC at 128 kbit/s amid a loud chorus 14.6 dB, and they are lost); a damaged frame whose octaves hold
/// the song, but a few samples of which stand far above it, 13.6 dB and more.
constexpr double kMostCrest = 13.5;
/// +12 dB. The same music louder goes on, or fades, through the frames after it. Damage that scales the music of part
/// of a frame, as a flip of the gain that MP3's side information gives each half of its frame, holds it too, but begins
/// and ends within the frame: its loudest block stands this far above the loudest block of the frames just before and
/// after it, while the kBurstEdgeBlocks at each of its ends stand within kBurstEdgeRise of that. Honest frames weighed
/// as the same music louder whose ends stand so stand up to 10.5 dB above (AAC; MP3 5.9 dB; loud masters at +6 to +24
/// dB, 600 files). Of 32,400 damaged files of every lossy codec (seeds 0 to 59) and 38,880 of MP3 and Opus (seeds 60
/// to 239), 15 hold such a frame 12 dB above and more, 12.5 to 20.6 dB, delivered at +7.6 to +23.1 dBFS before, against
/// a clean song at -1.5 to +11.6, and within 2.6 dB of the clean song's peak since; no other file is delivered so.
constexpr double kBurstRise = 15.849;
/// +6 dB.
constexpr double kBurstEdgeRise = 3.981;
/// 2 blocks, 128 samples.
constexpr std::size_t kBurstEdgeBlocks = 2;
/// 9 blocks, 576 samples: a shorter frame holds too little for its ends to tell its middle.
constexpr std::size_t kBurstLeastBlocks = 9;

// A lone hit over a quiet bed, a kick or a tom, rises far above the bed of the frame before it within a block, and
// fades through the frames after it. Damage that strikes so is over within two frames (Vorbis), rises on through its
// frame as a codec's window spreads it (Opus), or rises in other octaves than a low drum's (AC3, Opus). Measured on
// lone hits over a bed 12 to 24 dB below them, raised in float by +6 to +24 dB (AAC, MP3, Vorbis, Opus, WMA), against
// the damage of the other margins and a band's; and on a band's snares and crashes, which strike so over its music,
// against 40-bit-flip damage of seven bands and a mix (every lossy codec, seeds 1 to 60, at gain 0 and +12 dB) and
// damage of 4 to 32 bit flips at 17 places of them (WMA, seeds 1 to 25; every lossy codec, seeds 1 to 10).

/// 9 dB. The block in which such a hit strikes stands this far above the bed and the frame's blocks before it, and
/// above the block just before it.
constexpr double kStrikeStep = 7.9433;
/// +4.5 dB. Up to the strike, the frame holds the bed, about as loud as the last 256 samples of the frame before it:
/// a bed's blocks vary by 8 dB and more, and a codec's window may spread the hit's first samples back over them, so
/// that those samples and the frame's blocks before the strike hold up to 4.1 dB more than those samples alone (AAC
/// at 192 kbit/s, +18 dB; 3.2 dB in WMA at 48 kHz).
constexpr double kStrikeLead = 2.8184;
/// +8 dB. The block just before the strike may hold its first samples.
constexpr double kStrikeFirstSamples = 6.3096;
/// The blocks of the frame before whose loudness is the bed's.
constexpr std::size_t kBedBlocks = 4;
/// +3 dB. No block after the strike's first two rises further above them: a hit is loudest as it strikes. Damage that
/// a codec's window spreads over the frame rises on through it (Opus, by 3.3 dB). A hit struck in a frame's last block
/// is weighed so by the next frame's blocks, which hold the rest of its strike (AAC at 128 and 192 kbit/s, at 22.05 and
/// 32 kHz: of lone hits over a bed 12 to 24 dB below them, seeds 0 to 7 at +6 to +24 dB, 73 masters lost 153 frames
/// without it and 67 lose 132 with it).
constexpr double kStrikeRisesOn = 1.9953;
/// 16 blocks, 1,024 samples. A codec's window may spread the strike of a hit in a frame so long over a few blocks,
/// the hit's loudest block coming within kMostSwellBlocks of the first that stands kStrikeStep above what the frame
/// held before it (AAC at 128 and 192 kbit/s: of lone hits over a bed 12 to 24 dB below them, seeds 0 to 7 at +6 to
/// +24 dB, 35 masters lost 131 frames without it and 30 lose 103 with it). In a shorter frame too few blocks follow
/// to tell a hit's loudest from the frame's end: damage in one of Vorbis's shortest frames, of 2 blocks, passes so.
constexpr std::size_t kSpreadStrikeLeastBlocks = 16;
/// 16 blocks, 1,024 samples. A hit struck in the last block of a frame so long may be told by the next frame's blocks
/// (kStrikeRisesOn); damage in a shorter one strikes so, a few samples of it far above the frame's energy (Vorbis at
/// `-q:a 6` and 32 kHz, in a frame of 576 samples).
constexpr std::size_t kLastBlockStrikeLeastBlocks = 16;
/// +3 dB. The next frame stands above the bed.
constexpr double kStrikeGoesOn = 1.9953;
/// -10 dB. Each of the frames after falls by less than this from the one before, as a kick fades (by up to 7.4 dB
/// from one of WMA's long frames to the next); Vorbis damage that strikes so, which the next frame carries, falls back
/// to the song after it, by 11.7 dB and more.
constexpr double kHitFadesAtMost = 0.1;
/// -1 dB. Nor does any of them fall below the bed by more; AC3 damage that strikes and fades so falls 2.1 dB below it.
constexpr double kHitAboveTheBed = 0.7943;
/// So through the next two frames at least, and 2,048 samples.
constexpr std::int64_t kHitLasts = 2048;
/// 8 blocks, 512 samples. A short hit struck within a block, as a click, or a kick that a codec squashes (AAC in mono),
/// may be over within its frame instead: from its loudest block it falls to within kOverHitEnds of the bed within this
/// many blocks, no block after stands kOverHitRest above the bed, and the next frame holds the bed, within kOverHitNext
/// above it and kOverHitNextBelow below it, as a codec may leave it a little louder or lower after such a hit (mono AAC
/// at 128 and 192 kbit/s: of lone hits over a bed 12 to 24 dB below them, seeds 0 to 7 at +6 to +24 dB, 74 masters lost
/// 149 frames without it and 63 lose 109 with it), or it falls back so to louder music that the next frame goes on with
/// (kOverHitNextAbove). Its octaves are weighed as a struck hit's that fades on: damage amid a mix or over a bed that
/// strikes and falls so rises as unevenly as a click does (MP3 and AAC), and only a click that stands kTallClickRise
/// above the bed may rise further beyond their median.
///
/// Struck in the first half of a frame of kOverHitLeastBlocks and more, such a hit may go on to the frame's end and be
/// over within the next frame instead, as AAC holds a kick or a click for a frame and a half: the next frame stands
/// kStrikeGoesOn above the bed, rises no further than kStrikeRisesOn above the hit's loudest block and falls to within
/// kOverHitEnds of the bed, none of its blocks after standing kOverHitRest above it, and the frame after that holds the
/// bed, within kOverHitNext either way (AAC at 128 and 192 kbit/s, mono and stereo, at 16 to 48 kHz: of lone hits over
/// a bed 12 to 24 dB below them, seeds 0 to 7 at +6 to +24 dB, 228 masters lost 501 frames without it and 220 lose 458
/// with it). Damage over a bed strikes and falls so later in its frame, most of it in the next (MP3 at 128 kbit/s and
/// 48 kHz, struck in the 17th of 18 blocks).
constexpr std::size_t kOverHitFallBlocks = 8;
/// +3 dB.
constexpr double kOverHitEnds = 1.9953;
/// +9 dB.
constexpr double kOverHitRest = 7.9433;
/// 6 dB.
constexpr double kOverHitNext = 3.9811;
/// 12 dB. The next frame may stand this far below the bed after a hit over within its frame, as AAC leaves a loud bed
/// after such a hit far below the bed before it (AAC at 128 and 192 kbit/s, at 22.05, 32 and 44.1 kHz: of lone hits
/// over a bed 12 to 24 dB below them, seeds 0 to 7 at +6 to +24 dB, 195 masters lost 402 frames without it and 192
/// lose 396 with it, most at +24 dB with the bed 12 dB below, the next frames of the hits that it keeps standing up to
/// 11.0 dB below the bed).
constexpr double kOverHitNextBelow = 15.849;
/// +10 dB. Such a hit may fall back to music louder than the bed before it, as a kick's body rings on after its click:
/// the next frame stands up to this far above the bed, the frame's last kBedBlocks hold it within kOverHitNext either
/// way, and the hit falls to within kOverHitEnds of it, no block after standing kOverHitRest above it (AAC at 128 and
/// 192 kbit/s, mono and stereo, at 16 to 48 kHz: of lone hits over a bed 12 to 24 dB below them, seeds 0 to 7 at +6 to
/// +24 dB, 214 masters lost 437 frames without it and 195 lose 402 with it, the next frames of the hits that it keeps
/// standing up to 9.8 dB above the bed).
constexpr double kOverHitNextAbove = 10;
/// 16 blocks, 1,024 samples. Told in frames so long alone: in a shorter one too few blocks follow a hit's loudest to
/// tell its end from the frame's, and damage after silence and over a bed strikes and falls so in MP3's frames of 576
/// samples and Vorbis's of 256 (at 16 and 22.05 kHz).
constexpr std::size_t kOverHitLeastBlocks = 16;
/// +20 dB. A short hit over within its frame whose loudest block stands so far above the bed, as a click of noise far
/// over a quiet bed, may rise more unevenly than a hit amid a band's music, up to kTallClickSpread beyond a median
/// octave that rises by at most kStruckHitMostRise: the bed's octaves hold little of what the click's hold. The
/// honest clicks that rise so stand 21.7 to 28.9 dB above the bed (AAC at 128 and 192 kbit/s, mono and stereo: of lone
/// hits over a bed 12 to 24 dB below them, seeds 0 to 7 at +6 to +24 dB, 92 masters lost 204 frames without it and 83
/// lose 176 with it); damage that strikes and falls so amid a mix, 12.8 dB, and rises 18.4 dB beyond its median (MP3
/// at 128 kbit/s, the mix 12 dB louder).
constexpr double kTallClickRise = 100;
/// 21 dB. Such clicks rise up to 20.5 dB beyond their median; damage amid a mix that strikes and falls so, as far
/// above the music before it, by 21.9 dB and more (MP3 at 128 kbit/s and `-q:a 2`, the mix at its level).
constexpr double kTallClickSpread = 21;
/// 24 dB. The octaves of a kick struck over a bed, after it, rise above the second loudest frame after it by up to
/// 22.7 dB more than their median (Vorbis, whose click in the octaves of 250 Hz to 1 kHz fades faster than its body):
/// beyond kOnsetSpread.
constexpr double kStruckOnsetSpread = 24;
/// +4 dB. A low drum struck over a bed rises in its lowest octave alone, as far as the same music louder may
/// (kMostRise); each of the others holds the bed as it was, within 3.2 dB in WMA. Damage that strikes and fades so,
/// in AC3, rises in other octaves too.
constexpr double kLowHitOthersRise = 4;
/// 3 blocks, 192 samples. A short burst of noise amid the bed, as a shaker's or a hi-hat's over a band's music, may
/// stand too little above the bed to strike over it, but it rises at once: the frame holds the bed, below kOverHitEnds
/// above it, up to the first block that stands so far above it, which is not the frame's first, and reaches its
/// loudest, kNoiseBurstRise above the bed at least, within this many blocks of that one; it is over within its frame
/// as a short hit may be (kOverHitFallBlocks). Its noise rises in most octaves at once, by kNoiseBurstLeastMedian and
/// more in the median octave, the more where the bed holds little, and stands far above the frame's energy. The frame
/// before it ended on the bed, and the one before that held it, within kOverHitNext either way: a frame after silence
/// is no bed. AAC at 128 and 192 kbit/s, mono and stereo, at 16 to 48 kHz: of lone hits over a bed 12 to 24 dB below
/// them, seeds 0 to 7 at +6 to +24 dB, 192 masters lost 396 frames without it and 158 lose 348 with it; the bursts
/// that it keeps stand 6 to 29 dB above the bed and reach their loudest within 0 to 3 blocks, their median octave
/// rising by 7.5 to 23.7 dB, their loudest up to 15.8 dB beyond it, their peak up to 16.4 dB above their energy.
/// Damage that rises so in its octaves, which looser bounds let pass (MP3 at `-q:a 2` amid a band, at its level and
/// 12 dB louder), stands 4 to 7 dB above the bed in its frame's first block, or swells over 4 blocks and more.
constexpr std::size_t kNoiseBurstSwellBlocks = 3;
/// +4 dB.
constexpr double kNoiseBurstRise = 2.5119;
/// 7 dB, in the median octave.
constexpr double kNoiseBurstLeastMedian = 7;
/// 16 dB. Such a burst may rise so far beyond its median octave.
constexpr double kNoiseBurstSpread = 16;
/// 16.5 dB between peak and energy.
constexpr double kNoiseBurstCrest = 16.5;

// How a short hit after silence fades. Margins measured on a hat, a woodblock and a dry snare, each after up to 2 s of
// silence, fading by 20 to 160 a second (4 to 28 dB a frame of 1,024 samples), raised in float by +6 to +24 dB (every
// lossy codec), against 40-bit-flip damage of every lossy codec, on them and on the songs of the other margins.

/// 2 dB. From the loudest block of a short hit's first frame on, through the frames after, the loudness of its blocks,
/// in dB, stands within 1.4 dB of a straight line as a rule (root mean square; but for a few within 2.2 dB, and at most
/// 2.8 dB off). Damage after silence that fades as a hit does, its band energies carried from frame to frame (Opus),
/// steps from frame to frame, and stands 3.1 dB and more off its line.
constexpr double kFadeDeviation = 2;
/// The blocks, from the loudest on, through which the fade is followed: 1,536 samples.
constexpr std::size_t kFadeBlocks = 24;
/// -60 dB. Blocks this far below the loudest, where the hit has faded into the codec's floor or into silence, are left
/// out of the line, up to a quarter of those followed; or up to a quarter of those through the last block above it,
/// kFadeBlocks at least, where the hit has faded out for good after it. A hit that fades by 160 a second reaches the
/// floor 30 blocks after its loudest, and where it strikes late in one of MP3's frames, of 1,152 samples, the two whole
/// frames after it that are followed hold up to a dozen blocks more, below it.
constexpr double kFadeFloor = 1e-6;
/// 0.1 dB a block. A hit that fades by 20 a second falls by 0.25 dB a block; a sound that falls more slowly is no fade.
constexpr double kLeastFade = 0.1;
/// 10 dB. A codec's long window spreads a short hit's first samples back over the frame before it (WMA's frames of
/// 2,048 samples, at times those of MP3, Vorbis, AC3 and AAC), so that the hit's frame stands less than kOnsetRise
/// above it; but the mean of that frame's blocks stands 2 to 80 dB below the hit's loudest block in WMA, 10 dB and more
/// in 292 of 302 frames (each hit at every gain).
constexpr double kLeadInDepth = 10;
/// 1,536 samples. A short hit in one of WMA's long frames, of 2,048 samples, whose window spreads the hit's noise over
/// the next frame, fades onto a plateau 20 to 35 dB below the hit's loudest block, nearly flat, which drops at the
/// window's end. In a frame so long (AC3's too), the fade is followed through kFadeBlocks blocks only. In Vorbis's
/// short frames of 128 samples, damage after a lead-in 10.6 dB deep fades so, within 1.4 dB of its line, where through
/// the next frame whole it stands 2.6 dB off it.
constexpr std::size_t kLongFrameBlocks = 24;
/// 3 dB. Such a fade stands up to 4.4 dB off a line through the next frame whole; through kFadeBlocks blocks, within
/// 2.7 dB in WMA, and in AC3 within 3 dB but for 6 of 371 frames, which reach 3.75 dB. Through the hit's second frame,
/// whose window holds the fade as it bends, 2.1 to 2.4 dB off (WMA).
constexpr double kLongWindowFadeDeviation = 3;
/// 2,048 samples. In a frame this long (WMA's), the window holds a fast fade further off its line through the hit's
/// second frame where a loud master raises it: 3.14 to 3.6 dB, falling by 0.73 to 0.86 dB a block (WMA at +24 dB, 120
/// to 160 a second, seeds 1, 3, 4, 6, 12 and 15). There a second frame whose fade falls by kFastFade a block at least
/// is followed within kLongestWindowOnwardDeviation: WMA damage amid a band, of +3.4 dBFS, goes on so within 3.37 dB,
/// but falls by 0.3 dB a block. Of 3,600 damaged files of WMA (seeds 1 to 60), 3,240 more of short hits (seeds 61 to
/// 240), and of its damage amid bands, a mix and attacks (3,240), over beds (540, at +18 dB) and with 4 to 32 bit flips
/// (8,160), none is delivered so. AC3's frames, shorter, are not followed so: AC3 damage amid a band, of +3.7 dBFS,
/// passed a bound of 3.5 dB.
constexpr std::size_t kLongestWindowBlocks = 32;
/// 3.75 dB.
constexpr double kLongestWindowOnwardDeviation = 3.75;
/// 1,152 samples. In a frame this long (MP3's), short of kLongFrameBlocks, a codec that switches to short windows
/// around a short hit may leave a few blocks just after the strike far below its fade (two or three blocks, up to 10 dB
/// below it), so that its blocks stand 2 to 2.3 dB off their line: where they stand too far off it, it is drawn again
/// without the kLeftOutShare of them that stand farthest off. So is the line through a hit's second frame, where the
/// hit strikes in its own frame's last blocks and the switch falls in the next (2.5 to 3.1 dB off the line drawn
/// first). In shorter frames, Vorbis and Opus damage after silence, of +14 to +25 dBFS, passes for a hit so; in longer
/// ones, whose fade is followed within 3 dB, a plateau of a long window's noise that holds on would.
constexpr std::size_t kSwitchingFrameBlocks = 18;
/// An eighth of the blocks followed.
constexpr std::size_t kLeftOutShare = 8;
/// 576 samples, a granule of MP3's frames. At times the switch leaves a deeper dip in the first of them after the
/// strike, 3 to 7 blocks down to 38 dB below the fade (MP3 at +6 to +24 dB), more than the line drawn again leaves
/// out: the line may be drawn without a run of those blocks instead, where all of it stands below the line.
constexpr std::size_t kDipBlocks = 9;
/// 1,024 samples. In a frame this long (AAC's), short of kSwitchingFrameBlocks, a codec may leave a short hit's fade
/// stepping down halfway through a frame, by 4 to 13 dB, onto a line parallel to the one before (AAC at +6 to +24 dB),
/// so that its blocks stand 2 to 6.5 dB off one line: where they stand too far off it, they may fall along two lines
/// of one slope, a step down between them, within kFadeDeviation (0.6 to 2 dB), however unevenly the hit's octaves
/// rise as a short hit's may (AAC at +9 to +18 dB, its loudest octave 21 to 29 dB beyond the median; seeds 1 to 8).
/// Damage carried from frame to frame steps between frames, where no step is looked for. Vorbis's frames are as long;
/// of 2,160 files of Vorbis and AAC damage on short hits at +12 dB, none is delivered so. The floor onto which the fade
/// steps may rise again past kFadeBlocks blocks, by up to 19 dB, in the frame after the next (AAC at +12 to +24 dB):
/// the blocks past them then stand above the second line, and none of them below it by more than kFadeDeviation.
constexpr std::size_t kSteppingFrameBlocks = 16;
/// Each of the two lines holds this many blocks at least, and the step falls as far at least from where a frame begins.
constexpr std::size_t kStepLeastBlocks = 4;
/// 20 dB: the most that such a step falls, as a codec's does (13 dB at most); a sound that falls further is over.
constexpr double kMostStep = 20;
/// 12 dB. Or a codec that squashes a loud master may leave a short hit's fade falling off a cliff in a frame so long:
/// along its line through the first 4 to 10 blocks from the hit's loudest on, by 0.5 to 2.2 dB a block within 0.3 to
/// 1.5 dB of it, and then, within two blocks, 15.7 dB and more below where the line had reached, onto a floor that
/// falls on and rises again by up to 10 dB, still below the line (AAC at +18 and +24 dB, seeds 2, 3, 4, 7, 8 and 16):
/// 5.3 to 9.2 dB off one line through them all. Where the blocks before the cliff fall along a line, kStepLeastBlocks
/// of them at least, by kFastFade a block at least and within kHeldDeviation, none of those after them through
/// kFadeBlocks stands above it, and each from kCliffFallBlocks past the cliff on stands this far below where the line
/// had reached, the fade is followed: what is left after the cliff holds nothing that the fade would not. Vorbis
/// damage amid a band, of +35 dBFS, falls so through 14 blocks, but 1.97 dB off its line. Of 7,200 damaged files of
/// AAC and as many of Vorbis (seeds 1 to 60), 22,680 more of Vorbis (seeds 1 to 240) and 6,480 of AAC (seeds 61 to
/// 240), and of both amid bands, a mix and attacks (12,960), over beds (4,320) and with 4 to 32 bit flips (5,440), none
/// is delivered so.
constexpr double kCliffDepth = 12;
/// The blocks through which the fade falls off such a cliff.
constexpr std::size_t kCliffFallBlocks = 2;
/// 20 blocks. At +24 dB, AAC drops the fastest hits (160 a second, seeds 5 and 16, at 128 and 192 kbit/s) off such a
/// cliff, 16 to 17 dB deep, 9 to 11 blocks after the loudest, and they fade on into silence, 60 dB below the loudest
/// within 22 blocks of it: fewer than kFadeBlocks blocks stay above kFadeFloor, and more than a quarter of those taken,
/// through whole frames, are left out. Where the hit's frame is as long as AAC's, such a fade, heard through this many
/// blocks at least (a quarter of them at most left out), is followed off a cliff, and only so: from the hit's own frame
/// and from its second alike. Of 12,960 damaged files of AAC and Vorbis (seeds 0 to 59, amid a mix, a band, attacks,
/// short hits and beds, at their level and 12 dB louder) and 38,880 more (seeds 60 to 239), none is delivered so that
/// was not before.
constexpr std::size_t kCliffFadeOutBlocks = 20;
/// 16 blocks: 1,024 samples. A short hit that fades by more than 2.5 dB a block, as a click's or a rimshot's does (240
/// a second at 44.1 kHz), or as a fast one does at a low sample rate, whose blocks span longer (120 a second at 22.05
/// and 16 kHz), falls 60 dB below its loudest block sooner than kFadeBlocks after it, in any codec: MP3 lost 3 to 9
/// frames of each such file of short hits at +6 to +24 dB, whose blocks fall along a line by 3.0 dB a block within 0.4
/// dB. Such a fade, heard through this many blocks at least (a quarter of them at most left out) and followed through
/// kFadeBlocks, is told by its line through the blocks that are heard, which comes to the floor where they end: one cut
/// off far above it ends as a burst does. Of 16,200 damaged files of every lossy codec (seeds 0 to 59, at three places,
/// amid a mix, a band, attacks, short hits and beds, at their level and 12 dB louder) and 16,200 amid short hits that
/// fade by 120 to 480 a second, none is delivered so that was not before.
constexpr std::size_t kFadedOutLeastBlocks = 16;
/// 0.5 dB a block. A short hit that strikes in one of Vorbis's shortest frames fades on through the longer frames
/// after it, whose long window may leave its fast fade stepping down within one of them, 2 to 3.5 dB off one line
/// (seeds 1 to 8 of short hits at +6 to +24 dB), but within kFadeDeviation of two lines of one slope, which fall by
/// 1.05 to 2.05 dB a block, with steps of 0.7 to 9 dB: the hit's second frame so, and its own. Damage in the music
/// after one of those frames falls so by 0.12 dB a block.
constexpr double kFastFade = 0.5;
/// 1.5 dB. After a hit in a frame as long as Opus's, the first kFadeBlocks blocks from its loudest on, through its
/// second frame, stand 0.7 to 1.3 dB off their line as a rule (160 a second, at +9 to +24 dB, seeds 2, 3 and 7; 2.0
/// dB once); damage carried into the frame after a hit, 1.9 dB (Opus at 64 kbit/s and +24 dB, seed 202).
constexpr double kOnwardFloorDeviation = 1.5;
/// 10 blocks. Or the longer windows after one of Vorbis's shortest frames hold a fast fade (160 a second) above its
/// line: it falls at its own pace through the first blocks from the hit's loudest on, by 1.7 to 2.3 dB a block within
/// 0.4 to 1.4 dB of a line through this many (at +6 to +24 dB, seeds 1 to 8), and then some 0.7 dB a block through
/// about as many more before it bends down as those windows end, 2.2 to 3.7 dB off one line through them all and
/// neither stepping down nor bending into the floor. Where the first blocks fall along a line so, by kHeldLeastFade a
/// block at least, within kHeldDeviation, and none of those after them, through kFadeBlocks, stands more than
/// kLongerWindowsDip below it, the fade is followed. Held within kHeldDeviation below it, of 36,000 damaged files of
/// every lossy codec (seeds 1 to 60), 22,680 of Vorbis (seeds 1 to 240) and 6,480 of AAC (seeds 61 to 240), none was
/// delivered so.
constexpr std::size_t kHeldFadeBlocks = 10;
/// 1.5 dB a block: a fade this fast at least, as a hit's is through those first blocks.
constexpr double kHeldLeastFade = 1.5;
/// 1.5 dB.
constexpr double kHeldDeviation = 1.5;
/// 12 dB. Those blocks after may dip below the line too, where those windows change: a few blocks of the frame after
/// the first of 576 samples stand 1.9 to 11.9 dB below the line through the first kHeldFadeBlocks before the fade
/// comes back to it (160 a second, at +6 to +18 dB, seeds 2 to 5, 10 and 13), and the rest up to 13.3 dB above it. Of
/// 32,400 damaged files of every lossy codec (seeds 0 to 59, amid a mix, a band, attacks, short hits and beds, at
/// their level and 12 dB louder) and 19,440 of Vorbis (seeds 60 to 239), none is delivered so that was not before.
constexpr double kLongerWindowsDip = 12;
/// 16 blocks. Or a fast fade in a frame as long as Opus's meets the codec's floor within kFadeBlocks blocks: it falls
/// by 1.8 to 2 dB a block through the first 17 or 18 blocks from the hit's loudest on, within 0.8 to 1.3 dB of a line
/// through this many, and then onto a floor 33 to 35 dB below the loudest that falls by some 0.5 dB a block and
/// stands 3 to 5 dB above and below that by turns (160 a second, at +6 to +24 dB, seeds 2, 5, 7, 10, 14 and 16): 2.1
/// to 3.9 dB off one line through the frames after it whole, 2.01 to 2.2 dB off the first kFadeBlocks blocks. Where
/// the blocks through this many fall along a line, by kHeldLeastFade a block at least, within kHeldDeviation, and none
/// of those after them, through kFadeBlocks, stands more than kFloorJitter below it (honest hits 4.4 dB at most), the
/// fade is followed. So is the fade through the second frame after such a hit, struck in its frame's last blocks
/// (seed 15, at +15 to +24 dB: 3.0 to 3.1 dB off the line through the frames whole, 1.8 to 1.9 dB off the first
/// kFadeBlocks blocks, past kOnwardFloorDeviation). Of 36,000 damaged files of every lossy codec (seeds 1 to 60),
/// 22,680 of Vorbis (seeds 1 to 240) and 21,600 of Opus (seeds 61 to 240), none is delivered so.
constexpr std::size_t kFloorMetBlocks = 16;
/// 5 dB.
constexpr double kFloorJitter = 5;
/// 512 samples. A short hit's second frame this long, which goes on with its fade, may stand far above the frames
/// around it (its median octave by up to 42 dB, in AC3) and rise unevenly (its loudest octave up to 36 dB beyond the
/// median, in WMA). In Vorbis's short frames of 128 samples, two of the blocks through which the fade is followed,
/// damage after a hit goes on along the line nearly as the honest frames do (its blocks at most 3 to 6.6 dB above it,
/// theirs 2.9 dB, and 3.7 dB in AC3) and rises as unevenly: such a frame is weighed as any other, only its peak let
/// pass.
constexpr std::size_t kFadingOnLeastBlocks = 8;
/// 35 dB. In a frame of kFadingOnLeastBlocks and more, a short hit's octaves may fade unevenly along its line: its
/// loudest stands above the frames after it by up to 34.2 dB more than its median does (AAC at 192 kbit/s and +24 dB,
/// its median less than 1 dB above them, and 31.5 to 31.7 dB so at +9 to +18 dB; at 128 kbit/s 29.1 dB; MP3 26.9 dB,
/// Opus 25.6 dB, AC3 24.2 dB; seeds 1 to 8). Of 36,000 damaged files of every lossy codec (seeds 1 to 60), 6,480
/// more of AAC (seeds 61 to 240) and 22,680 of Vorbis (seeds 1 to 240), none is delivered so that was not at 27 dB. In
/// Vorbis's short frames of 128 samples, damage after silence rises as unevenly as the hits do, and kOnsetSpread holds.
constexpr double kShortHitSpread = 35;
/// 0 dB. Where such a hit rises so unevenly, its median octave stands above the frames after it, as a rule by 15.8 dB
/// and more, but by as little as 0.06 dB (AAC; AC3 0.21 dB, Opus 5.8 dB, WMA 6.2 dB; 50 frames below 10 dB, seeds 1
/// to 8); damage that falls along a line in Vorbis's frames of 1,024 samples, 14 dB below them, its loudest octave
/// 23.6 dB beyond the median.
constexpr double kShortHitLeastMedian = 0;
/// 0 dB. A short hit in one of the shortest frames, of 128 samples, stands above the frames after it in its median
/// octave, as a frame so short sees them, by 3.1 dB and more where it fades alike and along its line (Vorbis at +6 to
/// +24 dB); damage after silence that fades so, most of its energy in one or two octaves, 8 dB and more below them.
constexpr double kShortFrameLeastMedian = 0;
/// +6 dB. Where a short hit strikes in the last samples of one of the shortest frames, whose window all but leaves
/// them out, the next, as short, holds its loudest blocks and stands far above it (by 11 dB as a rule). Damage in such
/// a frame that goes on along the line of a hit before it, its octaves within kOnsetSpread of their median as it sees
/// the frames after, stood at most 2.9 dB above the frame before it, but for one (Vorbis, damage of seeds 1 to 60 at
/// gain 0 and +12 dB).
constexpr double kStruckLateRise = 3.9811;
/// 14 dB. Such a frame's octaves, as it sees the frames after, rise within 13.5 dB of their median (Vorbis at +6 to
/// +24 dB); that one damaged frame, which stood 8.8 dB above the frame before it, within 15.3 dB.
constexpr double kStruckLateSpread = 14;
/// 18 dB. Or that frame ends this far above where it begins, as where the hit struck in its last block: by 19.5 dB and
/// more, where the next frame stands only 0.8 to 6 dB above it (Vorbis at +6 to +24 dB, seeds 1 to 8). Damage in the
/// frame after one that ends so, which goes on along the hit's line, rises beyond kStruckLateSpread, by 15.9 dB and
/// more (Vorbis, damage of seeds 1 to 240 at gain 0, +12 and +24 dB); after one that ends 15.3 dB above where it
/// begins, one rises within it.
constexpr double kStruckLateStep = 63.096;
/// -40 dB. Where the second loudest frame after a short hit stands this far below the hit's own, in a frame of
/// kFadingOnLeastBlocks and more, the hit has faded within its frame, and the frames after hold only its tail and the
/// codec's floor: how unevenly its octaves rise above them tells nothing of it (a hit's tone, in AAC, Opus and WMA,
/// leaves one octave up to 52 dB beyond the median), and its fade along its line tells it. Damage after silence that
/// falls along a line but rises too unevenly goes on in the frames after it, 20.4 dB below it at most (in Vorbis's
/// short frames of 128 samples; of 21,600 files of damage on short hits at gain 0 to +24 dB, none in longer frames).
/// Damage on a hit's own frame that falls so, the frames after it holding the hit's fade, leaves the hit's tone 17 dB
/// below the next frame, in the octave where that frame is loudest (MP3): FadesIntoTheNext tells it.
constexpr double kFadedWithinItsFrame = 1e-4;
/// +13 dB. A short hit's second frame, which goes on with its fade, peaks at most 11 dB above the energy of the hit's
/// loudest block, in the frame before it; damage that falls on along the hit's line, but a few samples of which stand
/// far above it, 15.8 dB (Vorbis).
constexpr double kFadingOnMostPeak = 20;
/// 5 blocks, 320 samples. A short hit strikes: in a frame shorter than kLongFrameBlocks, its loudness comes within
/// kSwellDepth of its loudest block at most this many blocks before it (4 at most: AAC at 128 kbit/s and +24 dB; MP3
/// 3, Opus 2; seeds 1 to 16, at +6 to +24 dB). Damage after silence that falls as a short hit does swells to
/// its loudest as a codec's window shapes it, over 6 to 12 blocks: of 32,400 damaged files of every lossy codec
/// (seeds 0 to 59) and 38,880 more of MP3 and Opus (seeds 60 to 239), 83 are delivered within the clean song's peak
/// so, 29 of them that passed it by more than 3 dB (AAC, MP3 and Opus), and none worse. AC3's frames, of 1,536
/// samples, leave an honest hit's loudness swelling so over up to 16 blocks.
constexpr std::size_t kMostSwellBlocks = 5;
/// -10 dB.
constexpr double kSwellDepth = 0.1;

} // namespace

struct ContentMeter::Transform {
    struct Free {
        void operator()(AVTXContext* context) const { av_tx_uninit(&context); }
    };
    int size;
    std::unique_ptr<AVTXContext, Free> context;
    av_tx_fn run;
};

/// The samples of the shortest frames, of kShortFrameBlocks blocks.
constexpr int kShortFrameSamples = static_cast<int>(FrameContent::kShortFrameBlocks) * FrameContent::kBlockSamples;

/// The octave that holds a frequency, in Hz.
std::size_t OctaveOf(double hz) {
    return static_cast<std::size_t>(std::ranges::upper_bound(kOctaveTops, hz) - kOctaveTops.begin());
}

/// How one of the shortest frames would see each bin of a longer frame's transform of `size`: for each bin, the share
/// of a tone's energy there that such a frame's window, and its own transform's bins, leave in each octave.
struct ContentMeter::ShortWindow {
    int size;
    int sample_rate;
    std::vector<std::array<double, FrameContent::kOctaves>> shares;

    ShortWindow(int size, int sample_rate) : size(size), sample_rate(sample_rate), shares(size / 2 + 1) {
        // The short frame's transform, and how many of the longer one's bins fall between two of its own.
        constexpr int kShortSize = kLeastTransform;
        constexpr int kShortBins = kShortSize / 2 + 1;
        const int ratio = size / kShortSize;
        // The power of the short frame's window, offset by each of the longer transform's bins out to 32 of its own
        // (beyond, it holds less than a hundred-millionth of its energy); a real window's is even.
        const int reach = 32 * ratio;
        std::vector<double> power(reach + 1);
        for (int offset = 0; offset <= reach; ++offset) {
            const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi * offset / size);
            std::complex<double> sum, phase = 1;
            for (int i = 0; i < kShortFrameSamples; ++i, phase *= turn)
                sum += (0.5 - 0.5 * std::cos(2 * std::numbers::pi * (i + 0.5) / kShortFrameSamples)) * phase;
            power[offset] = std::norm(sum);
        }
        std::array<std::size_t, kShortBins> octave_of{};
        for (int short_bin = 0; short_bin < kShortBins; ++short_bin)
            octave_of[short_bin] = OctaveOf(static_cast<double>(short_bin) * sample_rate / kShortSize);
        for (int bin = 0; bin <= size / 2; ++bin) {
            auto& share = shares[bin];
            // The short frame's bins that the tone reaches, and those that its image below 0 Hz reaches too.
            const int first = std::max(0, (bin - reach + ratio - 1) / ratio);
            const int last = std::min(kShortBins - 1, (bin + reach) / ratio);
            for (int short_bin = first; short_bin <= last; ++short_bin)
                share[octave_of[short_bin]] += power[std::abs(short_bin * ratio - bin)];
            for (int short_bin = 0; short_bin * ratio + bin <= reach; ++short_bin)
                share[octave_of[short_bin]] += power[short_bin * ratio + bin];
            const double total = std::accumulate(share.begin(), share.end(), 0.0);
            for (double& octave : share)
                octave /= total;
        }
    }
};

ContentMeter::ContentMeter() = default;
ContentMeter::ContentMeter(ContentMeter&&) noexcept = default;
ContentMeter& ContentMeter::operator=(ContentMeter&&) noexcept = default;
ContentMeter::~ContentMeter() = default;

const ContentMeter::Transform& ContentMeter::TransformOf(int size) {
    if (const auto known = std::ranges::find(transforms_, size, &Transform::size); known != transforms_.end())
        return *known;
    AVTXContext* context = nullptr;
    av_tx_fn run = nullptr;
    const float scale = 1;
    Check(av_tx_init(&context, &run, AV_TX_FLOAT_RDFT, 0, size, &scale, AV_TX_UNALIGNED));
    return transforms_.emplace_back(size, std::unique_ptr<AVTXContext, Transform::Free>(context), run);
}

const ContentMeter::ShortWindow& ContentMeter::ShortWindowOf(int size, int sample_rate) {
    const auto known = std::ranges::find_if(short_windows_, [&](const ShortWindow& window) {
        return window.size == size && window.sample_rate == sample_rate;
    });
    if (known != short_windows_.end())
        return *known;
    if (short_windows_.size() >= kMostShortWindows)
        short_windows_.erase(short_windows_.begin());
    return short_windows_.emplace_back(size, sample_rate);
}

std::size_t ContentMeter::ShortWindowsHeld() const {
    return short_windows_.size();
}

FrameContent ContentMeter::Measure(const AVFrame& frame) {
    FrameContent content;
    const auto encoding = static_cast<AVSampleFormat>(frame.format);
    const auto packed = av_get_packed_sample_fmt(encoding);
    if ((packed != AV_SAMPLE_FMT_FLT && packed != AV_SAMPLE_FMT_DBL) || frame.nb_samples < 1 || frame.sample_rate < 1)
        return content;
    const int length = std::min(frame.nb_samples, kLargestTransform);
    const int size = std::max(kLeastTransform, static_cast<int>(std::bit_ceil(static_cast<unsigned>(length))));
    const Transform& transform = TransformOf(size);
    if (std::ssize(window_) != length) {
        window_.resize(length);
        for (int i = 0; i < length; ++i)
            window_[i] = static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * (i + 0.5) / length));
    }
    samples_.assign(size, 0);
    bins_.resize(size / 2 + 1);
    powers_.assign(bins_.size(), 0);

    const int channels = frame.ch_layout.nb_channels;
    const bool planar = av_sample_fmt_is_planar(encoding);
    for (int channel = 0; channel < channels; ++channel) {
        const auto sample = [&](int i) -> float {
            const int plane = planar ? channel : 0;
            const int at = planar ? i : i * channels + channel;
            if (packed == AV_SAMPLE_FMT_FLT)
                return reinterpret_cast<const float*>(frame.extended_data[plane])[at];
            return static_cast<float>(reinterpret_cast<const double*>(frame.extended_data[plane])[at]);
        };
        for (int i = 0; i < length; ++i) {
            const float value = sample(i);
            content.blocks[i / FrameContent::kBlockSamples] += value * value;
            samples_[i] = value * window_[i];
        }
        transform.run(transform.context.get(), bins_.data(), samples_.data(), sizeof(AVComplexFloat));
        for (std::size_t bin = 0; bin < bins_.size(); ++bin)
            powers_[bin] += double{bins_[bin].re} * bins_[bin].re + double{bins_[bin].im} * bins_[bin].im;
    }
    for (std::size_t bin = 0; bin < powers_.size(); ++bin)
        content.energy[OctaveOf(static_cast<double>(bin) * frame.sample_rate / size)] += powers_[bin];
    if (length > kShortFrameSamples) {
        const auto& shares = ShortWindowOf(size, frame.sample_rate).shares;
        for (std::size_t bin = 0; bin < powers_.size(); ++bin)
            for (std::size_t octave = 0; octave < FrameContent::kOctaves; ++octave)
                content.short_window_energy[octave] += powers_[bin] * shares[bin][octave];
    } else {
        content.short_window_energy = content.energy;
    }
    content.block_count = (length + FrameContent::kBlockSamples - 1) / FrameContent::kBlockSamples;
    for (std::size_t block = 0; block < content.block_count; ++block) {
        const int first = static_cast<int>(block) * FrameContent::kBlockSamples;
        content.blocks[block] /= static_cast<float>(std::min(FrameContent::kBlockSamples, length - first) * channels);
    }
    // Per sample, so that the short blocks that codecs switch to at an attack weigh as the long ones around.
    for (auto* octaves : {&content.energy, &content.short_window_energy})
        for (double& energy : *octaves)
            energy /= static_cast<double>(size) * length;
    return content;
}

namespace {

double Total(const FrameContent& content) {
    return std::accumulate(content.energy.begin(), content.energy.end(), 0.0);
}

/// How far each octave of the frame rises above the song's, in dB, the lowest octave first. An octave that the song
/// leaves nearly empty counts as holding a thousandth of its energy.
std::array<double, FrameContent::kOctaves> OctaveRises(const FrameContent& frame, const FrameContent& song) {
    constexpr double kTiny = 1e-30;
    const double floor = std::max(kTiny, Total(song) / 1000);
    std::array<double, FrameContent::kOctaves> rises{};
    for (std::size_t octave = 0; octave < FrameContent::kOctaves; ++octave)
        rises[octave] = 10 * std::log10((frame.energy[octave] + floor) / (song.energy[octave] + floor));
    return rises;
}

/// The same, sorted.
std::array<double, FrameContent::kOctaves> Rises(const FrameContent& frame, const FrameContent& song) {
    auto rises = OctaveRises(frame, song);
    std::ranges::sort(rises);
    return rises;
}

double Median(const std::array<double, FrameContent::kOctaves>& sorted) {
    constexpr std::size_t kMiddle = FrameContent::kOctaves / 2;
    return (sorted[kMiddle - 1] + sorted[kMiddle]) / 2;
}

/// Whether a frame whose octaves rise by `rises` (sorted) above the second loudest frame after it fades alike in every
/// octave, within `spread` dB of their median, however far the median stands above it. False where a measure is no
/// number.
bool FadesAlike(const std::array<double, FrameContent::kOctaves>& rises, double spread = kOnsetSpread) {
    return rises.back() - Median(rises) <= spread;
}

/// Whether a frame whose octaves rise by `rises` (sorted) above the second loudest frame after it holds an attack,
/// whose note fades from it alike in every octave, within `spread` dB of their median. False where a measure is no
/// number.
bool IsAttack(const std::array<double, FrameContent::kOctaves>& rises, double spread = kOnsetSpread) {
    return FadesAlike(rises, spread) && Median(rises) <= kOnsetMostRise;
}

/// Whether the frame is one of the shortest, which sees each tone spread over the octaves around it.
bool IsShortest(const FrameContent& frame) {
    return frame.block_count <= FrameContent::kShortFrameBlocks;
}

/// How a frame holds a hit struck over the bed that the frame before it ended on.
enum class Strike {
    kNone,
    /// A hit that fades through the frames after it, or a short one over within its frame or the next.
    kHit,
    /// A short hit over within its frame or the next whose loudest block stands kTallClickRise above the bed.
    kTallClick,
};

/// Which of a frame's energies, by octave, are ranked.
using Octaves = std::array<double, FrameContent::kOctaves> FrameContent::*;

/// In each octave, the `rank`-th largest energy (1 or 2) of the frames of both lists, of their `octaves`; the smallest
/// where there are fewer.
FrameContent RankedContent(std::span<const FrameContent> some, std::span<const FrameContent> others, std::size_t rank,
                           Octaves octaves = &FrameContent::energy) {
    FrameContent ranked;
    const std::size_t frames = some.size() + others.size();
    for (std::size_t octave = 0; octave < FrameContent::kOctaves; ++octave) {
        std::array<double, 2> largest{};
        for (const std::span<const FrameContent> list : {some, others}) {
            for (const FrameContent& other : list) {
                const double energy = (other.*octaves)[octave];
                if (energy > largest[0])
                    largest = {energy, largest[0]};
                else if (energy > largest[1])
                    largest[1] = energy;
            }
        }
        ranked.energy[octave] = largest[std::min(rank, std::max<std::size_t>(frames, 1)) - 1];
    }
    return ranked;
}

/// The second loudest of the frames after, in each octave, as one of the shortest frames would see them.
FrameContent CarriedOnAsTheShortestSee(std::span<const FrameContent> ahead) {
    return RankedContent(ahead, {}, 2, &FrameContent::short_window_energy);
}

/// Whether the quieter of the next two frames holds more than `ratio` times the energy of the frame before; false where
/// either is missing.
bool NextTwoStandAbove(std::span<const FrameContent> behind, std::span<const FrameContent> ahead, double ratio) {
    return !behind.empty() && ahead.size() >= 2 &&
           std::min(Total(ahead[0]), Total(ahead[1])) > ratio * Total(behind.front());
}

/// How far above the median octave, `median_db`, a frame amid the song may rise in its loudest octave and hold the same
/// music: a hit, which rises little in the median octave, the further the louder the music goes on in the next two
/// frames against the frame before it, or as far as the louder where it is `struck` over the music before it, and
/// further for a click far over a quiet bed.
double MostSpread(double median_db, std::span<const FrameContent> behind, std::span<const FrameContent> ahead,
                  Strike struck) {
    if (struck != Strike::kNone && median_db <= kStruckHitMostRise)
        return struck == Strike::kTallClick ? kTallClickSpread : kHitSpread;
    if (!(median_db <= kHitMostRise))
        return kSpread;
    if (NextTwoStandAbove(behind, ahead, kHitCarriedOn))
        return kHitSpread;
    return NextTwoStandAbove(behind, ahead, kHitFallsBack) ? kFallingHitSpread : kSpread;
}

/// Whether the next two frames go on far above the frame before, as after a hit that begins in the frame, and no frame
/// before it was silenced.
bool GoesOnAsAHit(std::span<const FrameContent> behind, std::span<const FrameContent> ahead) {
    return NextTwoStandAbove(behind, ahead, kHitInItsFrameCarriedOn) &&
           std::ranges::none_of(behind, &FrameContent::silenced);
}

/// Whether a frame whose octaves rise by `rises` (sorted) above the frames around holds the start of a hit that begins
/// late in it, which the next two frames go on with, and hold more of than it does.
bool BeginsAHitLate(const std::array<double, FrameContent::kOctaves>& rises, std::span<const FrameContent> behind,
                    std::span<const FrameContent> ahead) {
    return GoesOnAsAHit(behind, ahead) && Median(rises) <= kLateHitMostMedian && rises.back() <= kLateHitMostRise;
}

/// The mean square of the frame's blocks from `first` on, each weighing alike; 0 for none.
double Loudness(const FrameContent& content, std::size_t first = 0) {
    if (first >= content.block_count)
        return 0;
    const auto blocks = std::span(content.blocks).subspan(first, content.block_count - first);
    return std::accumulate(blocks.begin(), blocks.end(), 0.0) / static_cast<double>(blocks.size());
}

/// The mean square of the frame's loudest block; 0 for none.
float LoudestBlock(const FrameContent& content) {
    const auto blocks = std::span(content.blocks).first(content.block_count);
    return blocks.empty() ? 0 : std::ranges::max(blocks);
}

/// Whether the frame just before holds the lead-in to a hit in the frame, far below the hit's loudest block: a codec's
/// long window spreads a hit's first samples back over the frame before it.
bool HoldsALeadIn(const FrameContent& frame, std::span<const FrameContent> behind) {
    return !behind.empty() && Loudness(behind.front()) * kLeadInDepth < LoudestBlock(frame);
}

/// Whether each of the frames `before` holds less than 1/`ratio` of the energy of `after`.
bool StandsAboveEach(const FrameContent& after, std::span<const FrameContent> before, double ratio) {
    return std::ranges::all_of(before,
                               [&](const FrameContent& earlier) { return Total(earlier) * ratio < Total(after); });
}

/// Whether the frame starts a note after the frames `before`: it stands far above each of them, and the note carries on
/// above them in `carried_on`, the second loudest frame after it. A frame that was silenced held damage, not silence.
bool IsOnsetAfter(const FrameContent& frame, const FrameContent& carried_on, std::span<const FrameContent> before) {
    return StandsAboveEach(carried_on, before, kCarriedOnRise) &&
           std::ranges::none_of(before, &FrameContent::silenced) && StandsAboveEach(frame, before, kOnsetRise);
}

/// The bed that the frame before a hit ended on: the loudness of its last blocks, how many they are, and its last
/// block.
struct Bed {
    double loudness = 0;
    double blocks = 0;
    float last = 0;
};

/// The bed that `before`, the frame before a hit, ended on: its last kBedBlocks; none where it holds no blocks.
Bed BedEndedOn(const FrameContent& before) {
    const std::size_t blocks = std::min(kBedBlocks, before.block_count);
    if (blocks == 0)
        return {};
    return {.loudness = Loudness(before, before.block_count - blocks),
            .blocks = static_cast<double>(blocks),
            .last = before.blocks[before.block_count - 1]};
}

/// Whether no block after the hit's loudest two, from `loudest` on, rises further above them: a hit is loudest as it
/// strikes.
bool LoudestAsItStrikes(std::span<const float> blocks, std::size_t loudest) {
    const double struck = std::max(blocks[loudest], blocks[loudest + 1]);
    return std::ranges::all_of(blocks.subspan(loudest + 2),
                               [&](float block) { return block <= kStrikeRisesOn * struck; });
}

/// Where the frame's `blocks` strike over the bed within a block: the block that rises most steeply above what the
/// frame held before it, the bed included, and above the block just before it, which may hold the hit's first samples;
/// none where they do not strike so.
std::optional<std::size_t> StrikeWithinABlock(std::span<const float> blocks, const Bed& bed) {
    std::size_t strike = 0;
    double steepest = 0, held_before = 0, just_before = 0;
    double sum = bed.loudness * bed.blocks;
    for (std::size_t block = 0; block + 1 < blocks.size(); ++block) {
        const double held = sum / (bed.blocks + static_cast<double>(block));
        const double last = block == 0 ? bed.last : blocks[block - 1];
        const double step = blocks[block] / std::max(held, last);
        if (step > steepest)
            std::tie(strike, steepest, held_before, just_before) = std::tuple(block, step, held, last);
        sum += blocks[block];
    }
    const bool strikes = steepest >= kStrikeStep && held_before <= kStrikeLead * bed.loudness &&
                         just_before <= kStrikeFirstSamples * bed.loudness && LoudestAsItStrikes(blocks, strike);
    return strikes ? std::optional(strike) : std::nullopt;
}

/// Whether the frame's last block strikes over the bed, where none before it does, as a hit struck in a frame's last
/// samples: it stands kStrikeStep above what the frame held before it, the bed included, and above the block just
/// before it, which may hold the hit's first samples, and no block of `next`, the frame after, but its first rises
/// further above the two: a hit is loudest as it strikes. Told in frames of kLastBlockStrikeLeastBlocks and more alone.
bool StrikesInItsLastBlock(std::span<const float> blocks, const Bed& bed, const FrameContent& next) {
    if (blocks.size() < kLastBlockStrikeLeastBlocks || next.block_count < 2)
        return false;
    const float strike = blocks.back();
    const auto before = blocks.first(blocks.size() - 1);
    const double held = (bed.loudness * bed.blocks + std::accumulate(before.begin(), before.end(), 0.0)) /
                        (bed.blocks + static_cast<double>(before.size()));
    const double just_before = before.back();
    const double struck = std::max(strike, next.blocks[0]);
    const auto next_blocks = std::span(next.blocks).subspan(1, next.block_count - 1);
    return strike >= kStrikeStep * std::max(held, just_before) && held <= kStrikeLead * bed.loudness &&
           just_before <= kStrikeFirstSamples * bed.loudness &&
           std::ranges::all_of(next_blocks, [&](float block) { return block <= kStrikeRisesOn * struck; });
}

/// Whether the frame's `blocks` strike over the bed over a few blocks, as a codec's window may spread a hit's strike
/// (AAC): the first block that stands kStrikeStep above what the frame held before it, the bed included, is followed
/// within kMostSwellBlocks by the hit's loudest. Told in frames of kSpreadStrikeLeastBlocks and more alone.
bool StrikesOverAFewBlocks(std::span<const float> blocks, const Bed& bed) {
    if (blocks.size() < kSpreadStrikeLeastBlocks)
        return false;
    double sum = bed.loudness * bed.blocks;
    for (std::size_t block = 0; block + 1 < blocks.size(); ++block) {
        const double held = sum / (bed.blocks + static_cast<double>(block));
        if (blocks[block] >= kStrikeStep * held) {
            const auto swell = blocks.subspan(block, std::min(kMostSwellBlocks + 1, blocks.size() - 1 - block));
            const auto loudest = block + static_cast<std::size_t>(std::ranges::max_element(swell) - swell.begin());
            return held <= kStrikeLead * bed.loudness && LoudestAsItStrikes(blocks, loudest);
        }
        sum += blocks[block];
    }
    return false;
}

/// Whether `loudness` holds `level`, within kOverHitNext either way.
bool Holds(double loudness, double level) {
    return loudness <= kOverHitNext * level && loudness * kOverHitNext >= level;
}

/// Whether the frame holds the `bed`, within kOverHitNext either way.
bool HoldsTheBed(const FrameContent& frame, double bed) {
    return Holds(Loudness(frame), bed);
}

/// Where `blocks`, from `loudest` on, first fall to within kOverHitEnds of the `bed`, none after standing kOverHitRest
/// above it; their end where they do not.
std::span<const float>::iterator WhereItFallsToTheBed(std::span<const float> blocks,
                                                      std::span<const float>::iterator loudest, double bed) {
    const auto ended = std::find_if(loudest, blocks.end(), [&](float block) { return block <= kOverHitEnds * bed; });
    return std::all_of(ended, blocks.end(), [&](float block) { return block <= kOverHitRest * bed; }) ? ended
                                                                                                      : blocks.end();
}

/// Whether the frame's `blocks` hold a short hit that is over within them: from the loudest block on they fall within
/// kOverHitFallBlocks to within kOverHitEnds of the music that the frame goes on with, none after standing kOverHitRest
/// above it, and `next`, the frame after, goes on with that music. That music is the `bed`, which the next frame holds
/// within kOverHitNext above it and kOverHitNextBelow below it, or, where the next frame stands above the bed, up to
/// kOverHitNextAbove, that frame's, which the frame's last kBedBlocks hold within kOverHitNext either way: a hit may
/// fall back to music louder than the bed before it. False in a frame shorter than kOverHitLeastBlocks.
bool IsOverWithinItsFrame(std::span<const float> blocks, double bed, const FrameContent& next) {
    if (blocks.size() < kOverHitLeastBlocks)
        return false;
    const double next_loudness = Loudness(next);
    const auto ends_on = blocks.last(kBedBlocks);
    const double end = std::accumulate(ends_on.begin(), ends_on.end(), 0.0) / static_cast<double>(kBedBlocks);
    const bool louder_music =
        next_loudness > bed && next_loudness <= kOverHitNextAbove * bed && Holds(end, next_loudness);
    const bool holds_the_bed = next_loudness <= kOverHitNext * bed && next_loudness * kOverHitNextBelow >= bed;
    if (!holds_the_bed && !louder_music)
        return false;
    const auto loudest = std::ranges::max_element(blocks);
    const auto ended = WhereItFallsToTheBed(blocks, loudest, std::max(bed, next_loudness));
    return ended != blocks.end() && ended - loudest <= static_cast<std::ptrdiff_t>(kOverHitFallBlocks);
}

/// Whether the frame's `blocks` hold a short hit, struck in the block `strike` of their first half, that goes on to
/// their end and is over within `next`, the frame after: from the loudest block on they stay above kOverHitEnds of the
/// `bed`, the next frame's blocks rise no further than kStrikeRisesOn above that block and fall to within kOverHitEnds
/// of the bed, none after standing kOverHitRest above it, and `after`, the frame after that, holds the bed, within
/// kOverHitNext either way. False in a frame shorter than kOverHitLeastBlocks.
bool IsOverWithinTheNextFrame(std::span<const float> blocks, std::size_t strike, double bed, const FrameContent& next,
                              const FrameContent& after) {
    if (blocks.size() < kOverHitLeastBlocks || strike >= blocks.size() / 2)
        return false;
    const auto loudest = std::ranges::max_element(blocks);
    const auto next_blocks = std::span(next.blocks).first(next.block_count);
    return std::all_of(loudest, blocks.end(), [&](float block) { return block > kOverHitEnds * bed; }) &&
           LoudestBlock(next) <= kStrikeRisesOn * *loudest &&
           WhereItFallsToTheBed(next_blocks, next_blocks.begin(), bed) != next_blocks.end() && HoldsTheBed(after, bed);
}

/// How `frame` holds a hit that strikes over the bed that the frame before it ended on, steeply, within a block or a
/// few, or in its last block, and fades through `next`, the frame after it, and the frames `later`, above the bed, or,
/// struck within a block, is over within its frame, or, `next` standing above the bed, within that frame, where no
/// frame before it was silenced.
Strike HitStrikesOverTheBed(const FrameContent& frame, std::span<const FrameContent> behind, const FrameContent& next,
                            std::span<const FrameContent> later) {
    if (behind.empty() || frame.block_count < 2 || std::ranges::any_of(behind, &FrameContent::silenced))
        return Strike::kNone;
    const Bed ended_on = BedEndedOn(behind.front());
    const double bed = ended_on.loudness;
    if (!(bed > 0))
        return Strike::kNone;
    const auto blocks = std::span(frame.blocks).first(frame.block_count);
    const std::optional<std::size_t> strike = StrikeWithinABlock(blocks, ended_on);
    if (!strike && !StrikesOverAFewBlocks(blocks, ended_on) && !StrikesInItsLastBlock(blocks, ended_on, next))
        return Strike::kNone;
    const Strike short_hit = LoudestBlock(frame) >= kTallClickRise * bed ? Strike::kTallClick : Strike::kHit;
    if (strike && IsOverWithinItsFrame(blocks, bed, next))
        return short_hit;
    if (!(Loudness(next) >= kStrikeGoesOn * bed))
        return Strike::kNone;
    if (strike && !later.empty() && IsOverWithinTheNextFrame(blocks, *strike, bed, next, later.front()))
        return short_hit;
    double level = Loudness(frame);
    std::int64_t samples = 0;
    for (std::size_t frames = 1; frames <= later.size() + 1; ++frames) {
        const FrameContent& after = frames == 1 ? next : later[frames - 2];
        const double loudness = Loudness(after);
        const bool fades = loudness >= kHitFadesAtMost * level && loudness >= kHitAboveTheBed * bed;
        if (!fades)
            return Strike::kNone;
        level = loudness;
        samples += static_cast<std::int64_t>(after.block_count) * FrameContent::kBlockSamples;
        if (samples >= kHitLasts && frames >= 2)
            return Strike::kHit;
    }
    return Strike::kNone;
}

/// How the frame holds a hit that strikes over the bed that the frame before it ended on, as HitStrikesOverTheBed
/// tells, and fades through the frames after it.
Strike StrikeOverTheBed(const FrameContent& frame, std::span<const FrameContent> behind,
                        std::span<const FrameContent> ahead) {
    return ahead.empty() ? Strike::kNone : HitStrikesOverTheBed(frame, behind, ahead.front(), ahead.subspan(1));
}

/// Whether the frame holds such a hit.
bool StrikesOverTheBed(const FrameContent& frame, std::span<const FrameContent> behind,
                       std::span<const FrameContent> ahead) {
    return StrikeOverTheBed(frame, behind, ahead) != Strike::kNone;
}

/// Whether the frame goes on with a hit that struck over the bed in the frame just before it, and fades through it and
/// the frames after it.
bool GoesOnFromAStrikeOverTheBed(const FrameContent& frame, std::span<const FrameContent> behind,
                                 std::span<const FrameContent> ahead) {
    return !behind.empty() && HitStrikesOverTheBed(behind.front(), behind.subspan(1), frame, ahead) != Strike::kNone;
}

/// How the frame holds a hit struck over the bed: in the frame, or, but where a few samples stand far above the
/// frame's energy, a `spike`, in the frame just before it, the hit going on through the frame.
Strike StruckOverTheBed(const FrameContent& frame, std::span<const FrameContent> behind,
                        std::span<const FrameContent> ahead, bool spike) {
    const Strike strike = StrikeOverTheBed(frame, behind, ahead);
    return strike == Strike::kNone && !spike && GoesOnFromAStrikeOverTheBed(frame, behind, ahead) ? Strike::kHit
                                                                                                  : strike;
}

/// How a fast fade may be held above its line past the first blocks from the hit's loudest on: through how many of
/// them the line is drawn, and how far below it the blocks after them, through kFadeBlocks, may stand.
struct HeldAbove {
    std::size_t line_blocks;
    double most_below;
};

/// As the longer windows after one of the shortest frames hold a fast fade, or let it dip as they change.
constexpr HeldAbove kHeldByLongerWindows{.line_blocks = kHeldFadeBlocks, .most_below = kLongerWindowsDip};
/// As a codec's floor that a fast fade meets holds it, in a frame shorter than kSteppingFrameBlocks (as Opus's).
constexpr HeldAbove kHeldOnAFloor{.line_blocks = kFloorMetBlocks, .most_below = kFloorJitter};

/// How a struck note's fade is followed into the frames after it.
struct FadeFollowed {
    /// Through kFadeBlocks blocks only, within kLongWindowFadeDeviation, as past them a long window's noise holds on,
    /// or within `fast_fade_deviation` where it falls by kFastFade a block at least; else through whole frames,
    /// kFadeBlocks blocks at least, within kFadeDeviation of its line.
    bool under_a_long_window = false;
    double fast_fade_deviation = kLongWindowFadeDeviation;
    /// Where the blocks stand too far off their line, whether it is drawn again without the kLeftOutShare of them that
    /// stand farthest off it, as a codec that switches windows around the strike leaves a few far below the fade.
    bool past_a_window_switch = false;
    /// Where they stand too far off it, whether they may fall along two lines of one slope, a step down between them,
    /// as a codec may leave the fade, by `least_fade_down_a_step` a block at least.
    bool down_a_step = false;
    double least_fade_down_a_step = kLeastFade;
    /// Where they stand too far off it, whether the first kFadeBlocks of them may fall along a line alone, within
    /// `floor_deviation`, as a fast fade bends into a codec's floor after them.
    bool into_a_floor = false;
    double floor_deviation = kFadeDeviation;
    /// Where they stand too far off it, whether the first of them may fall along a line alone, fast, and the rest be
    /// held above it, as `HeldAbove` says.
    std::optional<HeldAbove> held_above_its_line;
    /// Where they stand too far off it, whether the first of them may fall along a line alone and the rest off a cliff,
    /// far below it, as a codec that squashes a loud master may leave a fade in a frame as long as AAC's.
    bool off_a_cliff = false;
    /// Whether the line is drawn from the loudest of the blocks followed rather than from the frame's loudest, as where
    /// the hit struck in the frame's last block and its loudest blocks lie in the next.
    bool from_the_loudest_followed = false;
};

/// The loudness of a block, in dB of the loudest, at its place from the loudest on.
struct BlockLoudness {
    double place = 0, db = 0;
};

/// The sums over blocks' places and loudness from which least-squares lines through them are drawn.
struct LineSums {
    double count = 0, x = 0, y = 0, xx = 0, xy = 0, yy = 0;

    explicit LineSums(std::span<const BlockLoudness> blocks) {
        for (const auto& [place, db] : blocks) {
            count += 1;
            x += place;
            y += db;
            xx += place * place;
            xy += place * db;
            yy += db * db;
        }
    }

    /// Of the blocks but those of `some`, which are among them.
    LineSums& operator-=(const LineSums& some) {
        count -= some.count;
        x -= some.x;
        y -= some.y;
        xx -= some.xx;
        xy -= some.xy;
        yy -= some.yy;
        return *this;
    }

    [[nodiscard]] double SpreadX() const { return xx - x * x / count; }
    [[nodiscard]] double SpreadXy() const { return xy - x * y / count; }
    [[nodiscard]] double SpreadY() const { return yy - y * y / count; }
    /// Of the line through them of `slope`.
    [[nodiscard]] double Intercept(double slope) const { return (y - slope * x) / count; }
};

/// A least-squares line through blocks' loudness: its slope, in dB a block, and how far the blocks stand off it (root
/// mean square, in dB). No number for fewer than two blocks.
struct Line {
    double slope = NAN, deviation = NAN, intercept = NAN;

    explicit Line(std::span<const BlockLoudness> blocks) : Line(LineSums(blocks)) {}

    explicit Line(const LineSums& sums) {
        slope = sums.SpreadXy() / sums.SpreadX();
        deviation = std::sqrt(std::max(0.0, (sums.SpreadY() - slope * sums.SpreadXy()) / sums.count));
        intercept = sums.Intercept(slope);
    }

    /// How far a block stands below the line, in dB (above it where negative).
    [[nodiscard]] double Below(const BlockLoudness& block) const { return intercept + slope * block.place - block.db; }
    [[nodiscard]] double Off(const BlockLoudness& block) const { return std::abs(Below(block)); }
    /// Whether the blocks fall along it, by kLeastFade a block at least, within `most_deviation`; false where a measure
    /// is no number.
    [[nodiscard]] bool Fades(double most_deviation) const {
        return slope <= -kLeastFade && deviation <= most_deviation;
    }
};

/// Least-squares lines of one slope through blocks' loudness, those before `at` on the first and the rest on the
/// second: the slope, in dB a block, the step from the first line to the second, in dB, and how far the blocks stand
/// off them (root mean square, in dB). No number for fewer than two blocks on either side.
struct SteppedLine {
    double slope = NAN, step = NAN, deviation = NAN, intercept = NAN;

    SteppedLine(std::span<const BlockLoudness> blocks, std::size_t at) {
        const LineSums before(blocks.first(at)), after(blocks.subspan(at));
        const double spread_xy = before.SpreadXy() + after.SpreadXy();
        slope = spread_xy / (before.SpreadX() + after.SpreadX());
        deviation = std::sqrt(
            std::max(0.0, (before.SpreadY() + after.SpreadY() - slope * spread_xy) / (before.count + after.count)));
        intercept = after.Intercept(slope);
        step = intercept - before.Intercept(slope);
    }

    /// How far a block stands below the second line, in dB; no number where the lines are none.
    [[nodiscard]] double Below(const BlockLoudness& block) const { return intercept + slope * block.place - block.db; }
};

/// Whether the blocks' loudness falls along two lines of one slope, by `least_fade` a block at least, each through
/// kStepLeastBlocks blocks at least, with a step down of at most kMostStep between them, within a frame,
/// kStepLeastBlocks blocks at least from the place at which any of the frames begins (`frame_starts`), and stands
/// within `most_deviation` of them; or the first `drawn` blocks do so, and those after stand nowhere further below the
/// second line, as a codec's floor onto which the fade steps rises again.
bool FallsAlongAStep(std::span<const BlockLoudness> blocks, std::size_t drawn, std::span<const double> frame_starts,
                     double least_fade, double most_deviation) {
    const auto steps_down = [&](const SteppedLine& line) {
        return line.slope <= -least_fade && line.step <= 0 && line.step >= -kMostStep &&
               line.deviation <= most_deviation;
    };
    const auto floor_rises = [&](const SteppedLine& line) {
        return std::ranges::all_of(blocks.subspan(drawn),
                                   [&](const BlockLoudness& block) { return line.Below(block) <= most_deviation; });
    };
    for (std::size_t at = kStepLeastBlocks; at + kStepLeastBlocks <= blocks.size(); ++at) {
        const double place = blocks[at].place;
        const auto near = [&](double start) { return std::abs(place - start) < static_cast<double>(kStepLeastBlocks); };
        if (std::ranges::any_of(frame_starts, near))
            continue;
        if (steps_down(SteppedLine(blocks, at)))
            return true;
        if (drawn < blocks.size() && at + kStepLeastBlocks <= drawn) {
            const SteppedLine line(blocks.first(drawn), at);
            if (steps_down(line) && floor_rises(line))
                return true;
        }
    }
    return false;
}

/// Whether the blocks' loudness, from the loudest on, falls along a straight line, by kLeastFade a block at least, and
/// stands within `most_deviation` of it, but for a run of blocks within kDipBlocks of the loudest, after it, that all
/// stand below the line, as a codec's switch to short windows may leave them.
bool FallsAlongALineButForADip(std::span<const BlockLoudness> blocks, double most_deviation) {
    const LineSums all(blocks);
    const auto from = [&](std::size_t place) {
        return std::ranges::partition_point(
            blocks, [&](const BlockLoudness& block) { return block.place < static_cast<double>(place); });
    };
    for (std::size_t first = 1; first < kDipBlocks; ++first) {
        for (std::size_t end = first + 1; end <= kDipBlocks; ++end) {
            const auto dip = std::span(from(first), from(end));
            LineSums around = all;
            const Line line(around -= LineSums(dip));
            const auto below = [&](const BlockLoudness& block) { return line.Below(block) >= 0; };
            if (line.Fades(most_deviation) && std::ranges::all_of(dip, below))
                return true;
        }
    }
    return false;
}

/// Whether the blocks' loudness, which stands too far off its `line`, falls along it but for what a codec's switch to
/// short windows around a strike leaves far below the fade: a dip after the loudest, or the kLeftOutShare of the
/// `taken` blocks that stand farthest off it, the line drawn again without them.
bool FallsAlongALinePastASwitch(std::span<BlockLoudness> blocks, const Line& line, std::size_t taken,
                                double most_deviation) {
    if (!(line.slope <= -kLeastFade))
        return false;
    if (FallsAlongALineButForADip(blocks, most_deviation))
        return true;
    std::ranges::sort(blocks, {}, [&](const BlockLoudness& block) { return line.Off(block); });
    return Line(blocks.first(blocks.size() - taken / kLeftOutShare)).Fades(most_deviation);
}

/// Whether the blocks' loudness, from the loudest on, falls along a straight line through the first of them that
/// `held` draws it through, by kHeldLeastFade a block at least, within kHeldDeviation, and none of those after stands
/// further below it than `held` lets them.
bool FallsFastThenHeldAbove(std::span<const BlockLoudness> blocks, const HeldAbove& held) {
    const auto first = std::span(blocks.begin(), std::ranges::partition_point(blocks, [&](const BlockLoudness& block) {
                                     return block.place < static_cast<double>(held.line_blocks);
                                 }));
    const Line line(first);
    const auto held_above = [&](const BlockLoudness& block) { return line.Below(block) <= held.most_below; };
    return line.slope <= -kHeldLeastFade && line.deviation <= kHeldDeviation &&
           std::all_of(first.end(), blocks.end(), held_above);
}

/// Whether the blocks' loudness, from the loudest on, falls along a straight line through the first kStepLeastBlocks
/// places at least, by kFastFade a block at least, within kHeldDeviation, and then off a cliff: none of the blocks
/// after stands above the line, and each from kCliffFallBlocks places past its end on, through kFadeBlocks places and
/// kStepLeastBlocks of them at least, stands kCliffDepth below where it had reached.
bool FallsOffACliff(std::span<const BlockLoudness> blocks) {
    const auto before = [&](std::size_t place) {
        return std::ranges::partition_point(
            blocks, [&](const BlockLoudness& block) { return block.place < static_cast<double>(place); });
    };
    for (std::size_t cliff = kStepLeastBlocks; cliff + kCliffFallBlocks + kStepLeastBlocks <= kFadeBlocks; ++cliff) {
        const auto along = std::span(blocks.begin(), before(cliff));
        const Line line(along);
        const double reached = line.intercept + line.slope * static_cast<double>(cliff);
        const auto under = [&](const BlockLoudness& block) { return line.Below(block) >= 0; };
        const auto far_below = [&](const BlockLoudness& block) { return reached - block.db >= kCliffDepth; };
        if (line.slope <= -kFastFade && line.deviation <= kHeldDeviation &&
            std::all_of(along.end(), blocks.end(), under) &&
            std::all_of(before(cliff + kCliffFallBlocks), blocks.end(), far_below))
            return true;
    }
    return false;
}

/// Whether a fade under a long window falls along its `line` by kFastFade a block at least, within the deviation that
/// `followed` lets such a fade stand off it.
bool FallsFastUnderALongWindow(const Line& line, const FadeFollowed& followed) {
    return followed.under_a_long_window && line.slope <= -kFastFade && line.deviation <= followed.fast_fade_deviation;
}

/// The blocks followed from the one that their line is drawn from: the first, or the loudest where `followed` says.
std::span<BlockLoudness> DrawnFrom(std::span<BlockLoudness> blocks, const FadeFollowed& followed) {
    if (!followed.from_the_loudest_followed)
        return blocks;
    return {std::ranges::max_element(blocks, {}, &BlockLoudness::db), blocks.end()};
}

/// Whether a short hit's frame is as long as AAC's, a codec that may leave its fade stepping down: from
/// kSteppingFrameBlocks, short of kSwitchingFrameBlocks.
bool StepsDownItsFade(const FrameContent& frame) {
    return frame.block_count >= kSteppingFrameBlocks && frame.block_count < kSwitchingFrameBlocks;
}

/// How far a fade was followed: far enough to be told as `FadeFollowed` says, far enough to be told off a cliff alone,
/// far enough to be told by its line alone, or not far enough to be told.
enum class FollowedFar { kTooShort, kFarEnough, kOffACliffOnly, kAlongItsLineOnly };

/// How far a short hit's fade, struck in the frame `hit`, was followed from its loudest block on: through `taken`
/// blocks, `faded` of them below kFadeFloor, the last above it the `heard`-th. Far enough through kFadeBlocks blocks at
/// least, a quarter of them at most left out, or of those through the last above the floor, after which the hit has
/// faded out for good; in a frame as long as AAC's, where a loud master's fast fade may fade out so sooner, off a
/// cliff, through kCliffFadeOutBlocks so, and then only off a cliff; otherwise, where the fastest fades fade out so
/// sooner, through kFadedOutLeastBlocks so, and then only along its line.
FollowedFar HowFarFollowed(const FrameContent& hit, std::size_t taken, std::size_t faded, std::size_t heard) {
    const auto far_enough = [](std::size_t through, std::size_t left_out, std::size_t least = kFadeBlocks) {
        return through >= least && 4 * left_out <= through;
    };
    const std::size_t faded_while_heard = faded - (taken - heard);
    if (far_enough(taken, faded) || far_enough(heard, faded_while_heard))
        return FollowedFar::kFarEnough;
    if (StepsDownItsFade(hit) && taken >= kFadeBlocks && far_enough(heard, faded_while_heard, kCliffFadeOutBlocks))
        return FollowedFar::kOffACliffOnly;
    if (taken >= kFadeBlocks && far_enough(heard, faded_while_heard, kFadedOutLeastBlocks))
        return FollowedFar::kAlongItsLineOnly;
    return FollowedFar::kTooShort;
}

/// Whether a fade that was heard through `heard` blocks from the loudest falls along its `line` by kLeastFade a block
/// at least, within `most_deviation`, into the floor: by the block after the last that was heard, the line has come
/// within `most_deviation` of kFadeFloor. A fade cut off far above the floor ends as a burst does.
bool FadesIntoTheFloor(const Line& line, std::size_t heard, double most_deviation) {
    const double floor_db = 10 * std::log10(kFadeFloor);
    return line.Fades(most_deviation) &&
           line.intercept + line.slope * static_cast<double>(heard) <= floor_db + most_deviation;
}

/// Whether the sound fades from the frame's loudest block on, through the frames `through`, whole, and the frames after
/// them, as a struck note does: the loudness of kFadeBlocks blocks at least, in dB, falls along a straight line, by
/// kLeastFade a block at least, and stands near it, as `followed` says. Blocks that have faded below kFadeFloor of the
/// loudest are left out, up to a quarter of them, or of those through the last block above it.
bool FadesAsAStruckNote(const FrameContent& frame, std::span<const FrameContent> through,
                        std::span<const FrameContent> ahead, FadeFollowed followed = {}) {
    const auto blocks = std::span(frame.blocks).first(frame.block_count);
    const auto loudest = std::ranges::max_element(blocks);
    if (loudest == blocks.end() || !(*loudest > 0))
        return false;
    // The rest of the frame and the one frame `through` hold 2 * kMostBlocks blocks at most; so do the blocks taken
    // from the frames after, kFadeBlocks at least, whole frames at most.
    std::array<BlockLoudness, 2 * FrameContent::kMostBlocks> followed_blocks;
    std::size_t taken = 0, faded = 0, kept = 0, heard = 0;
    const auto take = [&, top = static_cast<double>(*loudest)](float block) {
        const auto place = static_cast<double>(taken++);
        if (!(block > kFadeFloor * top)) {
            ++faded;
            return;
        }
        heard = taken;
        if (kept < followed_blocks.size())
            followed_blocks[kept++] = {place, 10 * std::log10(block / top)};
    };
    // The places at which the frames after the first begin: those of one frame `through` and of the frames after fit,
    // and a step is looked for only where all of them did.
    std::array<double, DamageRule::kFramesAhead + 2> frame_starts{};
    std::size_t starts = 0;
    const auto begins_a_frame = [&] {
        if (starts < frame_starts.size())
            frame_starts[starts++] = static_cast<double>(taken);
    };
    std::ranges::for_each(std::ranges::subrange(loudest, blocks.end()), take);
    for (const FrameContent& after : through) {
        begins_a_frame();
        std::ranges::for_each(std::span(after.blocks).first(after.block_count), take);
    }
    const auto taken_through = static_cast<double>(taken);
    for (const FrameContent& after : ahead) {
        if (taken >= kFadeBlocks)
            break;
        begins_a_frame();
        const std::size_t blocks_taken =
            followed.under_a_long_window ? std::min(after.block_count, kFadeBlocks - taken) : after.block_count;
        std::ranges::for_each(std::span(after.blocks).first(blocks_taken), take);
    }
    const FollowedFar far = HowFarFollowed(frame, taken, faded, heard);
    if (far == FollowedFar::kTooShort)
        return false;
    const double most_deviation = followed.under_a_long_window ? kLongWindowFadeDeviation : kFadeDeviation;
    const auto points = DrawnFrom(std::span(followed_blocks).first(kept), followed);
    const auto points_before = [&](double place) {
        return std::ranges::partition_point(points, [&](const BlockLoudness& block) { return block.place < place; });
    };
    const auto through_the_fade = std::span(points.begin(), points_before(static_cast<double>(kFadeBlocks)));
    const Line line(points);
    if (far != FollowedFar::kFarEnough)
        return far == FollowedFar::kOffACliffOnly ? FallsOffACliff(through_the_fade)
                                                  : FadesIntoTheFloor(line, heard, most_deviation);
    if (line.Fades(most_deviation) || FallsFastUnderALongWindow(line, followed))
        return true;
    if (followed.into_a_floor && Line(through_the_fade).Fades(followed.floor_deviation))
        return true;
    if (followed.held_above_its_line && FallsFastThenHeldAbove(through_the_fade, *followed.held_above_its_line))
        return true;
    if (followed.off_a_cliff && FallsOffACliff(through_the_fade))
        return true;
    if (followed.down_a_step) {
        // The lines may be drawn through kFadeBlocks blocks only, or the frames `through`, whole, where they hold more.
        const auto drawn = points_before(std::max(static_cast<double>(kFadeBlocks), taken_through));
        return starts < frame_starts.size() &&
               FallsAlongAStep(points, static_cast<std::size_t>(drawn - points.begin()),
                               std::span(frame_starts).first(starts), followed.least_fade_down_a_step, most_deviation);
    }
    return followed.past_a_window_switch && FallsAlongALinePastASwitch(points, line, taken, most_deviation);
}

/// Whether a short hit's frame is as long as MP3's, a codec that switches to short windows around the strike: from
/// kSwitchingFrameBlocks, short of kLongFrameBlocks.
bool SwitchesWindows(const FrameContent& frame) {
    return frame.block_count >= kSwitchingFrameBlocks && frame.block_count < kLongFrameBlocks;
}

/// Whether a short hit's frame is as long as Opus's, or shorter, short of kSteppingFrameBlocks. A hit that fades by 140
/// to 160 a second in Opus's frames of 960 samples bends past the first kFadeBlocks blocks into the codec's floor,
/// some 45 dB below its loudest block, so that its blocks stand up to 3.7 dB off their line through the frames after
/// it whole; through those first blocks, within 2.2 dB, and 115 of 133 such frames within kFadeDeviation (seeds 1 to
/// 8). Damage that fades frame by frame steps within them: of 36,000 damaged files of every lossy codec (seeds 1 to 60)
/// and 21,600 more of Opus (seeds 61 to 240), none is delivered so, even where frames of any length are followed so,
/// nor of 22,680 of Vorbis (seeds 1 to 240). But in a frame as long as AAC's, damage that steps 8 dB down halfway
/// through those first blocks stands only 2 dB off their line.
bool BendsIntoAFloor(const FrameContent& frame) {
    return frame.block_count < kSteppingFrameBlocks;
}

/// Whether the frame's last block stands kStruckLateStep above its first, as where a hit strikes in it.
bool StrikesInItsLastBlock(const FrameContent& frame) {
    return frame.block_count >= 2 && frame.blocks[frame.block_count - 1] > kStruckLateStep * frame.blocks[0];
}

/// Whether a short hit strikes in the last block of a long frame, of kLongFrameBlocks and more, whose window all but
/// leaves it out, so that its loudest blocks lie in the next frame: WMA leaves that frame's first block 15 dB above
/// the last block before it (120 to 160 a second, at +12 to +24 dB, seed 16), so that the line drawn from that block
/// stands 2.7 to 3.2 dB off and the hit's second frame peaks 18.3 to 18.4 dB above that block's energy; from the
/// loudest block followed, 0.4 to 0.54 dB off, the peak 3.3 to 3.4 dB above its energy. The fade of such a hit is
/// followed from there, and the second frame's peak weighed against that block. Of 7,200 damaged files of WMA and AC3
/// (seeds 1 to 60), 6,480 more of short hits (seeds 61 to 240), and of both amid bands, a mix and attacks (6,480), over
/// beds (1,620) and with 4 to 32 bit flips (9,520), none is delivered so.
bool StrikesAsALongFrameEnds(const FrameContent& frame) {
    return frame.block_count >= kLongFrameBlocks && StrikesInItsLastBlock(frame);
}

/// Whether a short hit's frame strikes, as a hit does, or swells to its loudest block over more than kMostSwellBlocks
/// after coming within kSwellDepth of it, as a codec's window shapes damage: told in frames shorter than
/// kLongFrameBlocks alone.
bool Swells(const FrameContent& frame) {
    const auto blocks = std::span(frame.blocks).first(frame.block_count);
    if (blocks.empty() || blocks.size() >= kLongFrameBlocks)
        return false;
    const auto loudest = std::ranges::max_element(blocks);
    const auto near =
        std::ranges::find_if(blocks.begin(), loudest, [&](float b) { return b >= kSwellDepth * *loudest; });
    return static_cast<std::size_t>(loudest - near) > kMostSwellBlocks;
}

/// How the fade of a short hit whose own frame is `hit` is followed, by that frame's length: under a long window where
/// it is long, past a window switch where it is as long as MP3's, down a step or off a cliff where it is as long as
/// AAC's, and down a step where it is one of the shortest, whose longer frames after may leave a fast fade stepping
/// down, by kFastFade a block; from the loudest block followed where the hit struck as a long frame ends. Its second
/// frame is followed so too.
FadeFollowed FollowedAsItsFrame(const FrameContent& hit) {
    const bool shortest = IsShortest(hit);
    return {.under_a_long_window = hit.block_count >= kLongFrameBlocks,
            .past_a_window_switch = SwitchesWindows(hit),
            .down_a_step = StepsDownItsFade(hit) || shortest,
            .least_fade_down_a_step = shortest ? kFastFade : kLeastFade,
            .off_a_cliff = StepsDownItsFade(hit),
            .from_the_loudest_followed = StrikesAsALongFrameEnds(hit)};
}

/// How a short hit's fast fade, struck in the frame `hit`, may be held above its line: by the longer windows after it
/// where it is one of the shortest, or by a codec's floor that the fade meets where it is otherwise as long as Opus's
/// or shorter; nowhere else.
std::optional<HeldAbove> HeldAboveItsLineAfter(const FrameContent& hit) {
    if (IsShortest(hit))
        return kHeldByLongerWindows;
    if (BendsIntoAFloor(hit))
        return kHeldOnAFloor;
    return std::nullopt;
}

/// How the fade of a short hit is followed from its own frame, `hit`: as that frame's length says, into a codec's
/// floor where it is as long as Opus's or shorter, and held above its line as `HeldAboveItsLineAfter` says. A second
/// frame that goes on with the fade is followed so only where it holds enough of the line.
FadeFollowed FollowedFromItsOwnFrame(const FrameContent& hit) {
    FadeFollowed followed = FollowedAsItsFrame(hit);
    followed.into_a_floor = BendsIntoAFloor(hit);
    followed.held_above_its_line = HeldAboveItsLineAfter(hit);
    return followed;
}

/// Whether the frame holds as much as the next one, at least, in the octave where the next is loudest: a hit's tone,
/// which the next frame holds the tail of, fades from the hit's frame into it. Damage on a hit's frame fills other
/// octaves, and leaves the hit's tone far below the frame after.
bool FadesIntoTheNext(const FrameContent& frame, const FrameContent& next) {
    const auto loudest = std::ranges::max_element(next.energy);
    return frame.energy[static_cast<std::size_t>(loudest - next.energy.begin())] >= *loudest;
}

/// Whether a note after silence, whose second loudest frame after is `carried_on`, is a short hit that fades within its
/// first frame, so that its median octave stands far above the frames after, but along a line, block by block, under a
/// long window where the frame is long, past a window switch where it is as long as MP3's, down a step or off a cliff
/// where it is as long as AAC's, down a step where it is one of the shortest, and into a codec's floor, or onto one
/// that it meets within the fade, where it is as long as Opus's or shorter. Its octaves fade alike, or, where the frame
/// holds enough of the line and the median stands above them, within kShortHitSpread; or, where the frame holds enough
/// of the line and the hit has faded within it, its tone fading into the next frame, however unevenly. One of the
/// shortest frames is weighed against the frames after as it would see them.
bool FadesAsAShortHit(const FrameContent& frame, const FrameContent& carried_on, std::span<const FrameContent> ahead) {
    // One of the shortest frames sees each tone spread over the octaves around it, where the frames after, longer, hold
    // it in its own: it is weighed against them as it would see them, and a hit is louder in its own frame.
    const bool short_frame = IsShortest(frame);
    const auto rises = Rises(frame, short_frame ? CarriedOnAsTheShortestSee(ahead) : carried_on);
    if (short_frame && !(Median(rises) >= kShortFrameLeastMedian))
        return false;
    const bool holds_the_line = frame.block_count >= kFadingOnLeastBlocks;
    const bool may_fade_unevenly = holds_the_line && Median(rises) >= kShortHitLeastMedian;
    // With no frame after it, nothing tells that it has faded.
    const bool faded_within_its_frame = holds_the_line && !ahead.empty() &&
                                        Total(carried_on) <= kFadedWithinItsFrame * Total(frame) &&
                                        FadesIntoTheNext(frame, ahead.front());
    return (faded_within_its_frame || FadesAlike(rises, may_fade_unevenly ? kShortHitSpread : kOnsetSpread)) &&
           !Swells(frame) && FadesAsAStruckNote(frame, {}, ahead, FollowedFromItsOwnFrame(frame));
}

/// Whether the frame holds a short hit whose lead-in the frame just before holds: the hit is an attack after the frames
/// before that one, the note goes on in the very next frame, and it fades as a short hit.
bool IsShortHitAfterItsLeadIn(const FrameContent& frame, const FrameContent& carried_on,
                              std::span<const FrameContent> behind, std::span<const FrameContent> ahead) {
    if (!HoldsALeadIn(frame, behind) || ahead.empty())
        return false;
    const auto before = behind.subspan(1);
    return IsOnsetAfter(frame, carried_on, before) && StandsAboveEach(ahead.front(), before, kCarriedOnRise) &&
           FadesAsAShortHit(frame, carried_on, ahead);
}

/// Whether a short hit's fast fade, struck in the frame `hit`, may bend into a codec's floor through the frames after
/// it: where `hit` is one of the shortest, or holds kFadingOnLeastBlocks and more, short of kSwitchingFrameBlocks (as
/// Opus's frames and AAC's do).
bool MayBendIntoAFloorAfter(const FrameContent& hit) {
    return IsShortest(hit) || (hit.block_count >= kFadingOnLeastBlocks && hit.block_count < kSwitchingFrameBlocks);
}

/// Whether a frame holds the loudest blocks of a short hit that struck in the last block of the frame before it, one of
/// the shortest (`before`), whose window all but leaves them out: the frame's loudest block stands above each of that
/// frame's, and its fade is followed from there as the hit's own frame's would be. Vorbis leaves such a frame 3.1 to
/// 6.5 dB above the last block before it (160 a second, at +9 to +18 dB, seeds 2, 5, 7 and 8), so that the line from
/// that block stands 2.1 to 3.1 dB off. Of 22,680 damaged files of Vorbis (seeds 1 to 240) and 36,000 of every lossy
/// codec (seeds 1 to 60), none is delivered so.
bool FadesFromALateStrike(const FrameContent& frame, const FrameContent& before, std::span<const FrameContent> ahead) {
    return IsShortest(before) && StrikesInItsLastBlock(before) && LoudestBlock(frame) > LoudestBlock(before) &&
           FadesAsAStruckNote(frame, {}, ahead, FollowedFromItsOwnFrame(frame));
}

/// Whether a frame, of `level`, goes on with the fade of a short hit that struck in the frame just before it: the
/// loudness of its blocks falls on along the line from the hit's loudest block, through the frames after, as the hit's
/// own frame is followed, and its peak stands at most kFadingOnMostPeak above that block's energy. After a hit in one
/// of the shortest frames, a second frame of kFadingOnLeastBlocks and more is followed into a codec's floor too: the
/// long window of the frame after it bends a fast fade down as it ends (Vorbis's frames of 1,024 samples after one of
/// 576, at +9 to +18 dB, seeds 1 to 8: 3.2 to 3.4 dB off the line through the frames whole, 1.7 to 1.9 dB off the
/// first kFadeBlocks blocks). So is one after a hit in a frame as long as Opus's, whose fast fade bends into the floor
/// past those blocks as the hit's own frame's does (160 a second, at +9 to +24 dB, seeds 2, 3 and 7: 2.0 to 3.5 dB
/// off the line through the frames whole, within kOnwardFloorDeviation of it through the first kFadeBlocks blocks,
/// every block past them above it); and one after a hit in a frame as long as AAC's, whose quantization may hold a fast
/// fade 4 to 5 dB above its line past those blocks and then let it fall away (160 a second, struck in the frame's last
/// block, at 128 kbit/s and +6 to +18 dB, seed 7: 2.2 to 2.3 dB off the line through the frames whole, 1.6 to 1.8 dB
/// off the first kFadeBlocks blocks). Of 36,000 damaged files of every lossy codec (seeds 1 to 60), 22,680 of Vorbis
/// (seeds 1 to 240), 6,480 of AAC and 21,600 of Opus (seeds 61 to 240), none is delivered so. After a hit in a frame
/// as long as Opus's or shorter, other than one of the shortest, the fade may meet the floor within those blocks as in
/// the hit's own frame; after one as long as AAC's, it may fall off a cliff as in the hit's own frame: struck in the
/// frame's last three blocks, a loud master's hit falls along its line through the 9 blocks from the loudest, by 1.0
/// dB a block within 0.4 dB, and then, in the second frame, 18.8 dB and more below where the line had reached (80 a
/// second, at +24 dB, seed 8, at 128 and 192 kbit/s: 7.7 dB off one line through them all). Of 32,400 damaged files of
/// every lossy codec (seeds 0 to 59, amid a mix, a band, attacks, short hits and beds, at their level and 12 dB louder)
/// and 38,880 of AAC and Vorbis (seeds 60 to 239), none is delivered so that was not before. Or the frame holds the
/// loudest blocks of a hit that struck in the last block of the frame before, and falls from them. Where the hit struck
/// as one of WMA's or AC3's long frames ends, its loudest block may lie in this frame, against which the peak is
/// weighed then; and after one of WMA's, a fast fade may stand as far off its line as kLongestWindowOnwardDeviation.
bool GoesOnWithTheFade(const FrameLevel& level, const FrameContent& frame, std::span<const FrameContent> behind,
                       std::span<const FrameContent> ahead) {
    if (behind.empty())
        return false;
    const FrameContent& before = behind.front();
    FadeFollowed followed = FollowedAsItsFrame(before);
    followed.into_a_floor = MayBendIntoAFloorAfter(before) && frame.block_count >= kFadingOnLeastBlocks;
    if (BendsIntoAFloor(before) && !IsShortest(before))
        followed.floor_deviation = kOnwardFloorDeviation;
    // The hit's loudest block may be all that one of the shortest frames, struck in its last block, holds of it: so
    // short a second frame goes on with the fade that the longer windows after hold. After one that ends less steeply,
    // damage passes so (Vorbis, 14 dB, amid short hits 12 dB louder).
    if (frame.block_count >= kFadingOnLeastBlocks || (IsShortest(before) && StrikesInItsLastBlock(before)))
        followed.held_above_its_line = HeldAboveItsLineAfter(before);
    if (before.block_count >= kLongestWindowBlocks)
        followed.fast_fade_deviation = kLongestWindowOnwardDeviation;
    const float hit_loudest =
        followed.from_the_loudest_followed ? std::max(LoudestBlock(before), LoudestBlock(frame)) : LoudestBlock(before);
    return level.peak * level.peak <= kFadingOnMostPeak * hit_loudest &&
           (FadesAsAStruckNote(before, std::span(&frame, 1), ahead, followed) ||
            FadesFromALateStrike(frame, before, ahead));
}

/// Whether one of the shortest frames, which goes on with the fade of a short hit in the frame just before it, holds
/// the hit itself, struck in the last samples of that frame, as short: it stands kStruckLateRise above it, or the hit
/// strikes in that frame's last block, and its octaves, as it sees the frames after, rise within kStruckLateSpread of
/// their median, which stands above them.
bool HoldsAHitStruckLate(const FrameContent& frame, std::span<const FrameContent> behind,
                         std::span<const FrameContent> ahead) {
    if (!IsShortest(frame) || behind.empty() || !IsShortest(behind.front()))
        return false;
    const FrameContent& hit = behind.front();
    if (!(Total(frame) >= kStruckLateRise * Total(hit)) && !StrikesInItsLastBlock(hit))
        return false;
    const auto rises = Rises(frame, CarriedOnAsTheShortestSee(ahead));
    return FadesAlike(rises, kStruckLateSpread) && Median(rises) >= kShortFrameLeastMedian;
}

/// Whether a frame whose octaves rise by `rises` (the lowest first) above the frames around holds a low drum struck
/// over a bed: it rises in its lowest octave alone.
bool IsLowHit(const std::array<double, FrameContent::kOctaves>& rises) {
    return rises.front() <= kMostRise &&
           std::all_of(rises.begin() + 1, rises.end(), [](double rise) { return rise <= kLowHitOthersRise; });
}

/// Whether a frame amid the song whose octaves rise by `rises` (sorted) above the frames around holds the same music
/// louder, or a hit amid it: within MostSpread of their median, which is at most kMostRise, unless a few samples stand
/// far above the frame's energy, a `spike`. A hit over a band's music, as a snare and a crash on a beat, that `strikes`
/// over it and fades as a lone hit over a bed does, in the frame or in the one just before it, may rise as unevenly as
/// a hit amid a loud passage that goes on louder, though the next frame may carry most of it and the one after fall
/// back nearly to the music before; struck in the frame, it stands as far above the frame's energy as its first
/// samples do, the music before the strike filling the rest of the frame, which rises little in the median octave.
/// False where a measure is no number.
bool HoldsTheMusicLouder(const std::array<double, FrameContent::kOctaves>& rises, bool spike, Strike struck,
                         std::span<const FrameContent> behind, std::span<const FrameContent> ahead) {
    const double median = Median(rises);
    const double spread = rises.back() - median;
    return spread <= MostSpread(median, behind, ahead, struck) && median <= kMostRise &&
           (!spike || (struck != Strike::kNone && median <= kStruckHitMostRise));
}

/// Whether a frame amid the song holds a burst that begins and ends within it: its loudest block stands kBurstRise
/// above the loudest block of the frames just before and after it, and its first and last kBurstEdgeBlocks stand at
/// most kBurstEdgeRise above that. False where it holds fewer than kBurstLeastBlocks or either of those frames is
/// missing.
bool BurstsWithinItsFrame(const FrameContent& frame, std::span<const FrameContent> behind,
                          std::span<const FrameContent> ahead) {
    if (behind.empty() || ahead.empty() || frame.block_count < kBurstLeastBlocks)
        return false;
    const float around = std::max(LoudestBlock(behind.front()), LoudestBlock(ahead.front()));
    const auto blocks = std::span(frame.blocks).first(frame.block_count);
    const auto at_the_song = [&](float block) { return block <= kBurstEdgeRise * around; };
    return LoudestBlock(frame) >= kBurstRise * around &&
           std::ranges::all_of(blocks.first(kBurstEdgeBlocks), at_the_song) &&
           std::ranges::all_of(blocks.last(kBurstEdgeBlocks), at_the_song);
}

/// Whether the frame holds a short burst of noise amid the bed that the frame before it ended on, and the one before
/// that held, within kOverHitNext either way, which rises at once and is over within the frame: the frame holds the
/// bed up to the first block that stands kOverHitEnds above it, which is not its first, and reaches its loudest,
/// kNoiseBurstRise above the bed at least, within kNoiseBurstSwellBlocks of that block, then falls back as a short hit
/// over within its frame does. False where a frame before it was silenced, or the frame is shorter than
/// kOverHitLeastBlocks.
bool BurstsOfNoiseOverTheBed(const FrameContent& frame, std::span<const FrameContent> behind,
                             std::span<const FrameContent> ahead) {
    if (behind.size() < 2 || ahead.empty() || std::ranges::any_of(behind, &FrameContent::silenced))
        return false;
    const double bed = BedEndedOn(behind.front()).loudness;
    const auto blocks = std::span(frame.blocks).first(frame.block_count);
    const auto rises = std::ranges::find_if(blocks, [&](float block) { return block >= kOverHitEnds * bed; });
    const auto loudest = std::ranges::max_element(blocks);
    return HoldsTheBed(behind[1], bed) && rises != blocks.begin() && *loudest >= kNoiseBurstRise * bed &&
           loudest - rises <= static_cast<std::ptrdiff_t>(kNoiseBurstSwellBlocks) &&
           IsOverWithinItsFrame(blocks, bed, ahead.front());
}

/// Whether the frame holds such a burst of noise, whose octaves rise by `rises` (sorted) above the frames around: in
/// most octaves at once, the more where the bed holds little, by kNoiseBurstLeastMedian and at most kMostRise in the
/// median octave, and within kNoiseBurstSpread of it in the loudest; and whose peak stands far above the frame's
/// energy, by `crest_db`, at most kNoiseBurstCrest. False where a measure is no number.
bool HoldsABurstOfNoise(const std::array<double, FrameContent::kOctaves>& rises, double crest_db,
                        const FrameContent& frame, std::span<const FrameContent> behind,
                        std::span<const FrameContent> ahead) {
    const double median = Median(rises);
    return median >= kNoiseBurstLeastMedian && median <= kMostRise && rises.back() - median <= kNoiseBurstSpread &&
           crest_db <= kNoiseBurstCrest && BurstsOfNoiseOverTheBed(frame, behind, ahead);
}

} // namespace

bool DamageRule::HoldsOtherThanTheSong(const FrameLevel& level, const FrameContent& frame,
                                       std::span<const FrameContent> behind, std::span<const FrameContent> ahead) {
    if (!std::isfinite(level.peak) || !std::isfinite(level.rms) || level.peak > kLoudestSound)
        return true;
    // Damage reaches the frame after the one that it hit, which then stands out beside the silence, however much what
    // it holds is like the song.
    if (!behind.empty() && behind.front().silenced)
        return true;
    // A note after silence carries on into the frames after it, above what came before, and fades in every octave
    // alike; a burst is over at once.
    const FrameContent carried_on = RankedContent(ahead, {}, 2);
    const auto carries_on = [&](const FrameContent& after) { return StandsAboveEach(after, behind, kCarriedOnRise); };
    if (IsOnsetAfter(frame, carried_on, behind)) {
        // The note goes on in the very next frame: a burst that is over at once passes for no attack that comes after
        // it.
        if (!ahead.empty() && !carries_on(ahead.front()))
            return true;
        const auto rises = Rises(frame, carried_on);
        // A kick struck over a quiet bed fades faster in its click than in its body.
        return !IsAttack(rises) && !(IsAttack(rises, kStruckOnsetSpread) && StrikesOverTheBed(frame, behind, ahead)) &&
               !FadesAsAShortHit(frame, carried_on, ahead);
    }
    // A codec's long window spreads a short hit's first samples back over the frame before it.
    if (IsShortHitAfterItsLeadIn(frame, carried_on, behind, ahead))
        return false;
    // A louder passage that begins with the frame, as a chorus that enters on a downbeat, carries on as a note after
    // silence does, from the very next frame on, above each frame before; damage is over within a frame or two, and the
    // song goes on at its level. Where it holds no attack, it is weighed as any other frame.
    const bool louder_passage = !ahead.empty() && carries_on(carried_on) && carries_on(ahead.front()) &&
                                std::ranges::none_of(behind, &FrameContent::silenced);
    if (louder_passage && IsAttack(Rises(frame, carried_on)))
        return false;
    // A short hit's second frame falls on along the line of its fade: it stands as far above the frames after it as the
    // hit's own frame does, in some octaves more than in others, where it holds enough of the line to be told by it.
    const bool fades_on = GoesOnWithTheFade(level, frame, behind, ahead);
    if (fades_on && frame.block_count >= kFadingOnLeastBlocks)
        return false;
    // So short a frame holds too little of the line to be told by it, but where the hit struck late in the frame before
    // it, it holds the hit, which fades from it as a hit does.
    if (fades_on && HoldsAHitStruckLate(frame, behind, ahead))
        return false;
    // A few samples of damage stand far above the frame's energy, and the song goes on after them as before. So do the
    // first samples of a hit that begins in the frame, but the music goes on after them far louder; and those of a
    // short hit's second frame, which it fades through so fast, but along the line of its fade.
    const double crest_db = 20 * std::log10(level.peak / level.rms);
    const bool spike = !(crest_db <= kMostCrest) && !GoesOnAsAHit(behind, ahead) && !fades_on;
    // An attack reaches into the next frame, which continues what was delivered; damage is louder than what of it
    // passed.
    if (!spike && !behind.empty() && Rises(frame, behind.front()).back() <= kContinuedRise)
        return false;
    // Amid the song, the same music louder rises in every octave alike, by less than a burst, and its peak stands as
    // far above its energy as music's does. A hit amid a loud passage brings back a crash and a kick that had faded,
    // which rise in some octaves more than in others, but little in the median octave, and the music goes on in the
    // next two frames, the further the louder; damage is over within a frame or two.
    const FrameContent around = RankedContent(behind, ahead, 2);
    const auto rises = Rises(frame, around);
    // A hit that begins late in its frame, after the bar's tail that fills the rest of it, rises unevenly: it is the
    // frames after, which hold more of it, that tell it.
    if (BeginsAHitLate(rises, behind, ahead))
        return false;
    // A low drum struck over a quiet bed rises in its lowest octave alone, far above the bed, and fades through the
    // frames after it. The frame after the one that it struck in goes on with it, and is weighed as that frame is, but
    // for a few samples far above its energy: a codec's window may put most of a hit that struck in a frame, as a
    // kick in its last blocks or a crash halfway through it, in the next.
    const Strike struck = StruckOverTheBed(frame, behind, ahead, spike);
    if (!spike && struck != Strike::kNone && IsLowHit(OctaveRises(frame, around)))
        return false;
    // Damage that scales part of a frame is over within it; so are a noise burst over a bed and a kick in mono (AAC).
    return !HoldsABurstOfNoise(rises, crest_db, frame, behind, ahead) &&
           (!HoldsTheMusicLouder(rises, spike, struck, behind, ahead) || // Also where a measure is no number.
            (struck == Strike::kNone && BurstsWithinItsFrame(frame, behind, ahead)));
}

bool DamageRule::StandsOut(const FrameLevel& frame, std::span<const FrameLevel> ahead) const {
    // Half of the frames after are the song's. With nothing before it, the song's first frame has only those after it,
    // of which a codec may leave some far quieter than the song. The song before the last second is as loud as its
    // third loudest frame, which two frames of damage that passed do not reach.
    const std::size_t ahead_rank = behind_.empty() ? 2 : DamageRule::kFramesAhead / 2;
    if (!std::isfinite(frame.peak) || !std::isfinite(frame.rms))
        return true;
    const auto latest = behind_.end() - static_cast<std::ptrdiff_t>(std::min(behind_.size(), kFramesBehindForEnergy));
    const std::ranges::subrange energy_behind(latest, behind_.end());
    const double peak_around = std::max({kFullScale, Ranked(behind_, &FrameLevel::peak, kBeforeRank),
                                         Ranked(ahead, &FrameLevel::peak, ahead_rank), song_peaks_.back()});
    const double energy_around =
        std::max(Ranked(energy_behind, &FrameLevel::rms, kBeforeRank), Ranked(ahead, &FrameLevel::rms, ahead_rank));
    const double peak_margin = latest_silenced_ ? 1 : behind_.empty() ? kFirstPeakMargin : kPeakMargin;
    return frame.peak > peak_margin * peak_around &&
           (frame.rms > kEnergyMargin * energy_around || frame.peak > kSpikeCrest * frame.rms);
}

bool DamageRule::PassesTheSong(const FrameLevel& frame) const {
    return frame.peak > kFullScale && frame.peak > song_peaks_.back() &&
           frame.peak > Ranked(behind_, &FrameLevel::peak, kBeforeRank);
}

void DamageRule::Delivered(const FrameLevel& frame, bool silenced) {
    latest_silenced_ = silenced;
    behind_.push_back(silenced ? FrameLevel{.samples = frame.samples} : frame);
    behind_samples_ += frame.samples;
    while (behind_.size() > kFramesBehindForEnergy && behind_samples_ - behind_.front().samples >= sample_rate_) {
        behind_samples_ -= behind_.front().samples;
        // Kept in order, the quietest last.
        const double peak = behind_.front().peak;
        if (peak > song_peaks_.back()) {
            song_peaks_.back() = peak;
            std::ranges::sort(song_peaks_, std::ranges::greater{});
        }
        behind_.pop_front();
    }
}

} // namespace media
