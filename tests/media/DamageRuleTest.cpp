#include "media/DamageRule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <span>
#include <vector>

namespace {

using media::DamageRule;
using media::FrameContent;
using media::FrameLevel;

constexpr int kRate = 44100;
constexpr std::int64_t kFrameSamples = 1024;

/// A frame whose peak and energy are given in dB of full scale.
FrameLevel Level(double peak_db, double rms_db) {
    return {std::pow(10, peak_db / 20), std::pow(10, rms_db / 20), kFrameSamples};
}

std::vector<FrameLevel> Frames(int count, double peak_db, double rms_db) {
    return std::vector<FrameLevel>(count, Level(peak_db, rms_db));
}

struct Case {
    const char* what;
    std::vector<FrameLevel> before;
    FrameLevel frame;
    std::vector<FrameLevel> after;
    bool damage;
    std::vector<FrameLevel> silenced_before = {};
};

/// The frames around stand for a song at -6 dBFS (peaks) and -16 dBFS (energy), unless a case says otherwise.
const std::vector<FrameLevel> kSong = Frames(60, -6, -16);
const std::vector<FrameLevel> kAfter = Frames(8, -6, -16);

TEST(DamageRule, TellsAFrameThatStandsFarAboveItsNeighboursInPeakAndEnergy) {
    std::vector<FrameLevel> loud_after = kAfter;
    loud_after[0] = Level(30, 20);
    const std::vector<FrameLevel> start_after = {Level(12.5, 3.4), Level(10.7, 1.6), Level(-1.5, -7.5),
                                                 Level(10.2, 1.9), Level(7.5, 0.4),  Level(-1, -6.5),
                                                 Level(5.6, 0),    Level(9.1, 3)};
    std::vector<FrameLevel> spread_after = kAfter;
    spread_after[0] = spread_after[3] = spread_after[4] = Level(100, 84);
    std::vector<FrameLevel> passed_before = kSong;
    passed_before.back() = Level(8, -9);
    std::vector<FrameLevel> hit_after = Frames(8, -20, -40);
    std::vector<FrameLevel> fast_fade_after = hit_after;
    for (int i = 0; i < 4; ++i) {
        hit_after[i] = Level(11 - 0.5 * i, 1 - i);
        fast_fade_after[i] = Level(11 - i, 1 - i);
    }
    std::vector<FrameLevel> a_second_ago = Frames(44, -6, -16);
    a_second_ago[0] = a_second_ago[1] = Level(14, -2);
    std::vector<FrameLevel> more_than_a_second_ago = Frames(45, -6, -16);
    more_than_a_second_ago[0] = more_than_a_second_ago[1] = Level(14, -2);
    std::vector<FrameLevel> loud_long_ago = Frames(60, -6, -16);
    loud_long_ago[0] = loud_long_ago[1] = loud_long_ago[2] = Level(14, -2);

    const Case cases[] = {
        {"a burst of +30 dBFS", kSong, Level(30, 20), kAfter, true},
        {"a burst of +60 dBFS", kSong, Level(60, 50), kAfter, true},
        {"a burst of +7 dBFS, 13 dB above the song", kSong, Level(7, -10), kAfter, true},
        {"a frame of +2.5 dBFS, which only a codec's overshoot reaches", kSong, Level(2.5, -4), kAfter, false},
        {"a burst of +4 dBFS, 12 dB above the song", kSong, Level(4, -4), kAfter, true},
        {"a burst whose energy is only 2.5 dB above the song's", kSong, Level(10, -13.5), kAfter, true},
        {"a clipped master's overshoot, which raises the peak and not the energy", Frames(60, 0, -3), Level(12, -2),
         Frames(8, 0, -3), false},
        {"a few samples 19 dB above a frame no louder than the song", kSong, Level(4, -15), kAfter, true},
        {"a loud song's frame 2.5 dB above its neighbours", Frames(60, 20, 10), Level(22.5, 16), Frames(8, 20, 10),
         false},
        {"a loud song's frame 5 dB above its neighbours, which what it holds tells", Frames(60, 20, 10), Level(25, 16),
         Frames(8, 20, 10), true},
        {"a burst 7 dB above a loud song", Frames(60, 20, 10), Level(27, 18), Frames(8, 20, 10), true},
        {"a hit after silence that carries on", Frames(60, -40, -60), Level(12, 2), hit_after, false},
        {"a hit after silence that fades fast, which what it holds tells", Frames(60, -40, -60), Level(12, 2),
         fast_fade_after, true},
        {"a burst that the damage carries into the next frame", kSong, Level(30, 20), loud_after, true},
        {"a burst that the damage spreads over three of the next frames", kSong, Level(99, 83), spread_after, true},
        {"a burst after a frame of the damage that passed", passed_before, Level(13, 6), kAfter, true},
        {"a frame 2.5 dB above a peak less than a second before", a_second_ago, Level(16.5, 0), kAfter, false},
        {"a frame 5 dB above two peaks more than a second before", more_than_a_second_ago, Level(19, 0), kAfter, true},
        {"a frame 2.5 dB above the song's third loudest peak, more than a second before", loud_long_ago, Level(16.5, 0),
         kAfter, false},
        {"a frame 5 dB above the song's third loudest peak, more than a second before", loud_long_ago, Level(19, 0),
         kAfter, true},
        {"the frame after a burst that was silenced", kSong, Level(15, 5), kAfter, true, {Level(57, 45)}},
        {"a frame of +1 dBFS after a burst that was silenced", kSong, Level(1, -8), kAfter, true, {Level(57, 45)}},
        {"a frame of +1 dBFS amid the song", kSong, Level(1, -8), kAfter, false},
        {"a frame of -1 dBFS after a burst that was silenced", kSong, Level(-1, -8), kAfter, false, {Level(57, 45)}},
        {"a frame that holds no number",
         kSong,
         {std::numeric_limits<double>::quiet_NaN(), 0, kFrameSamples},
         kAfter,
         true},
        {"a frame that is infinite", kSong, {std::numeric_limits<double>::infinity(), 1, kFrameSamples}, kAfter, true},
        {"a loud frame at the very start", {}, Level(20, 10), Frames(8, 18, 9), false},
        {"a loud frame at the very start before frames that a codec left quiet", {}, Level(16, 6), start_after, false},
        {"a burst in the second frame", Frames(1, -6, -16), Level(16, 6), start_after, true},
        {"a burst in the last frame", kSong, Level(20, 10), {}, true},
    };
    for (const Case& c : cases) {
        DamageRule rule(kRate);
        for (const FrameLevel& frame : c.before)
            rule.Delivered(frame, false);
        for (const FrameLevel& frame : c.silenced_before)
            rule.Delivered(frame, true);
        EXPECT_EQ(rule.StandsOut(c.frame, c.after), c.damage) << c.what;
    }
}

/// What a frame of the song holds, `db` louder: its energy falls by 3 dB an octave. `rises` raise single octaves.
FrameContent Content(double db, std::vector<std::pair<std::size_t, double>> rises = {}) {
    FrameContent content;
    for (std::size_t octave = 0; octave < FrameContent::kOctaves; ++octave)
        content.energy[octave] = std::pow(10, (db - 3.0 * static_cast<double>(octave)) / 10);
    for (const auto& [octave, rise_db] : rises)
        content.energy[octave] *= std::pow(10, rise_db / 10);
    return content;
}

std::vector<FrameContent> Contents(int count, double db) {
    return std::vector<FrameContent>(count, Content(db));
}

/// A note that fades by `step_db` a frame from `db` on.
std::vector<FrameContent> Fading(double db, double step_db) {
    std::vector<FrameContent> frames;
    for (int frame = 0; frame < 8; ++frame)
        frames.push_back(Content(db - step_db * frame));
    return frames;
}

/// A frame that stands out, of `level`, with what it and the frames around it hold.
struct ContentCase {
    const char* what;
    FrameLevel level;
    std::vector<FrameContent> behind;
    FrameContent frame;
    std::vector<FrameContent> ahead;
    bool damage;
};

/// Expects HoldsOtherThanTheSong to tell each case as it says.
void ExpectEachVerdict(std::span<const ContentCase> cases) {
    for (const ContentCase& c : cases)
        EXPECT_EQ(DamageRule::HoldsOtherThanTheSong(c.level, c.frame, c.behind, c.ahead), c.damage) << c.what;
}

TEST(DamageRule, TellsAFrameThatHoldsOtherThanTheSongFromTheSameMusicLouder) {
    const FrameLevel loud = Level(12, 1);
    const std::vector<FrameContent> silence(4, FrameContent{});
    const FrameContent silenced{.silenced = true};
    std::vector<FrameContent> burst_then_song = Fading(-20, 1);
    burst_then_song[0] = Content(0, {{6, 30}});
    std::vector<FrameContent> burst_then_attack = Fading(-6, 8);
    burst_then_attack.insert(burst_then_attack.begin(), 2, FrameContent{});
    burst_then_attack.resize(8);
    std::vector<FrameContent> attack_fading_fast = Fading(-14, 4);
    std::vector<FrameContent> louder_after_a_frame = Contents(8, 10);
    louder_after_a_frame[0] = Content(0);
    std::vector<FrameContent> over_after_the_next_frame = Contents(8, 0);
    over_after_the_next_frame[0] = Content(10);
    std::vector<FrameContent> falling_after_the_next_frame = Contents(8, -5);
    falling_after_the_next_frame[0] = Content(3);
    std::vector<FrameContent> louder_after_a_fall = Contents(8, 3);
    louder_after_a_fall[0] = Content(-5);
    // A hit that begins late in its frame: its peak stands 16 dB above the frame's energy, and the frames after hold
    // more of it.
    const FrameLevel late_hit = Level(12, -4);
    const std::vector<FrameContent> hit_goes_on = Contents(8, 14);
    std::vector<FrameContent> hit_goes_on_a_frame_later = hit_goes_on;
    hit_goes_on_a_frame_later[0] = hit_goes_on_a_frame_later[1] = Content(5);
    std::vector<FrameContent> hit_over_after_the_next_frame = hit_goes_on;
    hit_over_after_the_next_frame[1] = Content(0);

    // A hit that begins in its frame, after a loud bar and a quiet frame: its first samples stand 17 dB above the
    // frame's energy, and the next two frames go on with it.
    const FrameLevel hit_begins = Level(8, -9);
    const std::vector<FrameContent> after_a_loud_bar{Content(0), Content(8), Content(8), Content(8)};
    std::vector<FrameContent> hit_begins_after_damage = after_a_loud_bar;
    hit_begins_after_damage[1] = silenced;
    std::vector<FrameContent> hit_over_after_a_frame = Contents(8, 0);
    hit_over_after_a_frame[0] = Content(8);

    const ContentCase cases[] = {
        {"the same music 13 dB louder, as a codec keeps a loud master's frame amid frames that it squashed", loud,
         Contents(4, 0), Content(13), Contents(8, 0), false},
        {"the same music 27 dB louder, as a drum hit in long frames", loud, Contents(4, 0), Content(27), Contents(8, 0),
         false},
        {"the same music 33 dB louder: a burst", loud, Contents(4, 0), Content(33), Contents(8, 0), true},
        {"a frame whose octaves rise unevenly by 8 dB", loud, Contents(4, 0), Content(0, {{5, 8}}), Contents(8, 0),
         false},
        {"a frame whose octaves rise unevenly by 14 dB", loud, Contents(4, 0), Content(0, {{5, 14}}), Contents(8, 0),
         true},
        {"a burst in one octave", loud, Contents(4, 0), Content(0, {{6, 30}}), Contents(8, 0), true},
        {"a few samples far above a frame that holds the song", Level(8, -9), Contents(4, 0), Content(0),
         Contents(8, 0), true},
        {"a hit that begins in its frame, whose next two frames go on 8 dB above the frame before", hit_begins,
         after_a_loud_bar, Content(6, {{6, 8}}), Contents(8, 8), false},
        {"a frame like that hit whose next two frames stand only 4 dB above the frame before", hit_begins,
         after_a_loud_bar, Content(6, {{6, 8}}), Contents(8, 4), true},
        {"a frame like that hit that only the next frame carries, and then the song", hit_begins, after_a_loud_bar,
         Content(6, {{6, 8}}), hit_over_after_a_frame, true},
        {"a frame like that hit two frames after one that was silenced as damage", hit_begins, hit_begins_after_damage,
         Content(6, {{6, 8}}), Contents(8, 8), true},
        {"an attack after silence that fades alike in every octave", loud, silence, Content(0), Fading(-8, 8), false},
        {"a burst after silence that stands alike far above the frames after it", loud, silence, Content(0),
         Fading(-22, 1), true},
        {"an attack after silence whose octaves fade unevenly, as a codec's short blocks leave them", loud, silence,
         Content(0, {{1, 15}}), Fading(-8, 8), false},
        {"an attack 25 dB above the tail of the last note, whose octaves fade unevenly", loud, Contents(4, -25),
         Content(0, {{1, 15}}), Fading(-8, 8), false},
        {"a burst after silence that the next frame carries, and then the song", loud, silence, Content(0, {{6, 30}}),
         burst_then_song, true},
        {"a burst after silence that is over at once, before an attack like it", loud, silence, Content(0),
         burst_then_attack, true},
        {"an attack after silence that begins at the end of its frame, so that the next one holds more of it", loud,
         silence, Content(-12), Fading(0, 8), false},
        {"an attack after the tail of a note, whose next frame fades by 14 dB", loud, Contents(4, -25), Content(0),
         attack_fading_fast, false},
        {"a chorus that enters 10 dB above its verse, a crash 15 dB above the rest", loud, Contents(4, 0),
         Content(10, {{6, 15}}), Contents(8, 10), false},
        {"a frame 10 dB above the song before it that the frames after carry 5 dB above it, which is no attack", loud,
         Contents(4, 0), Content(10, {{6, 15}}), Contents(8, 5), true},
        {"a frame 10 dB above the song before it that the next frame does not carry, before a louder passage", loud,
         Contents(4, 0), Content(10, {{6, 15}}), louder_after_a_frame, true},
        {"a louder passage whose first frame holds a burst in one octave", loud, Contents(4, 0), Content(10, {{6, 30}}),
         Contents(8, 10), true},
        {"a frame 10 dB above the song before it that only the next frame carries, and then the song", loud,
         Contents(4, 0), Content(10, {{6, 15}}), over_after_the_next_frame, true},
        {"a hit amid a loud chorus, a crash 11 dB above the rest, whose next two frames go on 3 dB louder", loud,
         Contents(4, 0), Content(3, {{6, 11}}), Contents(8, 3), false},
        {"a hit amid a loud chorus whose crash stands 13.5 dB above the rest, whose next two frames go on 3 dB louder",
         loud, Contents(4, 0), Content(3, {{6, 13.5}}), Contents(8, 3), false},
        {"a frame like that hit whose crash stands 17 dB above the rest", loud, Contents(4, 0), Content(3, {{6, 17}}),
         Contents(8, 3), true},
        {"a frame like that hit that rises by 10 dB in its other octaves", loud, Contents(4, 0), Content(13, {{6, 11}}),
         Contents(8, 3), true},
        {"a frame like the louder hit whose next two frames go on only 0.5 dB above the frame before", loud,
         Contents(4, 0), Content(0.5, {{6, 13.5}}), Contents(8, 0.5), true},
        {"a hit whose next two frames fall 2 dB below the frame before, as a codec that squashes a master leaves them",
         loud, Contents(4, 0), Content(3, {{6, 11}}), Contents(8, -2), false},
        {"a frame like that hit whose next two frames fall 5 dB below the frame before", loud, Contents(4, 0),
         Content(3, {{6, 11}}), Contents(8, -5), true},
        {"a frame like that hit that only the next frame carries, and then the song 5 dB below", loud, Contents(4, 0),
         Content(3, {{6, 11}}), falling_after_the_next_frame, true},
        {"a frame like that hit whose next frame falls 5 dB below the frame before, before a louder passage", loud,
         Contents(4, 0), Content(3, {{6, 11}}), louder_after_a_fall, true},
        {"a hit that begins late in its frame, whose next two frames go on with it 14 dB above the frame before",
         late_hit, Contents(4, 0), Content(-4, {{6, 26}}), hit_goes_on, false},
        {"a frame like that late hit whose next two frames stand only 5 dB above the frame before", late_hit,
         Contents(4, 0), Content(-4, {{6, 26}}), hit_goes_on_a_frame_later, true},
        {"a frame like that late hit that only the next frame carries, and then the song", late_hit, Contents(4, 0),
         Content(-4, {{6, 26}}), hit_over_after_the_next_frame, true},
        {"a frame like that late hit whose crash stands 12 dB above the frames after", late_hit, Contents(4, 0),
         Content(-4, {{6, 30}}), hit_goes_on, true},
        {"a late hit after a loud bar and a quiet frame, whose octaves stand only 5.5 dB below the frames after",
         late_hit,
         {Content(0), Content(12), Content(12), Content(12)},
         Content(8.5, {{6, 15}}),
         hit_goes_on,
         true},
        {"a frame like that late hit two frames after one that was silenced as damage",
         late_hit,
         {Content(0), silenced, Content(0)},
         Content(-4, {{6, 26}}),
         hit_goes_on,
         true},
        {"a frame 10 dB above the song two frames after one that was silenced as damage",
         loud,
         {Content(0), silenced, Content(0)},
         Content(10, {{6, 15}}),
         Contents(8, 10),
         true},
        {"an attack's second frame, which continues the first, while the frames after it keep little of the top",
         loud,
         {Content(2, {{6, 14}}), FrameContent{}, FrameContent{}},
         Content(0, {{6, 14}}),
         Fading(-15, 8),
         false},
        {"a burst after a frame of it that passed",
         loud,
         {Content(0, {{6, 25}}), Content(0), Content(0)},
         Content(0, {{6, 30}}),
         Contents(8, 0),
         true},
        {"the frame after one that was silenced as damage, which is no attack",
         loud,
         {silenced},
         Content(0, {{6, 15}}),
         Contents(8, 0),
         true},
        {"the frame after one that was silenced as damage, which holds the song louder",
         loud,
         {silenced, Content(0), Content(0)},
         Content(13),
         Contents(8, 0),
         true},
        {"an attack after silence beyond +40 dBFS", Level(45, 35), silence, Content(0), Fading(-8, 8), true},
        {"a frame that holds no number",
         {std::numeric_limits<double>::quiet_NaN(), 0, kFrameSamples},
         Contents(4, 0),
         Content(0),
         Contents(8, 0),
         true},
    };
    ExpectEachVerdict(cases);
}

/// `content` whose blocks of 64 samples hold, in turn, the mean squares `blocks_db`, in dB.
FrameContent Timed(FrameContent content, const std::vector<double>& blocks_db) {
    for (const double db : blocks_db)
        content.blocks[content.block_count++] = static_cast<float>(std::pow(10, db / 10));
    return content;
}

std::vector<double> Held(std::size_t blocks, double db) {
    return std::vector<double>(blocks, db);
}

/// The blocks of a frame of 1,024 samples that holds the bed at `bed_db` up to the block `at`, where a hit strikes
/// at `hit_db` and fades by half a dB a block.
std::vector<double> Struck(std::size_t at, double bed_db, double hit_db) {
    std::vector<double> blocks = Held(at, bed_db);
    for (std::size_t block = at; block < 16; ++block)
        blocks.push_back(hit_db - 0.5 * static_cast<double>(block - at));
    return blocks;
}

/// The loudness of the quiet bed under a lone hit, in dB of full scale.
constexpr double kBed = -40;

/// The 4 frames of 1,024 samples of that bed before a hit.
std::vector<FrameContent> QuietBed() {
    return std::vector<FrameContent>(4, Timed(Content(0), Held(16, kBed)));
}

/// Amid the song, the same music louder holds it louder to the frame's end, or goes on into the next frame; damage that
/// scales the music of part of a frame, as a flip of the gain of half of an MP3 frame does, is over within the frame.
TEST(DamageRule, TellsTheSameMusicLouderFromABurstOverWithinItsFrame) {
    static constexpr double kSong = -10; // The loudest block of the frames around.
    const FrameLevel loud = Level(12, 1);
    const std::vector<FrameContent> song(8, Timed(Content(0), Held(18, kSong)));
    // MP3's frame of 1,152 samples, its middle 18 dB above the loudest block around, its first and last two blocks at
    // the song's level.
    const auto burst = [](double peak_db, double first_db = -12, double last_db = -12, std::size_t blocks = 18) {
        std::vector<double> loudness(blocks, kSong);
        loudness[0] = loudness[1] = first_db;
        loudness[blocks - 2] = loudness[blocks - 1] = last_db;
        for (std::size_t block = 2; block + 2 < blocks; ++block)
            loudness[block] = peak_db - 2.0 * std::abs(static_cast<double>(block) - static_cast<double>(blocks) / 2);
        return Timed(Content(17), loudness);
    };
    std::vector<FrameContent> burst_goes_on = song;
    burst_goes_on[0] = Timed(Content(17), Held(18, 7));
    std::vector<double> struck_as_it_ends = Held(18, kSong);
    struck_as_it_ends[16] = struck_as_it_ends[17] = kSong + 17;
    std::vector<FrameContent> after_a_hit = song;
    after_a_hit[0] = Timed(Content(0), struck_as_it_ends);

    const ContentCase cases[] = {
        {"a burst over within its frame, 18 dB above the song", loud, song, burst(kSong + 18), song, true},
        {"a burst over within its frame, 12.5 dB above the song", loud, song, burst(kSong + 12.5), song, true},
        {"the same music louder, 11.5 dB above the song at most", loud, song, burst(kSong + 11.5), song, false},
        {"the same music louder to the frame's end", loud, song, burst(kSong + 18, -12, kSong + 6.5), song, false},
        {"the same music louder from the frame's first blocks", loud, song, burst(kSong + 18, kSong + 6.5), song,
         false},
        {"a frame whose ends stand 5.5 dB above the song", loud, song, burst(kSong + 18, kSong + 5.5, kSong + 5.5),
         song, true},
        {"the same music louder, held through the frame", loud, song, Timed(Content(17), Held(18, kSong + 17)), song,
         false},
        {"the same music louder that the next frame goes on with", loud, song, burst(kSong + 18), burst_goes_on, false},
        {"the frame after a hit struck in the last blocks of the one before", loud, after_a_hit, burst(kSong + 18),
         song, false},
        {"a burst in a frame of 8 blocks", loud, song, burst(kSong + 18, -12, -12, 8), song, false},
        {"a burst in a frame of 9 blocks", loud, song, burst(kSong + 18, -12, -12, 9), song, true},
    };
    ExpectEachVerdict(cases);
}

/// A lone kick over a quiet bed rises far above the frames around it in its lowest octave alone, or, after the bed, as
/// an attack whose click fades faster than its body; it strikes within a block of its frame, and fades through the
/// frames after it above the bed, the first of which goes on with it. Damage that rises so in its octaves does not
/// strike and fade so.
TEST(DamageRule, TellsALoneHitOverAQuietBedFromDamageThatRisesAsItDoes) {
    const FrameLevel loud = Level(12, 1);
    const std::vector<FrameContent> bed = QuietBed();
    // The kick's lowest octave 18 dB above the second loudest frame around, the frame's energy 21 dB above the bed's.
    const FrameContent kick = Content(0, {{0, 24}});
    const auto after = [](std::vector<double> levels_db, std::size_t blocks = 16) {
        std::vector<FrameContent> frames;
        for (std::size_t frame = 0; frame < 8; ++frame) {
            const double db =
                frame < levels_db.size() ? levels_db[frame] : levels_db.back() - 4.0 * (frame - levels_db.size() + 1);
            frames.push_back(Timed(Content(0, {{0, frame == 0 ? 10.0 : frame == 1 ? 6.0 : 0.0}}), Held(blocks, db)));
        }
        return frames;
    };
    const std::vector<FrameContent> fading = after({-16, -20});
    std::vector<double> rising_over_two_blocks = Struck(6, kBed, -26);
    rising_over_two_blocks[4] = -33;
    rising_over_two_blocks[5] = -26;
    // A codec's window spreads a kick's strike over a few blocks; damage that it spreads swells on for longer.
    std::vector<double> swelling = Held(4, kBed);
    for (int block = 0; block < 12; ++block)
        swelling.push_back(-37 + 3.0 * block);
    const std::vector<double> rising_over_two_short_blocks = {kBed, kBed, kBed, kBed, -33, -26, -26.5, -27};
    // In mono a kick struck over the bed may be over within its frame, as a burst of damage is, and fade on after it.
    std::vector<double> over_within_its_frame = Held(4, kBed);
    for (int block = 0; block < 12; ++block)
        over_within_its_frame.push_back(-12 - 1.0 * block);
    std::vector<double> over_within_its_frame_after_more = over_within_its_frame;
    std::fill_n(over_within_its_frame_after_more.begin(), 4, -32);
    const FrameContent kick_in_two_octaves = Content(0, {{0, 12}, {1, 8}});
    std::vector<double> above_the_bed_before = Struck(4, -32, -12);
    std::vector<double> first_samples_spread_before = Struck(4, -35, -12);
    std::vector<double> first_samples_before = Struck(4, kBed, -12);
    first_samples_before[3] = -31.5;
    const std::vector<double> first_samples_before_short = {kBed, kBed, kBed, -31.5, -12, -12.5, -13, -13.5};
    const std::vector<double> first_samples_short = {kBed, kBed, kBed, -32.5, -12, -12.5, -13, -13.5};
    std::vector<double> louder_later = Struck(4, kBed, -12);
    louder_later[12] = -8;
    std::vector<FrameContent> bed_after_damage = bed;
    bed_after_damage[1] = FrameContent{.silenced = true};
    const std::vector<FrameContent> silence(4, Timed(FrameContent{}, Held(16, -INFINITY)));
    const std::vector<FrameContent> tail_of_a_note(4, Timed(Content(-25), Held(16, kBed)));
    std::vector<FrameContent> attack_fading;
    for (int frame = 0; frame < 8; ++frame)
        attack_fading.push_back(Timed(Content(-8.0 * (frame + 1)), Held(16, -14 - 3.0 * frame)));
    // A snare and a crash struck over a band's music, in the last half of its frame: the frame's energy 3 dB above the
    // music's in every octave, its first samples 16 dB above it. The next frame carries most of the hit, 10 dB above
    // the music that the frame before ended on, and the one after falls back to the music as it was.
    const FrameLevel struck_late = Level(12, -4);
    std::vector<FrameContent> band_goes_on(8, Timed(Content(0), Held(16, kBed)));
    band_goes_on[0] = Timed(Content(3), Held(16, -32));
    std::vector<FrameContent> band_as_before = band_goes_on;
    band_as_before[0] = Timed(Content(3), Held(16, kBed));
    // The frame before struck over the bed, a kick in its last two blocks, a snare and a crash halfway through it; the
    // frame goes on with the hit, which a codec's window puts mostly in it.
    const auto struck_before = [&](FrameContent hit_begins) {
        std::vector<FrameContent> frames = bed;
        frames.insert(frames.begin(), hit_begins);
        frames.pop_back();
        return frames;
    };
    const auto kick_struck_before_as = [&](const std::vector<double>& blocks_db) {
        return struck_before(Timed(Content(0, {{0, 12}}), blocks_db));
    };
    const std::vector<FrameContent> kick_struck_before = kick_struck_before_as(Struck(14, kBed, -12));
    std::vector<double> rising_over_four_blocks = Held(12, kBed);
    for (const double db : {-33, -26, -19, -12})
        rising_over_four_blocks.push_back(db);
    const std::vector<FrameContent> struck_over_four_blocks_before = kick_struck_before_as(rising_over_four_blocks);
    const std::vector<FrameContent> snare_struck_before = struck_before(Timed(Content(0), Struck(8, kBed, -20)));
    const FrameContent kick_goes_on = Timed(Content(0, {{0, 27}}), Held(16, -14));
    // Struck in the frame's very last block, the kick's strike goes on into the next frame.
    const std::vector<FrameContent> kick_struck_last = kick_struck_before_as(Struck(15, kBed, -12));
    std::vector<double> struck_last_from_its_first_samples = Struck(15, kBed, -12);
    struck_last_from_its_first_samples[14] = -33;
    // A fainter kick, its strike 9.5 dB above its first samples, and one 8 dB above them.
    std::vector<double> struck_last_faintly = struck_last_from_its_first_samples;
    struck_last_faintly[15] = -23.5;
    std::vector<double> struck_last_above_its_first_samples = struck_last_from_its_first_samples;
    struck_last_above_its_first_samples[15] = -25;
    const FrameContent faint_kick_goes_on = Timed(Content(0, {{0, 27}}), Held(16, -30));
    std::vector<double> struck_last_after_more = Struck(15, -34, -12);
    std::vector<double> struck_last_after_its_first_samples = Struck(15, kBed, -12);
    struck_last_after_its_first_samples[14] = -31;
    std::vector<double> body_rises_on = Held(16, -14);
    body_rises_on[8] = -8.5;
    std::vector<double> struck_last_in_a_short_frame = Held(8, kBed);
    struck_last_in_a_short_frame.push_back(-12);

    const ContentCase cases[] = {
        {"a kick struck over a quiet bed, which fades through the frames after it", loud, bed,
         Timed(kick, Struck(4, kBed, -12)), fading, false},
        {"a frame like that kick that rises to it over two blocks, 7 dB each", loud, bed,
         Timed(kick, rising_over_two_blocks), fading, false},
        {"a frame like that kick that swells to it, 3 dB a block, through the frame", loud, bed, Timed(kick, swelling),
         fading, true},
        {"a frame of 512 samples like that kick that rises to it over two blocks", loud, bed,
         Timed(kick, rising_over_two_short_blocks), fading, true},
        {"a frame like that kick whose blocks before it hold its first samples, 5 dB above the bed", loud, bed,
         Timed(kick, first_samples_spread_before), fading, false},
        {"a frame like that kick whose blocks before it stand 8 dB above the bed", loud, bed,
         Timed(kick, above_the_bed_before), fading, true},
        {"a frame like that kick whose block just before it stands 8.5 dB above the bed", loud, bed,
         Timed(kick, first_samples_before), fading, false},
        {"a frame of 512 samples like that kick whose block just before it stands 8.5 dB above the bed", loud, bed,
         Timed(kick, first_samples_before_short), fading, true},
        {"a frame of 512 samples like that kick whose block just before it stands 7.5 dB above the bed", loud, bed,
         Timed(kick, first_samples_short), fading, false},
        {"a frame like that kick that rises further late in the frame", loud, bed, Timed(kick, louder_later), fading,
         true},
        {"a frame that strikes 10 dB above the bed at its end, whose next frame stands only 1.5 dB above the bed", loud,
         bed, Timed(kick, Struck(12, kBed, -30)), after({-38.5, -39}), true},
        {"a frame like that kick whose second frame after falls 12 dB", loud, bed, Timed(kick, Struck(4, kBed, -12)),
         after({-16, -28}), true},
        {"a kick in two octaves struck over a quiet bed, over within its frame, which fades through the frames after",
         loud, bed, Timed(kick_in_two_octaves, over_within_its_frame), after({-25, -28}), false},
        {"a frame like that kick whose blocks before it stand 8 dB above the bed", loud, bed,
         Timed(kick_in_two_octaves, over_within_its_frame_after_more), after({-25, -28}), true},
        {"a fainter kick whose second frame after falls below the bed", loud, bed, Timed(kick, Struck(4, kBed, -28)),
         after({-36, -42}), true},
        {"a frame like that kick whose short frames after reach only 1,024 samples", loud, bed,
         Timed(kick, Struck(4, kBed, -12)), after({-16, -18, -20, -22, -24, -26, -28, -30}, 2), true},
        {"a frame like that kick whose next frame, of 2,048 samples, carries it, and the frame after falls 19 dB", loud,
         bed, Timed(kick, Struck(4, kBed, -12)), after({-16, -35}, 32), true},
        {"a frame like that kick two frames after one that was silenced as damage", loud, bed_after_damage,
         Timed(kick, Struck(4, kBed, -12)), fading, true},
        {"a frame like that kick whose other octaves rise 6 dB too", loud, bed,
         Timed(Content(0, {{0, 24}, {3, 6}}), Struck(4, kBed, -12)), fading, true},
        {"a frame like that kick whose lowest octave rises 33 dB", loud, bed,
         Timed(Content(0, {{0, 39}}), Struck(4, kBed, -12)), fading, true},
        {"a frame like that kick a few samples of which stand 16 dB above its energy", Level(12, -4), bed,
         Timed(kick, Struck(4, kBed, -12)), fading, true},
        {"a kick after the tail of a note whose click fades 22 dB faster than its body", loud, tail_of_a_note,
         Timed(Content(0, {{1, 22}}), Held(2, -12)), attack_fading, false},
        {"a frame like that kick whose click fades 26 dB faster", loud, tail_of_a_note,
         Timed(Content(0, {{1, 26}}), Held(2, -12)), attack_fading, true},
        {"a frame like that kick after digital silence", loud, silence, Timed(Content(0, {{1, 22}}), Held(2, -12)),
         attack_fading, true},
        {"a snare struck over a band's music late in its frame, whose first samples stand 16 dB above its energy",
         struck_late, bed, Timed(Content(3, {{6, 8}}), Struck(8, kBed, -20)), band_goes_on, false},
        {"a frame like that snare in which nothing strikes, a few samples of damage far above the music", struck_late,
         bed, Timed(Content(3, {{6, 8}}), Held(16, kBed)), band_goes_on, true},
        {"a frame like that snare whose next frame holds the music as it was", struck_late, bed,
         Timed(Content(3, {{6, 8}}), Struck(8, kBed, -20)), band_as_before, true},
        {"a frame like that snare whose crash rises 13 dB above the rest", struck_late, bed,
         Timed(Content(3, {{6, 13}}), Struck(8, kBed, -20)), band_goes_on, false},
        {"a frame like that snare whose crash rises 15 dB above the rest", struck_late, bed,
         Timed(Content(3, {{6, 15}}), Struck(8, kBed, -20)), band_goes_on, true},
        {"a frame like that snare whose crash rises 12 dB above the rest, 8 dB louder in every octave", struck_late,
         bed, Timed(Content(8, {{6, 12}}), Struck(8, kBed, -20)), band_goes_on, true},
        {"a frame like that snare 7 dB louder in every octave, as damage that a codec carries into the frames after",
         struck_late, bed, Timed(Content(7, {{6, 8}}), Struck(8, kBed, -20)), band_goes_on, true},
        {"the frame after a kick struck over a quiet bed in the last blocks of its frame, which holds the kick's body",
         loud, kick_struck_before, kick_goes_on, fading, false},
        {"a frame like that body after a frame that rose to the kick over four blocks, 7 dB each", loud,
         struck_over_four_blocks_before, kick_goes_on, fading, false},
        {"a frame like that body whose next frame falls 12 dB", loud, kick_struck_before, kick_goes_on,
         after({-26, -30}), true},
        {"a frame like that body after a kick struck in the last block of the frame before", loud, kick_struck_last,
         kick_goes_on, fading, false},
        {"a frame like that body after a kick struck 7 dB above its first samples, 7 dB above the bed", loud,
         kick_struck_before_as(struck_last_from_its_first_samples), kick_goes_on, fading, false},
        {"a fainter body after a kick struck 9.5 dB above its first samples", loud,
         kick_struck_before_as(struck_last_faintly), faint_kick_goes_on, fading, false},
        {"a frame like that body after a kick struck 8 dB above its first samples", loud,
         kick_struck_before_as(struck_last_above_its_first_samples), faint_kick_goes_on, fading, true},
        {"a frame like that body after a kick struck last over a frame 6 dB above the bed", loud,
         kick_struck_before_as(struck_last_after_more), kick_goes_on, fading, true},
        {"a frame like that body after a kick struck last after its first samples, 9 dB above the bed", loud,
         kick_struck_before_as(struck_last_after_its_first_samples), kick_goes_on, fading, true},
        {"a frame like that body after a kick struck in the last block of a frame of 576 samples", loud,
         kick_struck_before_as(struck_last_in_a_short_frame), kick_goes_on, fading, true},
        {"a frame like that body that rises 3.5 dB above the strike", loud, kick_struck_last,
         Timed(Content(0, {{0, 27}}), body_rises_on), fading, true},
        {"a frame like that body whose next frame falls 12 dB", loud, kick_struck_last, kick_goes_on, after({-26, -30}),
         true},
        {"a frame like that body whose other octaves rise 6 dB too", loud, kick_struck_before,
         Timed(Content(0, {{0, 27}, {3, 6}}), Held(16, -14)), fading, true},
        {"the frame after a snare and a crash struck halfway through the frame before, its crash rising 13 dB higher",
         loud, snare_struck_before, Timed(Content(3, {{6, 13}}), Held(16, -24)), band_goes_on, false},
        {"a frame like that crash rising 15 dB higher", loud, snare_struck_before,
         Timed(Content(3, {{6, 15}}), Held(16, -24)), band_goes_on, true},
        {"a frame like that crash a few samples of which stand 16 dB above its energy", struck_late,
         snare_struck_before, Timed(Content(3, {{6, 13}}), Held(16, -24)), band_goes_on, true},
        {"a frame like that crash whose every octave rises 6.5 dB, as one of Vorbis's shortest frames holds a hit",
         loud, snare_struck_before, Timed(Content(6.5, {{6, 13}}), Held(16, -24)), band_goes_on, false},
        {"a frame like that crash whose every octave rises 7 dB", loud, snare_struck_before,
         Timed(Content(7, {{6, 13}}), Held(16, -24)), band_goes_on, true},
    };
    ExpectEachVerdict(cases);
}

/// The blocks of a frame of 1,024 samples that holds a bed at `bed_db` and a click struck over it in the block
/// `struck_at` (the seventh unless said), `height_db` above the bed, which falls to within 3 dB of it over
/// `fall_blocks`; the rest of the frame stands `rest_db` above the bed.
std::vector<double> ClickOverABed(double bed_db, double height_db, std::size_t fall_blocks, double rest_db = 0,
                                  std::size_t struck_at = 6) {
    std::vector<double> blocks = Held(struck_at, bed_db);
    for (std::size_t block = 0; block < fall_blocks; ++block)
        blocks.push_back(bed_db + height_db -
                         (height_db - 4) * static_cast<double>(block) / static_cast<double>(fall_blocks));
    blocks.push_back(bed_db + 2);
    blocks.resize(16, bed_db + rest_db);
    return blocks;
}

/// The 8 frames after a hit over a bed at `bed_db`: the next stands `next_db` above the bed, those after it `later_db`.
std::vector<FrameContent> AfterAHitOverABed(double bed_db, double next_db, double later_db = 0) {
    std::vector<FrameContent> frames(8, Timed(Content(0), Held(16, bed_db + later_db)));
    frames[0] = Timed(Content(0), Held(16, bed_db + next_db));
    return frames;
}

/// A short hit over a quiet bed, as a click, or a kick that a codec squashes, may be over within its frame: struck
/// within a block, it falls to the bed within 512 samples of its loudest, and the frame and the next one hold the bed
/// after it, or it falls so to louder music that the frame ends on and the next one goes on with. A burst of damage
/// over the bed is over within its frame too, but does not strike and fall so.
TEST(DamageRule, TellsAShortHitOverAQuietBedThatIsOverWithinItsFrameFromABurst) {
    const FrameLevel loud = Level(12, 1);
    const std::vector<FrameContent> bed = QuietBed();
    // The click's noise rises 13.5 dB above the bed in its highest octave.
    const FrameContent click = Content(0, {{7, 13.5}});
    // Struck 24 dB above the bed, the click falls to within 3 dB of it over `fall_blocks`; the rest of the frame stands
    // `rest_db` above the bed.
    const auto over = [&](std::size_t fall_blocks, double rest_db = 0) {
        return Timed(click, ClickOverABed(kBed, 24, fall_blocks, rest_db));
    };
    // Struck 33 dB above the bed, the click falls back over 5 blocks to music that stands `rest_db` above it.
    const auto over_into = [&](double rest_db) { return Timed(click, ClickOverABed(kBed, 33, 5, rest_db)); };
    const auto after = [&](double next_db, double later_db = 0) { return AfterAHitOverABed(kBed, next_db, later_db); };
    std::vector<double> spread_strike = Held(5, kBed);
    for (const double db : {-30.5, -16.0, -20.0, -24.0, -28.0, -32.0, -38.0})
        spread_strike.push_back(db);
    spread_strike.resize(16, kBed);
    std::vector<double> shortest = Held(2, kBed);
    for (const double db : {-16.0, -21.0, -26.0, -31.0, -38.0})
        shortest.push_back(db);
    shortest.resize(9, kBed);

    const ContentCase cases[] = {
        {"a click struck over a quiet bed, over within its frame, whose next frame holds the bed", loud, bed, over(5),
         after(0), false},
        {"a frame like that click that falls to the bed over 8 blocks", loud, bed, over(8), after(0), false},
        {"a frame like that click that falls to the bed over 9 blocks", loud, bed, over(9), after(0), true},
        {"a frame like that click whose rest stands 8 dB above the bed", loud, bed, over(5, 8), after(0), false},
        {"a frame like that click whose rest rises 10 dB above the bed", loud, bed, over(5, 10), after(0), true},
        {"a frame like that click whose next frame stands 5 dB above the bed, and the frames after 2 dB below it", loud,
         bed, over(5), after(5, -2), false},
        {"a frame like that click whose next frame stands 7 dB above the bed, and the frames after 2 dB below it", loud,
         bed, over(5), after(7, -2), true},
        {"a frame like that click whose next frame stands 5 dB below the bed", loud, bed, over(5), after(-5), false},
        {"a frame like that click whose next frame stands 11 dB below the bed", loud, bed, over(5), after(-11), false},
        {"a frame like that click whose next frame stands 13 dB below the bed", loud, bed, over(5), after(-13), true},
        {"a click 33 dB over the bed that falls back to music 9.5 dB above it, which the next frame goes on with", loud,
         bed, over_into(9.5), after(9.5, 9.5), false},
        {"a frame like that click that falls back to the bed, whose next frame stands 9.5 dB above it", loud, bed,
         over_into(0), after(9.5, 9.5), true},
        {"a frame like that click that falls back to music 11 dB above the bed, which the next frame goes on with",
         loud, bed, over_into(11), after(11, 11), true},
        {"a frame like that click that falls back to music 13 dB below the bed, which the next frame goes on with",
         loud, bed, over_into(-13), after(-13, -13), true},
        {"a frame like that click whose strike spreads over two blocks", loud, bed, Timed(click, spread_strike),
         after(0), true},
        {"a frame of 576 samples like that click", loud, bed, Timed(click, shortest), after(0), true},
    };
    ExpectEachVerdict(cases);
}

TEST(DamageRule, LetsAClickFarOverAQuietBedRiseMoreUnevenlyThanAHit) {
    const FrameLevel loud = Level(12, 1);
    const std::vector<FrameContent> bed = QuietBed();
    // Struck `height_db` above the bed, the click falls to within 3 dB of it over `fall_blocks`; its noise rises
    // `rise_db` above the bed in its highest octave, 1 dB less beside the rest of the bed's octaves.
    const auto click = [&](double height_db, double rise_db, std::size_t fall_blocks = 5) {
        return Timed(Content(0, {{7, rise_db}}), ClickOverABed(kBed, height_db, fall_blocks));
    };
    const std::vector<FrameContent> at_the_bed = AfterAHitOverABed(kBed, 0);

    const ContentCase cases[] = {
        {"a click 24 dB over the bed whose highest octave rises 18 dB above the bed's", loud, bed, click(24, 18),
         at_the_bed, false},
        {"a click 24 dB over the bed whose highest octave rises 21.5 dB above the bed's", loud, bed, click(24, 21.5),
         at_the_bed, false},
        {"a click 20.5 dB over the bed whose highest octave rises 18 dB above the bed's", loud, bed, click(20.5, 18),
         at_the_bed, false},
        {"a click 19 dB over the bed whose highest octave rises 18 dB above the bed's", loud, bed, click(19, 18),
         at_the_bed, true},
        {"a click 24 dB over the bed whose highest octave rises 22.5 dB above the bed's", loud, bed, click(24, 22.5),
         at_the_bed, true},
        {"a hit 24 dB over the bed that fades through the frames after, whose highest octave rises 18 dB", loud, bed,
         click(24, 18, 9), AfterAHitOverABed(kBed, 11, 8), true},
    };
    ExpectEachVerdict(cases);
}

/// The blocks of a frame of 1,024 samples that holds the bed up to a short burst of noise, 2 dB above it in the block
/// before: the burst rises from 3.5 dB above the bed to `height_db` over `swell_blocks`, falls back by 2 dB a block to
/// `rest_db` above the bed, and the rest of the frame holds that.
std::vector<double> BurstOfNoise(double height_db, std::size_t swell_blocks = 1, double rest_db = 0) {
    std::vector<double> blocks = Held(4, kBed);
    blocks.push_back(kBed + 2);
    for (std::size_t block = 0; block <= swell_blocks; ++block)
        blocks.push_back(kBed + 3.5 +
                         (height_db - 3.5) * static_cast<double>(block) / static_cast<double>(swell_blocks));
    for (double db = height_db - 2; db > rest_db; db -= 2)
        blocks.push_back(kBed + db);
    blocks.resize(std::max<std::size_t>(blocks.size(), 16), kBed + rest_db);
    return blocks;
}

/// A short burst of noise amid the bed, as a shaker or a hi-hat over a band's music, may stand too little above the bed
/// to strike over it, but it rises at once in most octaves, the more where the bed holds little, stands far above its
/// frame's energy, and is over within its frame. Damage that rises so in its octaves rises from above the bed, or
/// swells over more blocks.
TEST(DamageRule, TellsAShortBurstOfNoiseAmidTheBedFromDamageThatSwellsOverIt) {
    const FrameLevel loud = Level(12, 1);
    const std::vector<FrameContent> bed = QuietBed();
    const std::vector<FrameContent> at_the_bed = AfterAHitOverABed(kBed, 0);
    // Its octaves rise by `median_db` - 9 dB and 2 to 14 dB more, the highest by `top_db`: beside the little that the
    // bed holds there, 1 dB less, and the median 0.1 dB less, than they would beside the bed's lower octaves.
    const auto noise = [](double median_db = 9, double top_db = 22) {
        const double shift = median_db - 9;
        return Content(shift, {{1, 2}, {2, 4}, {3, 8}, {4, 10}, {5, 12}, {6, 14}, {7, top_db - shift}});
    };
    const auto burst = [&](std::vector<double> blocks) { return Timed(noise(), blocks); };
    std::vector<double> with_its_frame = BurstOfNoise(8);
    with_its_frame.erase(with_its_frame.begin(), with_its_frame.begin() + 5);
    with_its_frame.resize(16, kBed);
    std::vector<double> in_a_short_frame = BurstOfNoise(8);
    in_a_short_frame.erase(in_a_short_frame.begin(), in_a_short_frame.begin() + 3);
    in_a_short_frame.resize(9);
    std::vector<FrameContent> after_silence = bed;
    after_silence[1] = FrameContent{};
    std::vector<FrameContent> after_damage = bed;
    after_damage[2].silenced = true;

    const ContentCase cases[] = {
        {"a burst of noise 8 dB above the bed that rises at once and is over within its frame", loud, bed,
         burst(BurstOfNoise(8)), at_the_bed, false},
        {"a burst like that whose peak stands 16 dB above its energy", Level(12, -4), bed, burst(BurstOfNoise(8)),
         at_the_bed, false},
        {"a burst like that whose peak stands 17 dB above its energy", Level(12, -5), bed, burst(BurstOfNoise(8)),
         at_the_bed, true},
        {"a burst like that whose highest octave rises 15.6 dB beyond the median", loud, bed,
         Timed(noise(9, 25.5), BurstOfNoise(8)), at_the_bed, false},
        {"a burst like that whose highest octave rises 16.6 dB beyond the median", loud, bed,
         Timed(noise(9, 26.5), BurstOfNoise(8)), at_the_bed, true},
        {"a burst like that whose median octave rises 6.4 dB", loud, bed, Timed(noise(6.5, 20), BurstOfNoise(8)),
         at_the_bed, true},
        {"a burst like that whose median octave rises 30.9 dB", loud, bed, Timed(noise(31, 44), BurstOfNoise(8)),
         at_the_bed, true},
        {"a burst like that 4.5 dB above the bed", loud, bed, burst(BurstOfNoise(4.5)), at_the_bed, false},
        {"a burst like that 3.5 dB above the bed", loud, bed, burst(BurstOfNoise(3.5)), at_the_bed, true},
        {"a burst like that that swells over 3 blocks", loud, bed, burst(BurstOfNoise(8, 3)), at_the_bed, false},
        {"a burst like that that swells over 4 blocks", loud, bed, burst(BurstOfNoise(8, 4)), at_the_bed, true},
        {"a burst like that that begins with its frame", loud, bed, burst(with_its_frame), at_the_bed, true},
        {"a burst like that that falls back to 4 dB above the bed", loud, bed, burst(BurstOfNoise(8, 1, 4)), at_the_bed,
         true},
        {"a burst like that whose next frame stands 13 dB below the bed", loud, bed, burst(BurstOfNoise(8)),
         AfterAHitOverABed(kBed, -13), true},
        {"a burst like that in a frame of 576 samples", loud, bed, burst(in_a_short_frame), at_the_bed, true},
        {"a burst like that over a frame of the bed after silence", loud, after_silence, burst(BurstOfNoise(8)),
         at_the_bed, true},
        {"a burst like that over a single frame of the bed", loud, {bed[0]}, burst(BurstOfNoise(8)), at_the_bed, true},
        {"a burst like that two frames after one that was silenced", loud, after_damage, burst(BurstOfNoise(8)),
         at_the_bed, true},
        {"a burst like that as the song ends", loud, bed, burst(BurstOfNoise(8)), {}, true},
    };
    ExpectEachVerdict(cases);
}

/// A short hit over a quiet bed, as a kick or a click that AAC holds for a frame and a half, may go on to its frame's
/// end and be over within the next one: struck within a block in the first half of its frame, it stays above the bed
/// through it, the next frame falls back to the bed, rising no further than 3 dB above the hit, and the frame after
/// that holds the bed.
TEST(DamageRule, TellsAShortHitOverAQuietBedThatIsOverWithinTheNextFrameFromABurst) {
    const FrameLevel loud = Level(12, 1);
    const std::vector<FrameContent> bed = QuietBed();
    // The hit's noise rises 13.5 dB above the bed in its highest octave.
    const FrameContent noise = Content(0, {{7, 13.5}});
    // Struck 24 dB over the bed in the block `at` of a frame of `blocks`, it holds 20 dB above it to the frame's end.
    const auto hit = [&](std::size_t blocks = 16, std::size_t at = 6) {
        std::vector<double> struck = Held(at, kBed);
        struck.push_back(kBed + 24);
        struck.resize(blocks, kBed + 20);
        return Timed(noise, struck);
    };
    // The next frame of `blocks` falls from `height_db` above the bed to within 3 dB of it over `fall_blocks`, its rest
    // `rest_db` above it; the frames after stand `later_db` above it.
    const auto after = [&](std::size_t fall_blocks, double rest_db = 0, double later_db = 0, double height_db = 18,
                           std::size_t blocks = 16) {
        std::vector<double> next = ClickOverABed(kBed, height_db, fall_blocks, rest_db, 0);
        next.resize(blocks);
        std::vector<FrameContent> frames(8, Timed(Content(0), Held(blocks, kBed + later_db)));
        frames[0] = Timed(Content(0), next);
        return frames;
    };
    std::vector<double> spread_strike = Held(6, kBed);
    spread_strike.push_back(kBed + 9.5);
    spread_strike.push_back(kBed + 24);
    spread_strike.resize(16, kBed + 20);

    const ContentCase cases[] = {
        {"a hit struck over a quiet bed that holds to its frame's end and falls back to the bed within the next frame",
         loud, bed, hit(), after(8), false},
        {"a hit like that whose next frame falls back to the bed in its last block", loud, bed, hit(), after(15),
         false},
        {"a hit like that whose next frame is back at the bed from its first block", loud, bed, hit(), after(0), true},
        {"a hit like that whose next frame stands 5 dB above the bed at its end", loud, bed, hit(), after(16), true},
        {"a hit like that whose next frame's rest stands 8 dB above the bed", loud, bed, hit(), after(8, 8), false},
        {"a hit like that whose next frame's rest rises 10 dB above the bed", loud, bed, hit(), after(8, 10), true},
        {"a hit like that whose frames after stand 5 dB below the bed", loud, bed, hit(), after(8, 0, -5), false},
        {"a hit like that whose frames after stand 7 dB below the bed", loud, bed, hit(), after(8, 0, -7), true},
        {"a hit like that whose next frame rises 2 dB above its loudest block", loud, bed, hit(), after(8, 0, 0, 26),
         false},
        {"a hit like that whose next frame rises 4 dB above its loudest block", loud, bed, hit(), after(8, 0, 0, 28),
         true},
        {"a hit that falls back to the bed within its own frame, over 10 blocks, and rises again in the next", loud,
         bed, Timed(noise, ClickOverABed(kBed, 24, 10, 0, 5)), after(8, 0, 0, 9), true},
        {"a hit like that struck in the eighth block", loud, bed, hit(16, 7), after(8), false},
        {"a hit like that struck in the ninth block, the second half of its frame", loud, bed, hit(16, 8), after(8),
         true},
        {"a hit like that whose strike spreads over two blocks", loud, bed, Timed(noise, spread_strike), after(8),
         true},
        {"a hit like that in frames of 576 samples", loud, bed, hit(9, 3), after(5, 0, 0, 18, 9), true},
    };
    ExpectEachVerdict(cases);
}

/// A short hit after silence that strikes in the block `strike` of its frame, the fifth unless said: the frame and the
/// 8 frames after it, whose energy falls by 16 dB a frame. `loudness(frame, block)` gives the loudness of each block
/// of `frame_blocks` (16, of 1,024 samples, unless said) in dB, the hit's frame 0 and the frames after 1 to 8.
struct ShortHit {
    FrameContent frame;
    std::vector<FrameContent> ahead;

    template <class Loudness>
    explicit ShortHit(Loudness loudness, double octave_rise_db = 0, std::size_t frame_blocks = 16,
                      std::size_t strike = 4) {
        std::vector<double> blocks = Held(strike, -INFINITY);
        for (std::size_t block = strike; block < frame_blocks; ++block)
            blocks.push_back(loudness(0, block));
        frame = Timed(Content(0, {{5, octave_rise_db}}), blocks);
        for (int after = 1; after <= 8; ++after) {
            blocks.clear();
            for (std::size_t block = 0; block < frame_blocks; ++block)
                blocks.push_back(loudness(after, block));
            ahead.push_back(Timed(Content(-16.0 * after), blocks));
        }
    }
};

/// The place of a block in a short hit's fade, in blocks from where it strikes: in the fifth block of frames of 16
/// blocks unless said.
double PlaceInTheFade(int frame, std::size_t block, std::size_t frame_blocks = 16, std::size_t strike = 4) {
    return static_cast<double>(frame_blocks) * frame + static_cast<double>(block) - static_cast<double>(strike);
}

/// The hit with the frames after it falling by 16 dB a frame from where the second loudest of them stands `below_db`
/// below the hit's frame in energy.
ShortHit WithFramesAfterBelow(ShortHit hit, double below_db) {
    const auto total_db = [](const FrameContent& content) {
        return 10 * std::log10(std::accumulate(content.energy.begin(), content.energy.end(), 0.0));
    };
    const double first_db = total_db(hit.frame) - total_db(Content(0)) + 16 - below_db;
    for (std::size_t after = 0; after < hit.ahead.size(); ++after)
        hit.ahead[after].energy = Content(first_db - 16.0 * static_cast<double>(after)).energy;
    return hit;
}

/// A short hit whose window, a long one, spreads its noise over the next frame: the hit strikes 12 blocks before its
/// frame's end, and its fade, by `fade_db` a block, falls onto a plateau at `plateau_db`, which falls by
/// `plateau_fade_db` a block and drops through the next frame's last 4 blocks. In one of WMA's frames of 2,048 samples
/// unless `frame_blocks` says otherwise. 3.2 to 4.5 dB off the line through the next frame whole; through 24 blocks,
/// 1.7 dB for (1.5, -17, 0.5), 2.6 dB for (2, -22, 0.5) and 3.1 dB for (2, -22, 0.2).
ShortHit UnderALongWindow(double fade_db, double plateau_db, double plateau_fade_db, std::size_t frame_blocks = 32) {
    const auto loudness = [=](int frame, std::size_t block) {
        const auto place = static_cast<double>(block);
        if (frame == 0)
            return -fade_db * (place + 12 - static_cast<double>(frame_blocks));
        if (frame > 1)
            return -90.0;
        const auto drop = static_cast<double>(frame_blocks - 4);
        return place < drop ? plateau_db - plateau_fade_db * place : -30 - 10 * (place - drop);
    };
    return ShortHit(loudness, 0, frame_blocks, frame_blocks - 12);
}

/// A short hit struck in the last block of a frame of `frame_blocks`, which the frame's window all but leaves out: that
/// block stands 18 dB below the next frame's first, from which the hit fades by 1.5 dB a block; the frame's blocks
/// before it hold `before_db`.
ShortHit StruckAsItsFrameEnds(std::size_t frame_blocks, double before_db = -INFINITY) {
    ShortHit hit(
        [=](int frame, std::size_t block) {
            const double place = PlaceInTheFade(frame, block, frame_blocks, frame_blocks - 1);
            return place == 0 ? -18 : -1.5 * (place - 1);
        },
        0, frame_blocks, frame_blocks - 1);
    std::fill_n(hit.frame.blocks.begin(), frame_blocks - 1, static_cast<float>(std::pow(10, before_db / 10)));
    return hit;
}

/// Of a short hit after silence, which fades within its first frame, the median octave stands far above the frames
/// after it; but its loudness falls along a line, block by block. Damage that fades from frame to frame steps.
TEST(DamageRule, TellsAShortHitAfterSilenceFromDamageThatFadesFrameByFrame) {
    const FrameLevel loud = Level(12, 1);
    const std::vector<FrameContent> silence(4, FrameContent{});
    const ShortHit fading([](int frame, std::size_t block) { return -PlaceInTheFade(frame, block); });
    const ShortHit fading_unevenly(
        [](int frame, std::size_t block) { return -PlaceInTheFade(frame, block) + (block % 2 == 0 ? 1.5 : -1.5); });
    const ShortHit fading_slowly([](int frame, std::size_t block) { return -0.2 * PlaceInTheFade(frame, block); });
    const ShortHit stepping([](int frame, std::size_t) { return -16.0 * frame; });
    const ShortHit stepping_as_it_fades(
        [](int frame, std::size_t block) { return -0.5 * PlaceInTheFade(frame, block) - 8.0 * frame; });
    ShortHit carried_then_over([](int frame, std::size_t) { return frame <= 1 ? 0.0 : -40.0; });
    carried_then_over.ahead[0].energy = Content(0).energy;
    const ShortHit into_the_floor(
        [](int frame, std::size_t block) { return frame == 0 ? -12 * PlaceInTheFade(frame, block) : -90.0; });
    // Its sixth octave stands `rise_db` higher than the others above the frames after, the median 32 dB above them.
    const auto uneven_octaves = [](double rise_db) {
        return ShortHit([](int frame, std::size_t block) { return -PlaceInTheFade(frame, block); }, rise_db);
    };
    const ShortHit rising_24_db_more = uneven_octaves(24);
    // The frames after that one carry it on 30 dB below it: its rises above them tell how it fades.
    const ShortHit rising_34_db_more = WithFramesAfterBelow(uneven_octaves(34), 30);
    const ShortHit rising_36_db_more = WithFramesAfterBelow(uneven_octaves(36), 30);
    // Its sixth octave rises 26 dB more than the others above the frames after, which stand `below_db` below it.
    const auto rising_26_db_more = [&](double below_db) {
        ShortHit hit = uneven_octaves(26);
        hit.ahead[0].energy = hit.ahead[1].energy = Content(-below_db).energy;
        return hit;
    };
    const ShortHit rising_far_above_a_low_median = rising_26_db_more(6);
    const ShortHit its_median_below_the_frames_after = rising_26_db_more(-6);
    // In frames of 256 samples, its loudness falling by 1 dB a block from the frame's first.
    const auto in_frames_of_256 = [](double rise_db) {
        return ShortHit([](int frame, std::size_t block) { return -4.0 * frame - static_cast<double>(block); }, rise_db,
                        4, 0);
    };
    const ShortHit in_short_frames = in_frames_of_256(0);
    const ShortHit rising_24_db_more_in_short_frames = in_frames_of_256(24);
    const ShortHit fading_fast([](int frame, std::size_t block) { return -2 * PlaceInTheFade(frame, block); });
    // Its one frame after, cut short, as the frame after the next one would stand.
    std::vector<FrameContent> end_of_the_stream(1, fading_fast.ahead[0]);
    end_of_the_stream[0].block_count = 8;
    end_of_the_stream[0].energy = fading_fast.ahead[1].energy;
    // A codec that switches to short windows around the strike leaves the three blocks after the next one 10 dB below
    // the fade, in a frame of `blocks`.
    const auto past_a_window_switch = [](std::size_t blocks) {
        return ShortHit(
            [=](int frame, std::size_t block) {
                const double place = PlaceInTheFade(frame, block, blocks);
                return -place - (place >= 2 && place <= 4 ? 10 : 0);
            },
            0, blocks);
    };
    const ShortHit in_a_frame_of_1152 = past_a_window_switch(18);
    const ShortHit in_a_frame_of_1024 = past_a_window_switch(16);
    // At times it leaves a deeper dip after the strike, in a frame of `blocks`: `below` blocks from `from` on 30 dB
    // below the fade, by `fade_db` a block, and the `above` after them 8 dB above it.
    const auto dipping = [](double fade_db, double from, double below, double above = 0, std::size_t blocks = 18) {
        return ShortHit(
            [=](int frame, std::size_t block) {
                const double place = PlaceInTheFade(frame, block, blocks);
                const bool dips = place >= from && place < from + below;
                const bool rises = place >= from + below && place < from + below + above;
                return -fade_db * place - (dips ? 30 : 0) + (rises ? 8 : 0);
            },
            0, blocks);
    };
    const ShortHit dipping_after_the_strike = dipping(1, 2, 6);
    const ShortHit dipping_in_a_frame_of_1024 = dipping(1, 2, 6, 0, 16);
    const ShortHit dipping_past_the_granule = dipping(1, 6, 6);
    const ShortHit dipping_and_rising = dipping(2, 2, 3, 4);
    const ShortHit stepping_in_frames_of_1152([](int frame, std::size_t) { return -16.0 * frame; }, 0, 18);
    const ShortHit under_a_long_window = UnderALongWindow(2, -22, 0.5);
    const ShortHit in_a_shorter_frame = UnderALongWindow(2, -22, 0.5, 16);
    const ShortHit onto_a_plateau_that_holds = UnderALongWindow(2, -22, 0.2);
    // A codec that leaves the fade, by `fade_db` a block, stepping `step_db` down halfway through the next frame, in
    // frames of `blocks`; its sixth octave `rise_db` higher than the others above the frames after.
    const auto stepping_down = [](double fade_db, double step_db, std::size_t blocks = 16, double rise_db = 0) {
        return ShortHit(
            [=](int frame, std::size_t block) {
                const double place = PlaceInTheFade(frame, block, blocks);
                return -fade_db * place - (place >= static_cast<double>(blocks) + 4 ? step_db : 0);
            },
            rise_db, blocks);
    };
    const ShortHit stepping_down_within_a_frame = stepping_down(1, 16);
    const ShortHit stepping_up_within_a_frame = stepping_down(1, -16);
    const ShortHit stepping_far_down_within_a_frame = stepping_down(0.2, 24);
    const ShortHit stepping_down_in_frames_of_960 = stepping_down(1, 16, 15);
    const ShortHit stepping_down_in_frames_of_1152 = stepping_down(1, 16, 18);
    const ShortHit stepping_down_unevenly = stepping_down(1, 16, 16, 24);
    const ShortHit stepping_down_below_the_frames_after = WithFramesAfterBelow(stepping_down_unevenly, -6);
    const ShortHit stepping_down_after_fading_within_its_frame = WithFramesAfterBelow(stepping_down(1, 16, 16, 40), 60);
    // The same fade, stepping down in the last two blocks followed.
    const ShortHit stepping_down_at_the_end([](int frame, std::size_t block) {
        const double place = PlaceInTheFade(frame, block);
        return -place - (place >= 26 ? 20 : 0);
    });
    // That hit whose fade steps 16 dB down `from` blocks after the loudest, halfway through the next frame unless said,
    // onto a floor that leaves the fade's line by `db_a_block` through that frame's last four blocks, past the 24
    // blocks from the loudest.
    const auto onto_a_floor = [](double db_a_block, double from = 20) {
        return ShortHit([=](int frame, std::size_t block) {
            const double place = PlaceInTheFade(frame, block);
            return -place - (place >= from ? 16 : 0) + (place >= 24 ? db_a_block * (place - 23) : 0);
        });
    };
    const ShortHit onto_a_floor_that_rises_again = onto_a_floor(3);
    const ShortHit onto_a_floor_that_falls_away = onto_a_floor(-3);
    const ShortHit stepping_late_onto_a_floor_that_rises_again = onto_a_floor(3, 22);
    // A hit that falls by 2 dB a block, struck late in a frame of 1,152 samples, into silence `heard` blocks after the
    // loudest; every other block from the tenth on silent too where `gaps` says.
    const auto into_silence = [](double heard, bool gaps = false) {
        return ShortHit(
            [=](int frame, std::size_t block) {
                const double place = PlaceInTheFade(frame, block, 18, 13);
                const bool gap = gaps && place >= 10 && static_cast<int>(place) % 2 == 0;
                return place < heard && !gap ? -2 * place : -90.0;
            },
            0, 18, 13);
    };
    const ShortHit fading_out_for_good = into_silence(30);
    const ShortHit fading_out_too_soon = into_silence(20);
    const ShortHit fading_out_in_gaps = into_silence(30, true);
    // A hit whose sixth octave rises 40 dB more than its others, whose frames after stand `below_db` below it: in a
    // frame of 2,048 samples, fading by 2 dB a block from 12 blocks before its end, unless `frame_blocks` says
    // otherwise.
    const auto faded_within_its_frame = [](double below_db, std::size_t frame_blocks = 32) {
        const std::size_t strike = frame_blocks == 32 ? 20 : 0;
        return WithFramesAfterBelow(
            ShortHit(
                [=](int frame, std::size_t block) { return -2 * PlaceInTheFade(frame, block, frame_blocks, strike); },
                40, frame_blocks, strike),
            below_db);
    };
    const ShortHit faded_out_within_its_frame = faded_within_its_frame(60);
    const ShortHit carried_on_below_it = faded_within_its_frame(36);
    const ShortHit faded_out_within_a_short_frame = faded_within_its_frame(60, 4);
    // That hit with its tone, in the octave where the frames after it are loudest, `above_db` above the next frame: a
    // hit's tone fades into the next frame, and damage on a hit's frame leaves it below.
    const auto with_its_tone = [&](double above_db) {
        ShortHit hit = faded_out_within_its_frame;
        hit.frame.energy[0] = hit.ahead[0].energy[0] * std::pow(10, above_db / 10);
        return hit;
    };
    const ShortHit fading_into_the_next = with_its_tone(3);
    const ShortHit below_the_next = with_its_tone(-3);
    const ShortHit the_whole_song([](int frame, std::size_t block) { return -2 * PlaceInTheFade(frame, block, 32, 7); },
                                  50, 32, 7);
    const ShortHit over_at_once =
        WithFramesAfterBelow(ShortHit([](int frame, std::size_t) { return frame == 0 ? 0.0 : -50.0; }, 40, 32, 20), 60);
    // A hit in a frame of 960 samples, struck in its last two blocks, that falls by 2 dB a block and bends 22 blocks
    // after the loudest into a codec's floor, which falls by 0.25 dB a block: 3.1 dB off the line through the frames
    // after it whole, 0.3 dB off the line through the first 24 blocks. Or that holds its level through those 24 and
    // falls by 3 dB a block after them, where `holding` says.
    const auto into_a_codecs_floor = [](bool holding = false) {
        return ShortHit(
            [=](int frame, std::size_t block) {
                const double place = PlaceInTheFade(frame, block, 15, 13);
                if (holding)
                    return place < 24 ? 0 : -3 * (place - 23);
                return place <= 22 ? -2 * place : -44 - 0.25 * (place - 22);
            },
            0, 15, 13);
    };
    const ShortHit bending_into_a_floor = into_a_codecs_floor();
    // A hit in a frame of 960 samples, struck in its fourth block, whose fade, by `fade_db` a block and `zigzag_db`
    // above and below its line by turns, meets a codec's floor 17 blocks after the loudest, which falls by 0.5 dB a
    // block and stands `jitter_db` below and above that by turns: for 4 dB, 3.6 dB off the line through the frames
    // after it whole and 2.7 dB off the first 24 blocks.
    const auto meeting_a_floor = [](double jitter_db, double fade_db = 1.9, double zigzag_db = 0) {
        return ShortHit(
            [=](int frame, std::size_t block) {
                const double place = PlaceInTheFade(frame, block, 15, 3);
                const double turn = static_cast<int>(place) % 2 == 0 ? 1 : -1;
                if (place < 17)
                    return -fade_db * place + zigzag_db * turn;
                return -fade_db * 17 - 0.5 * (place - 17) + jitter_db * turn;
            },
            0, 15, 3);
    };
    const ShortHit meeting_a_jittering_floor = meeting_a_floor(4);
    const ShortHit meeting_a_floor_far_below = meeting_a_floor(6);
    const ShortHit meeting_it_after_a_slower_fade = meeting_a_floor(4, 1.2);
    const ShortHit meeting_it_after_zigzagging = meeting_a_floor(4, 1.9, 2);
    const ShortHit holding_before_it_falls = into_a_codecs_floor(true);
    // A hit whose fade, by `fade_db` a block and `zigzag_db` above and below its line by turns, falls off a cliff
    // `from` blocks after the loudest, `depth_db` below where it had reached, over two blocks, onto a floor that falls
    // on so and rises again by 3 dB a block, `rise_db` at most, from 19 blocks on; or that holds its level, where
    // `holding` says: in frames of `blocks`, struck in the block `strike` of its frame; silent from `silent_from`
    // blocks after the loudest on.
    const auto off_a_cliff = [](double fade_db, double depth_db, double from = 7, std::size_t blocks = 16,
                                bool holding = false, double zigzag_db = 0, double rise_db = 12,
                                double silent_from = INFINITY, std::size_t strike = 4) {
        return ShortHit(
            [=](int frame, std::size_t block) {
                const double place = PlaceInTheFade(frame, block, blocks, strike);
                if (place >= silent_from)
                    return -std::numeric_limits<double>::infinity();
                if (place < from)
                    return -fade_db * place + (static_cast<int>(place) % 2 == 0 ? zigzag_db : -zigzag_db);
                const double fallen = place == from ? depth_db / 2 : depth_db;
                const double floor =
                    holding ? 0 : -fade_db * (place - from) + std::clamp(3 * (place - 19), 0.0, rise_db);
                return -fade_db * from - fallen + floor;
            },
            0, blocks, strike);
    };
    const ShortHit falling_off_a_cliff = off_a_cliff(1.2, 22);
    const ShortHit falling_slowly_off_a_cliff = off_a_cliff(0.3, 22);
    const ShortHit falling_off_a_cliff_too_soon = off_a_cliff(1.2, 22, 3);
    const ShortHit falling_off_a_cliff_in_frames_of_960 = off_a_cliff(1.2, 22, 7, 15);
    const ShortHit falling_off_a_cliff_onto_a_plateau = off_a_cliff(1.5, 22, 7, 16, true);
    const ShortHit zigzagging_off_a_cliff = off_a_cliff(1.2, 22, 7, 16, false, 2);
    // Struck in its frame's last three blocks, it falls so into silence `silent_from` blocks after the loudest: in
    // frames of `blocks`. Its second frame peaks 14 dB above its energy.
    const auto off_a_cliff_into_silence = [&](double silent_from, std::size_t blocks = 16) {
        return off_a_cliff(1.2, 22, 7, blocks, false, 0, 12, silent_from, blocks - 3);
    };
    const ShortHit falling_off_a_cliff_into_silence = off_a_cliff_into_silence(22);
    const ShortHit falling_off_a_cliff_into_silence_sooner = off_a_cliff_into_silence(18);
    const ShortHit falling_off_a_cliff_into_silence_in_frames_of_960 = off_a_cliff_into_silence(22, 15);
    const ShortHit falling_along_its_line_into_silence = off_a_cliff(1.2, 0, 7, 16, false, 0, 0, 22, 13);
    const auto second_frame_of = [](const ShortHit& hit) {
        ShortHit second = hit;
        second.frame = hit.ahead.front();
        second.ahead.erase(second.ahead.begin());
        return second;
    };
    const ShortHit second_off_a_cliff_into_silence = second_frame_of(falling_off_a_cliff_into_silence);
    const ShortHit second_off_a_cliff_into_silence_in_frames_of_960 =
        second_frame_of(falling_off_a_cliff_into_silence_in_frames_of_960);
    const auto after_its_hit = [](const ShortHit& hit) {
        return std::vector<FrameContent>{hit.frame, FrameContent{}, FrameContent{}, FrameContent{}};
    };
    // Struck so, its fade falls by `fade_db` a block off the cliff onto a floor that rises again, in frames of
    // `blocks`: by turns `zigzag_db` above and below its line before it, onto a floor that holds its level where
    // `holding` says.
    const auto struck_late_off_a_cliff = [&](std::size_t blocks, double fade_db = 1.2, double zigzag_db = 0,
                                             bool holding = false) {
        return off_a_cliff(fade_db, 22, 7, blocks, holding, zigzag_db, 12, INFINITY, blocks - 3);
    };
    const ShortHit struck_late_falling_off_a_cliff = struck_late_off_a_cliff(16);
    const ShortHit struck_late_falling_off_a_cliff_in_frames_of_960 = struck_late_off_a_cliff(15);
    const ShortHit struck_late_zigzagging_off_a_cliff = struck_late_off_a_cliff(16, 1.2, 2);
    const ShortHit struck_late_falling_off_a_cliff_onto_a_plateau = struck_late_off_a_cliff(16, 1.5, 0, true);
    const FrameLevel peaking = Level(12, -2);
    const ShortHit struck_as_a_long_frame_ends = StruckAsItsFrameEnds(32);
    const ShortHit struck_as_a_shorter_frame_ends = StruckAsItsFrameEnds(16);
    // Its loudness rises from 9 dB below its loudest block over `blocks` blocks before it, in a frame of
    // `frame_blocks`, and falls from there by 1 dB a block: a hit strikes, and a codec's window shapes damage after
    // silence so.
    const auto swelling = [](std::size_t blocks, std::size_t frame_blocks = 16) {
        const auto swell = static_cast<double>(blocks);
        return ShortHit(
            [=](int frame, std::size_t block) {
                const double place = PlaceInTheFade(frame, block, frame_blocks) - swell;
                return place < 0 ? 9 * place / swell : -place;
            },
            0, frame_blocks);
    };
    const ShortHit striking_over_five_blocks = swelling(5);
    const ShortHit swelling_over_six_blocks = swelling(6);
    const ShortHit swelling_over_eight_blocks_of_1152 = swelling(8, 18);
    const ShortHit swelling_in_a_frame_of_1536 = swelling(8, 24);
    const ShortHit struck_after_a_bed_as_its_frame_ends = StruckAsItsFrameEnds(32, -30);
    const ShortHit stepping_down_as_a_frame_begins = off_a_cliff(1.2, 9, 11, 16, false, 0, 0);
    const ShortHit stepping_in_frames_of_960([](int frame, std::size_t) { return -16.0 * frame; }, 0, 15);
    // Two blocks that stand 20 dB above a fade, within the hit's frame.
    const ShortHit above_a_fade([](int frame, std::size_t block) {
        const double place = PlaceInTheFade(frame, block);
        return -place - (place >= 2 ? 20 : 0);
    });

    const ContentCase cases[] = {
        {"a short hit whose loudness falls by 1 dB a block", loud, silence, fading.frame, fading.ahead, false},
        {"the same, each block 1.5 dB off the line", loud, silence, fading_unevenly.frame, fading_unevenly.ahead,
         false},
        {"the same, falling by 0.2 dB a block", loud, silence, fading_slowly.frame, fading_slowly.ahead, false},
        {"damage that holds its level through each frame and steps 16 dB down to the next", loud, silence,
         stepping.frame, stepping.ahead, true},
        {"damage that falls by 0.5 dB a block and steps 8 dB down to each next frame", loud, silence,
         stepping_as_it_fades.frame, stepping_as_it_fades.ahead, true},
        {"a burst that the next frame carries at its level, and then is over", loud, silence, carried_then_over.frame,
         carried_then_over.ahead, true},
        {"a burst that falls into the codec's floor within five blocks", loud, silence, into_the_floor.frame,
         into_the_floor.ahead, true},
        {"a short hit whose sixth octave rises 24 dB more than its others", loud, silence, rising_24_db_more.frame,
         rising_24_db_more.ahead, false},
        {"a short hit whose sixth octave rises 34 dB more, the frames after 30 dB below it", loud, silence,
         rising_34_db_more.frame, rising_34_db_more.ahead, false},
        {"a frame like it whose sixth octave rises 36 dB more", loud, silence, rising_36_db_more.frame,
         rising_36_db_more.ahead, true},
        {"a short hit whose sixth octave rises 26 dB more, its median only 6 dB above the frames after", loud, silence,
         rising_far_above_a_low_median.frame, rising_far_above_a_low_median.ahead, false},
        {"a frame like it whose median stands 6 dB below the frames after", loud, silence,
         its_median_below_the_frames_after.frame, its_median_below_the_frames_after.ahead, true},
        {"a short hit in frames of 256 samples", loud, silence, in_short_frames.frame, in_short_frames.ahead, false},
        {"the same, whose sixth octave rises 24 dB more", loud, silence, rising_24_db_more_in_short_frames.frame,
         rising_24_db_more_in_short_frames.ahead, true},
        {"a short hit that falls by 2 dB a block, whose stream ends 1,280 samples after the loudest", loud, silence,
         fading_fast.frame, end_of_the_stream, true},
        {"a short hit in a frame of 1,152 samples, three blocks of whose fade stand 10 dB below it", loud, silence,
         in_a_frame_of_1152.frame, in_a_frame_of_1152.ahead, false},
        {"a frame of 1,024 samples that fades as that one", loud, silence, in_a_frame_of_1024.frame,
         in_a_frame_of_1024.ahead, true},
        {"a short hit in a frame of 1,152 samples, six blocks of whose fade dip 30 dB below it after the strike", loud,
         silence, dipping_after_the_strike.frame, dipping_after_the_strike.ahead, false},
        {"a frame of 1,024 samples that dips as that one", loud, silence, dipping_in_a_frame_of_1024.frame,
         dipping_in_a_frame_of_1024.ahead, true},
        {"a frame like that hit whose dip reaches past its first 576 samples", loud, silence,
         dipping_past_the_granule.frame, dipping_past_the_granule.ahead, true},
        {"a frame like it that dips for three blocks and stands 8 dB above its fade for the next four", loud, silence,
         dipping_and_rising.frame, dipping_and_rising.ahead, true},
        {"damage that holds its level through each frame of 1,152 samples and steps 16 dB down to the next", loud,
         silence, stepping_in_frames_of_1152.frame, stepping_in_frames_of_1152.ahead, true},
        {"a short hit whose fade falls onto the plateau of a long window's noise", loud, silence,
         under_a_long_window.frame, under_a_long_window.ahead, false},
        {"a frame of 1,024 samples that fades as that one", loud, silence, in_a_shorter_frame.frame,
         in_a_shorter_frame.ahead, true},
        {"a frame like it whose fade stops on a plateau that holds on", loud, silence, onto_a_plateau_that_holds.frame,
         onto_a_plateau_that_holds.ahead, true},
        {"a short hit whose fade steps 16 dB down halfway through the next frame", loud, silence,
         stepping_down_within_a_frame.frame, stepping_down_within_a_frame.ahead, false},
        {"the same, onto a floor that rises again by 3 dB a block through that frame's last four blocks", loud, silence,
         onto_a_floor_that_rises_again.frame, onto_a_floor_that_rises_again.ahead, false},
        {"a frame like it whose floor falls away so", loud, silence, onto_a_floor_that_falls_away.frame,
         onto_a_floor_that_falls_away.ahead, true},
        {"a frame like it whose fade steps down two blocks before the floor rises", loud, silence,
         stepping_late_onto_a_floor_that_rises_again.frame, stepping_late_onto_a_floor_that_rises_again.ahead, true},
        {"a frame like it whose fade steps 16 dB up there", loud, silence, stepping_up_within_a_frame.frame,
         stepping_up_within_a_frame.ahead, true},
        {"a frame like it that falls by 0.2 dB a block and steps 24 dB down there", loud, silence,
         stepping_far_down_within_a_frame.frame, stepping_far_down_within_a_frame.ahead, true},
        {"a frame of 960 samples that steps down as that hit", loud, silence, stepping_down_in_frames_of_960.frame,
         stepping_down_in_frames_of_960.ahead, true},
        {"a frame of 1,152 samples that steps down as that hit", loud, silence, stepping_down_in_frames_of_1152.frame,
         stepping_down_in_frames_of_1152.ahead, true},
        {"a short hit that steps down so, whose sixth octave rises 24 dB more", loud, silence,
         stepping_down_unevenly.frame, stepping_down_unevenly.ahead, false},
        {"a frame like it whose median octave stands below the frames after", loud, silence,
         stepping_down_below_the_frames_after.frame, stepping_down_below_the_frames_after.ahead, true},
        {"a short hit that steps down so, whose sixth octave rises 40 dB more, the frames after 60 dB below it", loud,
         silence, stepping_down_after_fading_within_its_frame.frame, stepping_down_after_fading_within_its_frame.ahead,
         false},
        {"a short hit struck late in a frame of 1,152 samples that fades into silence 30 blocks after the loudest",
         loud, silence, fading_out_for_good.frame, fading_out_for_good.ahead, false},
        {"a frame like it that fades into silence 20 blocks after the loudest", loud, silence,
         fading_out_too_soon.frame, fading_out_too_soon.ahead, true},
        {"a frame like it, every other block of whose fade from the tenth on is silent", loud, silence,
         fading_out_in_gaps.frame, fading_out_in_gaps.ahead, true},
        {"a short hit in a frame of 2,048 samples whose sixth octave rises 40 dB more, the frames after 60 dB below it",
         loud, silence, faded_out_within_its_frame.frame, faded_out_within_its_frame.ahead, false},
        {"a frame like it whose frames after stand 36 dB below it", loud, silence, carried_on_below_it.frame,
         carried_on_below_it.ahead, true},
        {"a frame like it of 256 samples", loud, silence, faded_out_within_a_short_frame.frame,
         faded_out_within_a_short_frame.ahead, true},
        {"a frame like it whose tone stands 3 dB above the next frame, in the octave where that is loudest", loud,
         silence, fading_into_the_next.frame, fading_into_the_next.ahead, false},
        {"a frame like it whose tone stands 3 dB below the next frame there", loud, silence, below_the_next.frame,
         below_the_next.ahead, true},
        {"a frame like it whose sixth octave rises 50 dB more, struck in its eighth block, that is the whole song",
         loud,
         {},
         the_whole_song.frame,
         {},
         true},
        {"damage of 2,048 samples that rises so and holds its level through its frame", loud, silence,
         over_at_once.frame, over_at_once.ahead, true},
        {"a frame whose first two blocks stand 20 dB above a fade", loud, silence, above_a_fade.frame,
         above_a_fade.ahead, true},
        {"a frame whose fade steps 20 dB down in the last two blocks followed", loud, silence,
         stepping_down_at_the_end.frame, stepping_down_at_the_end.ahead, true},
        {"a short hit in a frame of 960 samples whose fast fade bends into the codec's floor past 24 blocks", loud,
         silence, bending_into_a_floor.frame, bending_into_a_floor.ahead, false},
        {"a short hit in a frame of 960 samples whose fast fade meets a floor within 24 blocks, 4 dB off it by turns",
         loud, silence, meeting_a_jittering_floor.frame, meeting_a_jittering_floor.ahead, false},
        {"a frame like it whose floor stands 6 dB off it by turns", loud, silence, meeting_a_floor_far_below.frame,
         meeting_a_floor_far_below.ahead, true},
        {"a frame like it whose fade falls by 1.2 dB a block", loud, silence, meeting_it_after_a_slower_fade.frame,
         meeting_it_after_a_slower_fade.ahead, true},
        {"a frame like it whose fade stands 2 dB off its line by turns", loud, silence,
         meeting_it_after_zigzagging.frame, meeting_it_after_zigzagging.ahead, true},
        {"a frame of 960 samples that holds its level through 24 blocks and falls after them", loud, silence,
         holding_before_it_falls.frame, holding_before_it_falls.ahead, true},
        {"a short hit whose fade falls off a cliff 22 dB deep 7 blocks after the loudest, onto a floor that rises "
         "again",
         loud, silence, falling_off_a_cliff.frame, falling_off_a_cliff.ahead, false},
        {"a frame like it whose fade falls by 0.3 dB a block", loud, silence, falling_slowly_off_a_cliff.frame,
         falling_slowly_off_a_cliff.ahead, true},
        {"a frame like it that falls off it 3 blocks after the loudest", loud, silence,
         falling_off_a_cliff_too_soon.frame, falling_off_a_cliff_too_soon.ahead, true},
        {"a frame like it whose fade stands 2 dB off its line by turns before it", loud, silence,
         zigzagging_off_a_cliff.frame, zigzagging_off_a_cliff.ahead, true},
        {"a frame like it whose fade steps 9 dB down as the next frame begins", loud, silence,
         stepping_down_as_a_frame_begins.frame, stepping_down_as_a_frame_begins.ahead, true},
        {"a frame of 960 samples that falls off it so", loud, silence, falling_off_a_cliff_in_frames_of_960.frame,
         falling_off_a_cliff_in_frames_of_960.ahead, true},
        {"a short hit struck in the last three blocks of its frame whose fade falls off it into silence 22 blocks "
         "after "
         "the loudest",
         loud, silence, falling_off_a_cliff_into_silence.frame, falling_off_a_cliff_into_silence.ahead, false},
        {"a frame like it that falls into silence 18 blocks after the loudest", loud, silence,
         falling_off_a_cliff_into_silence_sooner.frame, falling_off_a_cliff_into_silence_sooner.ahead, true},
        {"a frame of 960 samples that falls so into silence 22 blocks after the loudest", loud, silence,
         falling_off_a_cliff_into_silence_in_frames_of_960.frame,
         falling_off_a_cliff_into_silence_in_frames_of_960.ahead, true},
        {"a frame like it that falls along its line into silence so, off no cliff", loud, silence,
         falling_along_its_line_into_silence.frame, falling_along_its_line_into_silence.ahead, true},
        {"the second frame of that hit of 1,024 samples, peaking 14 dB above its energy", peaking,
         after_its_hit(falling_off_a_cliff_into_silence), second_off_a_cliff_into_silence.frame,
         second_off_a_cliff_into_silence.ahead, false},
        {"the second frame of that hit of 960 samples", peaking,
         after_its_hit(falling_off_a_cliff_into_silence_in_frames_of_960),
         second_off_a_cliff_into_silence_in_frames_of_960.frame, second_off_a_cliff_into_silence_in_frames_of_960.ahead,
         true},
        {"the second frame of a hit of 1,024 samples struck in the last three blocks of its frame, whose fade falls "
         "off a cliff onto a floor that rises again",
         peaking, after_its_hit(struck_late_falling_off_a_cliff),
         second_frame_of(struck_late_falling_off_a_cliff).frame, second_frame_of(struck_late_falling_off_a_cliff).ahead,
         false},
        {"the second frame of such a hit of 960 samples", peaking,
         after_its_hit(struck_late_falling_off_a_cliff_in_frames_of_960),
         second_frame_of(struck_late_falling_off_a_cliff_in_frames_of_960).frame,
         second_frame_of(struck_late_falling_off_a_cliff_in_frames_of_960).ahead, true},
        {"the second frame of such a hit whose fade stands 2 dB off its line by turns before the cliff", peaking,
         after_its_hit(struck_late_zigzagging_off_a_cliff), second_frame_of(struck_late_zigzagging_off_a_cliff).frame,
         second_frame_of(struck_late_zigzagging_off_a_cliff).ahead, true},
        {"the second frame of such a hit whose fade falls off it onto a plateau above the fade's line", peaking,
         after_its_hit(struck_late_falling_off_a_cliff_onto_a_plateau),
         second_frame_of(struck_late_falling_off_a_cliff_onto_a_plateau).frame,
         second_frame_of(struck_late_falling_off_a_cliff_onto_a_plateau).ahead, true},
        {"a frame whose fade falls off it onto a plateau that holds on above the fade's line", loud, silence,
         falling_off_a_cliff_onto_a_plateau.frame, falling_off_a_cliff_onto_a_plateau.ahead, true},
        {"damage that holds its level through each frame of 960 samples and steps 16 dB down to the next", loud,
         silence, stepping_in_frames_of_960.frame, stepping_in_frames_of_960.ahead, true},
        {"a short hit struck in the last block of a frame of 2,048 samples, its loudest blocks in the next", loud,
         silence, struck_as_a_long_frame_ends.frame, struck_as_a_long_frame_ends.ahead, false},
        {"a frame of 1,024 samples struck so", loud, silence, struck_as_a_shorter_frame_ends.frame,
         struck_as_a_shorter_frame_ends.ahead, true},
        {"a frame of 2,048 samples struck so, whose blocks before hold a bed only 12 dB below its last", loud, silence,
         struck_after_a_bed_as_its_frame_ends.frame, struck_after_a_bed_as_its_frame_ends.ahead, true},
        {"a short hit that reaches its loudest block 5 blocks after coming within 9 dB of it", loud, silence,
         striking_over_five_blocks.frame, striking_over_five_blocks.ahead, false},
        {"damage that swells so over 6 blocks", loud, silence, swelling_over_six_blocks.frame,
         swelling_over_six_blocks.ahead, true},
        {"damage that swells so over 8 blocks of a frame of 1,152 samples", loud, silence,
         swelling_over_eight_blocks_of_1152.frame, swelling_over_eight_blocks_of_1152.ahead, true},
        {"a short hit that swells so in a frame of 1,536 samples", loud, silence, swelling_in_a_frame_of_1536.frame,
         swelling_in_a_frame_of_1536.ahead, false},
    };
    ExpectEachVerdict(cases);
}

/// A short hit fades through its second frame so fast that the first samples of that frame stand far above its energy,
/// as a few samples of damage do, and the frame far above the frames after it; but it falls on along the line of the
/// hit's fade.
TEST(DamageRule, TellsAShortHitsSecondFrameFromAFewSamplesOfDamage) {
    const std::vector<FrameContent> silence(3, FrameContent{});
    const ShortHit fading([](int frame, std::size_t block) { return -PlaceInTheFade(frame, block); });
    const ShortHit stepping([](int frame, std::size_t) { return -16.0 * frame; });
    // The frames before the hit's second frame, the latest first, and those after it.
    const auto behind = [&](const ShortHit& hit) {
        std::vector<FrameContent> frames{hit.frame};
        frames.insert(frames.end(), silence.begin(), silence.end());
        return frames;
    };
    const auto ahead = [](const ShortHit& hit) {
        return std::vector<FrameContent>(hit.ahead.begin() + 1, hit.ahead.end());
    };

    // A hit that strikes in its frame's last two blocks, which the window of that frame's spectrum all but leaves out:
    // the frame's energy stands 18 dB below the second frame's, which holds the fade, by `fade_db` a block, and the
    // frames after fall by `frames_after_db` a frame; the second frame's seventh octave stands 20 dB more where
    // `uneven`.
    const auto struck_late = [](double fade_db, double frames_after_db, bool uneven) {
        ShortHit hit(
            [=](int frame, std::size_t block) { return -fade_db * (16.0 * frame + static_cast<double>(block) - 14); },
            0, 16, 14);
        hit.frame.energy = Content(-30).energy;
        for (std::size_t after = 0; after < hit.ahead.size(); ++after)
            hit.ahead[after].energy = Content(-12 - frames_after_db * static_cast<double>(after)).energy;
        if (uneven)
            hit.ahead[0].energy = Content(-12, {{6, 20}}).energy;
        return hit;
    };
    const ShortHit fast_after_a_late_strike = struck_late(2, 32, false);
    // That hit struck as a frame of `frame_blocks` ends, whose frame's energy stands 18 dB below the second frame's,
    // the second frame's seventh octave 20 dB above its others, and the frames after falling by 16 dB a frame.
    const auto struck_as_its_frame_ends = [](std::size_t frame_blocks) {
        ShortHit hit = StruckAsItsFrameEnds(frame_blocks);
        hit.frame.energy = Content(-30).energy;
        for (std::size_t after = 0; after < hit.ahead.size(); ++after)
            hit.ahead[after].energy = Content(-12 - 16 * static_cast<double>(after)).energy;
        hit.ahead[0].energy = Content(-12, {{6, 20}}).energy;
        return hit;
    };
    // A hit in one of WMA's frames of 2,048 samples, or of `frame_blocks`, struck 12 blocks before its end, whose fade,
    // by `fade_db` a block, stands `zigzag_db` above and below its line by turns; its second frame's seventh octave
    // stands 20 dB above its others.
    const auto zigzagging_under_a_long_window = [](double zigzag_db, std::size_t frame_blocks = 32,
                                                   double fade_db = 1.5) {
        ShortHit hit(
            [=](int frame, std::size_t block) {
                const double place = PlaceInTheFade(frame, block, frame_blocks, frame_blocks - 12);
                return -fade_db * place + (static_cast<int>(place) % 2 == 0 ? zigzag_db : -zigzag_db);
            },
            0, frame_blocks, frame_blocks - 12);
        hit.ahead[0].energy = Content(-16, {{6, 20}}).energy;
        return hit;
    };
    const ShortHit far_off_in_frames_of_2048 = zigzagging_under_a_long_window(3.4);
    const ShortHit further_off_in_frames_of_2048 = zigzagging_under_a_long_window(4);
    const ShortHit far_off_in_frames_of_1536 = zigzagging_under_a_long_window(3.4, 24);
    const ShortHit slowly_far_off_in_frames_of_2048 = zigzagging_under_a_long_window(3.4, 32, 0.3);
    const ShortHit after_a_long_frame_ends = struck_as_its_frame_ends(32);
    const ShortHit after_a_shorter_frame_ends = struck_as_its_frame_ends(16);
    // Before the frame that the hit struck in, a bed 8 dB below its second frame, so that the second frame is told by
    // how it goes on with the fade alone.
    const auto behind_over_a_bed = [](const ShortHit& hit) {
        return std::vector<FrameContent>{hit.frame, Content(-20), Content(-20), Content(-20)};
    };
    const ShortHit uneven_after_a_late_strike = struck_late(1, 16, true);
    // The first 128 samples of a hit's second frame in a frame of their own, as Vorbis's short frames are, and the rest
    // of it in the next frame, `rest_db` loud.
    const auto in_a_short_frame = [](ShortHit hit, double rest_db) {
        FrameContent rest = hit.ahead[0];
        std::copy(rest.blocks.begin() + 2, rest.blocks.begin() + 16, rest.blocks.begin());
        rest.block_count = 14;
        rest.energy = Content(rest_db).energy;
        hit.ahead[0].block_count = 2;
        hit.ahead.insert(hit.ahead.begin() + 1, rest);
        return hit;
    };
    const ShortHit fading_in_a_short_frame = in_a_short_frame(fading, -24);
    const ShortHit uneven_in_a_short_frame = in_a_short_frame(uneven_after_a_late_strike, -20);
    // A hit in frames of `blocks` whose second frame's three blocks after its first stand 10 dB below the fade, as
    // MP3's switch to short windows leaves them where the hit strikes late in its frame.
    const auto past_a_window_switch = [](std::size_t blocks) {
        return ShortHit(
            [=](int frame, std::size_t block) {
                const double place = PlaceInTheFade(frame, block, blocks);
                return -place - (frame == 1 && block >= 1 && block <= 3 ? 10 : 0);
            },
            0, blocks);
    };
    const ShortHit in_frames_of_1152 = past_a_window_switch(18);
    const ShortHit in_frames_of_1024 = past_a_window_switch(16);
    // A hit in frames of 1,152 samples that strikes in its frame's last four blocks, six blocks of whose fade, from the
    // third on, dip 30 dB below it, into its second frame.
    const ShortHit dipping_into_its_second_frame(
        [](int frame, std::size_t block) {
            const double place = PlaceInTheFade(frame, block, 18, 14);
            return -place - (place >= 2 && place < 8 ? 30 : 0);
        },
        0, 18, 14);
    const ShortHit stepping_in_frames_of_1152([](int frame, std::size_t) { return -16.0 * frame; }, 0, 18);
    // A hit in frames of `blocks` whose blocks stand 2.5 dB above and below its line by turns.
    const auto zigzagging_in_frames_of = [](std::size_t blocks) {
        return ShortHit(
            [=](int frame, std::size_t block) {
                const double place = PlaceInTheFade(frame, block, blocks);
                return -place + (block % 2 == 0 ? 2.5 : -2.5);
            },
            0, blocks);
    };
    const ShortHit zigzagging_in_frames_of_2048 = zigzagging_in_frames_of(32);
    const ShortHit zigzagging_in_frames_of_1024 = zigzagging_in_frames_of(16);
    const ShortHit stepping_in_frames_of_2048([](int frame, std::size_t) { return -16.0 * frame; }, 0, 32);
    // A hit in frames of `blocks` whose fade steps 16 dB down halfway through its second frame, and rises again by
    // 3 dB a block through that frame's last `rising` blocks.
    const auto stepping_down_in_frames_of = [](std::size_t blocks, std::size_t rising = 0) {
        return ShortHit(
            [=](int frame, std::size_t block) {
                const double place = PlaceInTheFade(frame, block, blocks);
                const double rise =
                    frame == 1 && block + rising >= blocks ? 3.0 * static_cast<double>(block + rising + 1 - blocks) : 0;
                return -place - (place >= static_cast<double>(blocks) + 4 ? 16 : 0) + rise;
            },
            0, blocks);
    };
    // A hit in frames of `blocks` that strikes in its frame's last block and fades by 1.5 dB a block, 2.5 dB above and
    // below its line by turns where `zigzagging`, holds 4.5 dB above that line through its 25th to 28th blocks and then
    // falls 8 dB a block further down, as AAC's quantization may leave a fast fade past its first 24 blocks.
    const auto wavering_in_frames_of = [](std::size_t blocks, bool zigzagging) {
        return ShortHit(
            [=](int frame, std::size_t block) {
                const double place = PlaceInTheFade(frame, block, blocks, blocks - 1);
                const double turn = zigzagging ? (block % 2 == 0 ? 2.5 : -2.5) : 0;
                const double past = place < 24 ? 0 : place < 28 ? 4.5 : -8 * (place - 27);
                return -1.5 * place + past + turn;
            },
            0, blocks, blocks - 1);
    };
    const ShortHit wavering_in_frames_of_1024 = wavering_in_frames_of(16, false);
    const ShortHit zigzagging_as_it_wavers_in_frames_of_1024 = wavering_in_frames_of(16, true);
    // A hit in frames of 960 samples that strikes in its frame's 12th block and fades by 1.5 dB a block, 1.8 dB above
    // and below its line by turns where `zigzagging`, onto the codec's floor, which holds from its 25th block on, as
    // Opus leaves a fast fade.
    const auto onto_a_floor_in_frames_of_960 = [](bool zigzagging) {
        return ShortHit(
            [=](int frame, std::size_t block) {
                const double place = PlaceInTheFade(frame, block, 15, 11);
                const double turn = zigzagging ? (block % 2 == 0 ? 1.8 : -1.8) : 0;
                return -1.5 * std::min(place, 23.0) + turn;
            },
            0, 15, 11);
    };
    const ShortHit onto_a_floor_in_frames_of_960_samples = onto_a_floor_in_frames_of_960(false);
    // A hit in frames of 960 samples that strikes in its frame's 12th block and fades by 1.9 dB a block onto a floor 17
    // blocks after the loudest, which falls by 0.5 dB a block and stands `jitter_db` below and above that by turns.
    const auto meeting_a_floor_in_frames_of_960 = [](double jitter_db) {
        return ShortHit(
            [=](int frame, std::size_t block) {
                const double place = PlaceInTheFade(frame, block, 15, 11);
                const double turn = static_cast<int>(place) % 2 == 0 ? 1 : -1;
                return place < 17 ? -1.9 * place : -1.9 * 17 - 0.5 * (place - 17) + jitter_db * turn;
            },
            0, 15, 11);
    };
    const ShortHit meeting_a_floor_past_its_frame = meeting_a_floor_in_frames_of_960(4);
    const ShortHit meeting_a_floor_far_off_past_its_frame = meeting_a_floor_in_frames_of_960(6);
    const ShortHit zigzagging_onto_a_floor = onto_a_floor_in_frames_of_960(true);
    const ShortHit stepping_down_in_frames_of_1024 = stepping_down_in_frames_of(16);
    const ShortHit stepping_down_in_frames_of_1152 = stepping_down_in_frames_of(18);
    const ShortHit stepping_down_and_up_again = stepping_down_in_frames_of(16, 4);
    // A hit in one of Vorbis's shortest frames, of 128 samples unless `hit_blocks` says otherwise, whose loudness at
    // each place from its first block on `loudness(place)` gives, in dB, through its second frame, of 576 samples, and
    // the frames of 1,024 after.
    const auto after_the_shortest = [&](const auto& loudness, std::size_t hit_blocks) {
        double place = 0;
        const auto fading_through = [&](std::size_t blocks, double energy_db) {
            std::vector<double> blocks_db;
            for (std::size_t block = 0; block < blocks; ++block, ++place)
                blocks_db.push_back(loudness(place));
            return Timed(Content(energy_db), blocks_db);
        };
        ShortHit hit = fading;
        hit.frame = fading_through(hit_blocks, 0);
        for (std::size_t after = 0; after < hit.ahead.size(); ++after)
            hit.ahead[after] = fading_through(after == 0 ? 9 : 16, -16.0 * static_cast<double>(after + 1));
        return hit;
    };
    // Such a hit that fades by `fade_db` a block and steps 12 dB down halfway through the first frame of 1,024 samples,
    // as their long window may leave it.
    const auto stepping_after_the_shortest = [&](double fade_db, std::size_t hit_blocks = 2) {
        const double step_at = static_cast<double>(hit_blocks) + 17;
        return after_the_shortest([=](double place) { return -fade_db * place - (place >= step_at ? 12 : 0); },
                                  hit_blocks);
    };
    // Or that fades by 1.5 dB a block, 2.5 dB above and below its line by turns where `zigzagging`, and bends 8 dB a
    // block further down from its 25th block on, as the long window of that frame ends.
    const auto bending_after_the_shortest = [&](std::size_t hit_blocks, bool zigzagging) {
        return after_the_shortest(
            [=](double place) {
                const double turn = zigzagging ? (static_cast<int>(place) % 2 == 0 ? 2.5 : -2.5) : 0;
                return -1.5 * place - (place >= 24 ? 8 * (place - 23) : 0) + turn;
            },
            hit_blocks);
    };
    const ShortHit bending_after_the_shortest_frame = bending_after_the_shortest(2, false);
    const ShortHit bending_after_a_frame_of_256 = bending_after_the_shortest(4, false);
    const ShortHit zigzagging_as_it_bends = bending_after_the_shortest(2, true);
    // Its second frame's first 128 samples in a frame of their own, the rest in the next.
    ShortHit bending_in_a_short_frame = bending_after_the_shortest_frame;
    FrameContent rest = bending_in_a_short_frame.ahead[0];
    std::copy(rest.blocks.begin() + 2, rest.blocks.begin() + 9, rest.blocks.begin());
    rest.block_count = 7;
    bending_in_a_short_frame.ahead[0].block_count = 2;
    bending_in_a_short_frame.ahead.insert(bending_in_a_short_frame.ahead.begin() + 1, rest);
    const ShortHit stepping_after_the_shortest_frame = stepping_after_the_shortest(1.5);
    const ShortHit stepping_slowly_after_the_shortest_frame = stepping_after_the_shortest(0.2);
    const ShortHit stepping_after_a_frame_of_256 = stepping_after_the_shortest(1.5, 4);
    ShortHit holding_after_a_late_strike = fast_after_a_late_strike;
    FrameContent& holding = holding_after_a_late_strike.ahead[0];
    holding = Timed(FrameContent{.energy = holding.energy}, Held(16, -12));

    // The blocks of the hit's second frame stand 12 to 27 dB below the hit's loudest, 17 dB on the whole.
    const ContentCase cases[] = {
        {"the second frame of a short hit that falls by 1 dB a block, which peaks 15 dB above its energy",
         Level(-2, -17), behind(fading), fading.ahead[0], ahead(fading), false},
        {"the same, a few samples of which peak 14 dB above the hit's loudest block", Level(14, -17), behind(fading),
         fading.ahead[0], ahead(fading), true},
        {"a frame that holds its level 16 dB below the one before, and a few samples 15 dB above it", Level(-1, -16),
         behind(stepping), stepping.ahead[0], ahead(stepping), true},
        {"the second frame of a hit struck late in its frame, which falls by 2 dB a block, 32 dB above the next",
         Level(0, -14), behind(fast_after_a_late_strike), fast_after_a_late_strike.ahead[0],
         ahead(fast_after_a_late_strike), false},
        {"the second frame of such a hit that falls by 1 dB a block, its seventh octave 20 dB above its others",
         Level(0, -14), behind(uneven_after_a_late_strike), uneven_after_a_late_strike.ahead[0],
         ahead(uneven_after_a_late_strike), false},
        {"the first 128 samples of the second frame that falls by 1 dB a block, in a frame of their own",
         Level(-2, -17), behind(fading_in_a_short_frame), fading_in_a_short_frame.ahead[0],
         ahead(fading_in_a_short_frame), false},
        {"the first 128 samples of that uneven frame, in a frame of their own", Level(0, -14),
         behind(uneven_in_a_short_frame), uneven_in_a_short_frame.ahead[0], ahead(uneven_in_a_short_frame), true},
        {"the second frame of a hit in a frame of 2,048 samples whose fade stands 3.4 dB off its line by turns",
         Level(0, -16), behind(far_off_in_frames_of_2048), far_off_in_frames_of_2048.ahead[0],
         ahead(far_off_in_frames_of_2048), false},
        {"a frame like it 4 dB off", Level(0, -16), behind(further_off_in_frames_of_2048),
         further_off_in_frames_of_2048.ahead[0], ahead(further_off_in_frames_of_2048), true},
        {"a frame like it after a frame of 1,536 samples", Level(0, -16), behind(far_off_in_frames_of_1536),
         far_off_in_frames_of_1536.ahead[0], ahead(far_off_in_frames_of_1536), true},
        {"a frame like it whose fade falls by 0.3 dB a block", Level(0, -16), behind(slowly_far_off_in_frames_of_2048),
         slowly_far_off_in_frames_of_2048.ahead[0], ahead(slowly_far_off_in_frames_of_2048), true},
        {"the second frame of a hit struck in the last block of a frame of 2,048 samples, its loudest 18 dB above it",
         Level(3, -12), behind_over_a_bed(after_a_long_frame_ends), after_a_long_frame_ends.ahead[0],
         ahead(after_a_long_frame_ends), false},
        {"a frame like it, a few samples of which peak 14 dB above its loudest block", Level(14, -12),
         behind_over_a_bed(after_a_long_frame_ends), after_a_long_frame_ends.ahead[0], ahead(after_a_long_frame_ends),
         true},
        {"a frame like it after a frame of 1,024 samples struck so", Level(3, -12),
         behind_over_a_bed(after_a_shorter_frame_ends), after_a_shorter_frame_ends.ahead[0],
         ahead(after_a_shorter_frame_ends), true},
        {"a frame like that fast one, a few samples of which peak 14 dB above the hit's loudest block", Level(14, -14),
         behind(fast_after_a_late_strike), fast_after_a_late_strike.ahead[0], ahead(fast_after_a_late_strike), true},
        {"a frame like it that holds its level, 32 dB above the next", Level(0, -14),
         behind(holding_after_a_late_strike), holding_after_a_late_strike.ahead[0], ahead(holding_after_a_late_strike),
         true},
        {"the second frame of a hit in frames of 1,152 samples, three of whose blocks stand 10 dB below the fade",
         Level(-2, -17), behind(in_frames_of_1152), in_frames_of_1152.ahead[0], ahead(in_frames_of_1152), false},
        {"the same in frames of 1,024 samples", Level(-2, -17), behind(in_frames_of_1024), in_frames_of_1024.ahead[0],
         ahead(in_frames_of_1024), true},
        {"the second frame of a hit in frames of 1,152 samples struck late in its frame, into which its fade dips 30 "
         "dB",
         Level(-2, -17), behind(dipping_into_its_second_frame), dipping_into_its_second_frame.ahead[0],
         ahead(dipping_into_its_second_frame), false},
        {"a frame of 1,152 samples that holds its level 16 dB below the one before, and a few samples 15 dB above it",
         Level(-1, -16), behind(stepping_in_frames_of_1152), stepping_in_frames_of_1152.ahead[0],
         ahead(stepping_in_frames_of_1152), true},
        {"the second frame of a hit under a long window of 2,048 samples, its blocks 2.5 dB off the line by turns",
         Level(-2, -17), behind(zigzagging_in_frames_of_2048), zigzagging_in_frames_of_2048.ahead[0],
         ahead(zigzagging_in_frames_of_2048), false},
        {"the same in frames of 1,024 samples", Level(-2, -17), behind(zigzagging_in_frames_of_1024),
         zigzagging_in_frames_of_1024.ahead[0], ahead(zigzagging_in_frames_of_1024), true},
        {"a frame of 2,048 samples that holds its level 16 dB below the one before, and a few samples 15 dB above it",
         Level(-1, -16), behind(stepping_in_frames_of_2048), stepping_in_frames_of_2048.ahead[0],
         ahead(stepping_in_frames_of_2048), true},
        {"the second frame of a hit in frames of 1,024 samples whose fade steps 16 dB down halfway through it",
         Level(-2, -17), behind(stepping_down_in_frames_of_1024), stepping_down_in_frames_of_1024.ahead[0],
         ahead(stepping_down_in_frames_of_1024), false},
        {"the same in frames of 1,152 samples", Level(-2, -17), behind(stepping_down_in_frames_of_1152),
         stepping_down_in_frames_of_1152.ahead[0], ahead(stepping_down_in_frames_of_1152), true},
        {"a frame like that second one, whose last four blocks rise again by 3 dB a block", Level(-2, -17),
         behind(stepping_down_and_up_again), stepping_down_and_up_again.ahead[0], ahead(stepping_down_and_up_again),
         true},
        {"the second frame of a hit struck in the last block of a frame of 1,024 samples, whose fade holds above its "
         "line and then falls away past its first 24 blocks",
         Level(-2, -17), behind(wavering_in_frames_of_1024), wavering_in_frames_of_1024.ahead[0],
         ahead(wavering_in_frames_of_1024), false},
        {"the same, 2.5 dB off its line by turns", Level(-2, -17), behind(zigzagging_as_it_wavers_in_frames_of_1024),
         zigzagging_as_it_wavers_in_frames_of_1024.ahead[0], ahead(zigzagging_as_it_wavers_in_frames_of_1024), true},
        {"the second frame of a hit struck late in a frame of 960 samples, whose fade holds on the codec's floor past "
         "its first 24 blocks",
         Level(-2, -17), behind(onto_a_floor_in_frames_of_960_samples), onto_a_floor_in_frames_of_960_samples.ahead[0],
         ahead(onto_a_floor_in_frames_of_960_samples), false},
        {"the same, 1.8 dB off its line by turns", Level(-2, -17), behind(zigzagging_onto_a_floor),
         zigzagging_onto_a_floor.ahead[0], ahead(zigzagging_onto_a_floor), true},
        {"the second frame of such a hit whose fast fade meets a floor within 24 blocks, 4 dB off it by turns",
         Level(-2, -17), behind(meeting_a_floor_past_its_frame), meeting_a_floor_past_its_frame.ahead[0],
         ahead(meeting_a_floor_past_its_frame), false},
        {"the same, 6 dB off it by turns", Level(-2, -17), behind(meeting_a_floor_far_off_past_its_frame),
         meeting_a_floor_far_off_past_its_frame.ahead[0], ahead(meeting_a_floor_far_off_past_its_frame), true},
        {"the second frame of a hit in one of the shortest frames, whose fade steps 12 dB down in the frame after",
         Level(-2, -17), behind(stepping_after_the_shortest_frame), stepping_after_the_shortest_frame.ahead[0],
         ahead(stepping_after_the_shortest_frame), false},
        {"the same where it falls by 0.2 dB a block", Level(-2, -17), behind(stepping_slowly_after_the_shortest_frame),
         stepping_slowly_after_the_shortest_frame.ahead[0], ahead(stepping_slowly_after_the_shortest_frame), true},
        {"the same after a frame of 256 samples", Level(-2, -17), behind(stepping_after_a_frame_of_256),
         stepping_after_a_frame_of_256.ahead[0], ahead(stepping_after_a_frame_of_256), true},
        {"the second frame of a hit in one of the shortest frames, whose fade bends down as the frame after it ends",
         Level(-2, -17), behind(bending_after_the_shortest_frame), bending_after_the_shortest_frame.ahead[0],
         ahead(bending_after_the_shortest_frame), false},
        {"the same after a frame of 256 samples", Level(-2, -17), behind(bending_after_a_frame_of_256),
         bending_after_a_frame_of_256.ahead[0], ahead(bending_after_a_frame_of_256), true},
        {"the same after one of the shortest frames, 2.5 dB off its line by turns", Level(-2, -17),
         behind(zigzagging_as_it_bends), zigzagging_as_it_bends.ahead[0], ahead(zigzagging_as_it_bends), true},
        {"the first 128 samples of that bending second frame, in a frame of their own", Level(-2, -17),
         behind(bending_in_a_short_frame), bending_in_a_short_frame.ahead[0], ahead(bending_in_a_short_frame), true},
    };
    ExpectEachVerdict(cases);
}

/// A codec's long window (WMA) spreads a short hit's first samples back over the frame before it, which rises towards
/// the hit, within 20 dB of the hit's frame's energy: the hit is an attack after the silence before that frame.
TEST(DamageRule, TellsAShortHitWhoseFrameBeforeHoldsItsLeadInFromDamage) {
    // Few samples hold the hit's loudest blocks, so that its peak stands 16 dB above the frame's energy.
    const FrameLevel peaking = Level(12, -4);
    const FrameContent silence;
    const ShortHit fading([](int frame, std::size_t block) { return -PlaceInTheFade(frame, block); });
    const ShortHit stepping([](int frame, std::size_t) { return -16.0 * frame; });
    // Its energy stands 12 dB below the hit's frame's; its blocks rise by 2.5 dB a block, to `top_db`.
    const auto lead_in = [](double top_db) {
        std::vector<double> blocks;
        for (std::size_t block = 0; block < 16; ++block)
            blocks.push_back(top_db - 2.5 * static_cast<double>(15 - block));
        return Timed(Content(-12), blocks);
    };
    const std::vector<FrameContent> after_silence = {lead_in(-22), silence, silence, silence};
    const std::vector<FrameContent> closer = {Timed(Content(-12), Held(16, -9)), silence, silence, silence};
    const std::vector<FrameContent> after_the_song = {lead_in(-22), Content(-12), Content(-12), Content(-12)};
    const std::vector<FrameContent> after_a_bed = {lead_in(-22), Content(-60), Content(-60), Content(-60)};
    const std::vector<FrameContent> after_a_louder_bed = {lead_in(-22), Content(-30), Content(-30), Content(-30)};
    ShortHit falling_back = fading;
    falling_back.ahead[0].energy = Content(-60).energy;
    const ShortHit onto_a_falling_plateau = UnderALongWindow(1.5, -17, 0.5);
    const ShortHit onto_a_later_plateau = UnderALongWindow(2, -22, 0.5);
    const ShortHit onto_a_plateau_that_holds = UnderALongWindow(2, -22, 0.2);
    const ShortHit in_a_shorter_frame = UnderALongWindow(1.5, -17, 0.5, 16);

    const ContentCase cases[] = {
        {"a short hit whose frame before holds its lead-in, 30 dB below the hit's loudest block", peaking,
         after_silence, fading.frame, fading.ahead, false},
        {"damage that holds its level after such a lead-in and steps 16 dB down to the next frame", peaking,
         after_silence, stepping.frame, stepping.ahead, true},
        {"a frame like that short hit whose frame before holds 9 dB below its loudest block throughout", peaking,
         closer, fading.frame, fading.ahead, true},
        {"a frame like that short hit whose lead-in follows the song, not silence", peaking, after_the_song,
         fading.frame, fading.ahead, true},
        {"the same hit after a quiet bed", peaking, after_a_bed, fading.frame, fading.ahead, false},
        {"a frame like it whose next frame falls back to the bed", peaking, after_a_bed, falling_back.frame,
         falling_back.ahead, true},
        {"a frame like it whose second frame after falls into a bed 30 dB below it", peaking, after_a_louder_bed,
         fading.frame, fading.ahead, true},
        {"a hit whose fade falls onto the plateau of a long window's noise", peaking, after_silence,
         onto_a_falling_plateau.frame, onto_a_falling_plateau.ahead, false},
        {"a hit whose fade falls further, onto a lower plateau", peaking, after_silence, onto_a_later_plateau.frame,
         onto_a_later_plateau.ahead, false},
        {"a frame like it whose fade stops on a plateau that holds on", peaking, after_silence,
         onto_a_plateau_that_holds.frame, onto_a_plateau_that_holds.ahead, true},
        {"a frame of 1,024 samples that fades as the first of them", peaking, after_silence, in_a_shorter_frame.frame,
         in_a_shorter_frame.ahead, true},
    };
    ExpectEachVerdict(cases);
}

/// A short hit after silence in one of the shortest frames, of 128 samples, as Vorbis switches to around a strike, and
/// the frames after it, of 576 samples and then of 1,024, as its long windows after them give. `loudness(place)` gives
/// the loudness of each block in dB, from the hit's loudest, its frame's second block, on. Its tone, of 820 Hz, so
/// short a frame spreads over the octaves around it; the frames after, longer, hold it in its own, and see it spread
/// so as a frame of 128 samples would. The frames after stand 12 dB below it and fall by 16 dB a frame. The first of
/// them holds `first_after` blocks.
struct InTheShortestFrames {
    static constexpr std::array<double, FrameContent::kOctaves> kSpread{3e-4, 1.8e-2, 0.72, 0.26,
                                                                        4e-5, 2e-6,   1e-7, 3e-8};
    static constexpr std::array<double, FrameContent::kOctaves> kHeld{4e-8, 6e-8, 1, 2e-4, 1e-9, 1e-10, 1e-11, 1e-12};

    FrameContent frame;
    std::vector<FrameContent> ahead;

    static std::array<double, FrameContent::kOctaves> Scaled(const std::array<double, FrameContent::kOctaves>& octaves,
                                                             double db) {
        auto energy = octaves;
        for (double& octave : energy)
            octave *= std::pow(10, db / 10);
        return energy;
    }

    template <class Loudness> explicit InTheShortestFrames(Loudness loudness, std::size_t first_after = 9) {
        frame = Timed(FrameContent{}, {-90, loudness(0.0)});
        frame.energy = frame.short_window_energy = kSpread;
        double place = 1;
        for (int after = 0; after < 8; ++after) {
            std::vector<double> blocks;
            for (std::size_t block = 0; block < (after == 0 ? first_after : 16U); ++block)
                blocks.push_back(loudness(place++));
            FrameContent next = Timed(FrameContent{}, blocks);
            next.energy = Scaled(kHeld, -12.0 - 16.0 * after);
            next.short_window_energy = Scaled(kSpread, -12.0 - 16.0 * after);
            ahead.push_back(next);
        }
    }
};

/// The shortest frames see a short hit's tone spread over the octaves around it, and the codec's long window after
/// them bends its fade down as that window ends; damage that rises in other octaves, or whose blocks stand farther off
/// a line, does not fade so.
TEST(DamageRule, TellsAShortHitInTheShortestFramesFromDamage) {
    const FrameLevel loud = Level(12, 3);
    const std::vector<FrameContent> silence(4, FrameContent{});
    const InTheShortestFrames fading([](double place) { return -1.2 * place; });
    // A fade, by `fade_db` a block, that steps 12 dB down halfway through the first frame of 1,024 samples after, as
    // the long window may leave it.
    const auto stepping_down = [](double fade_db) {
        return InTheShortestFrames([=](double place) { return -fade_db * place - (place >= 18 ? 12 : 0); });
    };
    const InTheShortestFrames stepping_down_its_fade = stepping_down(1.5);
    const InTheShortestFrames stepping_down_slowly = stepping_down(0.2);
    // A fade that falls by `fade_db` a block through its first 10 blocks, 2.5 dB above and below its line by turns
    // where `zigzagging`, is held to `held_db` a block through the next 12, 2 dB above and below that by turns, as
    // the longer windows after may hold it, but for four blocks `dip_db` below, and then bends down by 4 dB a block as
    // they end.
    const auto held_above_its_line = [](double fade_db, double held_db, bool zigzagging, double dip_db = 0,
                                        std::size_t first_after = 9) {
        return InTheShortestFrames(
            [=](double place) {
                const double turn = static_cast<int>(place) % 2 == 0 ? 1 : -1;
                if (place < 10)
                    return -fade_db * place + (zigzagging ? 2.5 * turn : 0);
                const double dip = place >= 14 && place < 18 ? dip_db : 0;
                return -10 * fade_db - held_db * (std::min(place, 22.0) - 10) - 4 * std::max(0.0, place - 22) +
                       2 * turn - dip;
            },
            first_after);
    };
    const InTheShortestFrames held_by_the_windows_after = held_above_its_line(2, 0.7, false);
    const InTheShortestFrames held_after_zigzagging = held_above_its_line(2, 0.7, true);
    const InTheShortestFrames rising_after_a_slow_fade = held_above_its_line(0.5, -0.5, false);
    const InTheShortestFrames dipping_below_its_line = held_above_its_line(2, 0.7, false, 10);
    const InTheShortestFrames dipping_far_below_its_line = held_above_its_line(2, 0.7, false, 18);
    // That held fade after a hit struck in the last block of its frame, whose second frame is as short, 2 dB above it
    // and 14 dB above its energy at its peak; and after one whose frame ends only 13 dB above where it begins.
    InTheShortestFrames held_through_a_short_second = held_above_its_line(2, 0.7, false, 0, 2);
    held_through_a_short_second.ahead.front().energy = held_through_a_short_second.ahead.front().short_window_energy =
        InTheShortestFrames::Scaled(InTheShortestFrames::kSpread, 2);
    const FrameLevel going_on_far_above_its_energy = Level(12, -2);
    const std::vector<FrameContent> short_second_ahead(held_through_a_short_second.ahead.begin() + 1,
                                                       held_through_a_short_second.ahead.end());
    const std::vector<FrameContent> short_second_behind{held_through_a_short_second.frame, FrameContent{},
                                                        FrameContent{}, FrameContent{}};
    std::vector<FrameContent> short_second_after_a_low_step = short_second_behind;
    short_second_after_a_low_step.front().blocks[0] = static_cast<float>(std::pow(10, -1.3));
    InTheShortestFrames loud_in_its_seventh_octave = fading;
    loud_in_its_seventh_octave.frame.energy[6] = 0.3;
    loud_in_its_seventh_octave.frame.short_window_energy = loud_in_its_seventh_octave.frame.energy;
    // Frames after that hold the song, whose fourth octave a frame so short sees 25 dB louder, spread from the third;
    // and a frame that stands `median_db` above the second loudest of them as it sees them, 8 dB more in its fourth
    // octave, so that it stands 33 dB more above them there as they hold it.
    const auto standing = [&](double median_db) {
        InTheShortestFrames hit = fading;
        for (std::size_t after = 0; after < hit.ahead.size(); ++after) {
            const double db = -12.0 - 16.0 * static_cast<double>(after);
            hit.ahead[after].energy = Content(db, {{3, -25}}).energy;
            hit.ahead[after].short_window_energy = Content(db).energy;
        }
        hit.frame.energy = hit.frame.short_window_energy = Content(-28 + median_db, {{3, 8}}).energy;
        return hit;
    };
    const InTheShortestFrames above_the_frames_after = standing(4);
    const InTheShortestFrames below_the_frames_after = standing(-8);
    // The hit struck in the last samples of a frame before it, as short, which its window all but leaves out: the frame
    // before, `below_db` below it, its first blocks at `first_db` and its last at `last_db`, and the silence before
    // that, the latest first.
    const auto struck_late = [&](double below_db, std::size_t blocks = 2, const FrameContent* below = nullptr,
                                 double first_db = -90, double last_db = -2) {
        const FrameContent& hit = below != nullptr ? *below : fading.frame;
        std::vector<double> loudness(blocks - 1, first_db);
        loudness.push_back(last_db);
        FrameContent first = Timed(FrameContent{}, loudness);
        const double hit_db = 10 * std::log10(std::accumulate(hit.energy.begin(), hit.energy.end(), 0.0));
        first.energy = first.short_window_energy =
            InTheShortestFrames::Scaled(InTheShortestFrames::kSpread, hit_db - below_db);
        return std::vector<FrameContent>{first, FrameContent{}, FrameContent{}, FrameContent{}};
    };
    // A hit in such a frame that falls by 1.8 dB a block, 1.5 dB above and below its line by turns, and one whose
    // frames after hold its level.
    const InTheShortestFrames zigzagging(
        [](double place) { return -1.8 * place + (static_cast<int>(place) % 2 == 0 ? 1.5 : -1.5); });
    const InTheShortestFrames holding([](double) { return -3.0; });
    // A frame of 256 samples before the first of them, 2 dB below it, in whose second block a hit strikes.
    std::vector<FrameContent> struck_in_a_frame_of_256 = struck_late(2, 4, &zigzagging.frame);
    struck_in_a_frame_of_256.front().block_count = 0;
    struck_in_a_frame_of_256.front() = Timed(struck_in_a_frame_of_256.front(), {-90, -5, -5, -5});
    // That hit in a frame of 256 samples.
    InTheShortestFrames struck_in_a_longer_frame = fading;
    struck_in_a_longer_frame.frame = Timed(FrameContent{}, {0, -1.2, -2.4, -3.6});
    struck_in_a_longer_frame.frame.energy = struck_in_a_longer_frame.frame.short_window_energy = fading.frame.energy;
    const FrameLevel going_on = Level(6, 3);
    // Its frame of 256 samples, the hit in its last two blocks.
    InTheShortestFrames in_a_longer_frame = fading;
    in_a_longer_frame.frame = Timed(FrameContent{}, {-90, -90, -90, 0});
    in_a_longer_frame.frame.energy = in_a_longer_frame.frame.short_window_energy = fading.frame.energy;

    const ContentCase cases[] = {
        {"a short hit in a frame of 128 samples, its tone spread over the octaves around", loud, silence, fading.frame,
         fading.ahead, false},
        {"damage in such a frame whose seventh octave holds a quarter of its energy", loud, silence,
         loud_in_its_seventh_octave.frame, loud_in_its_seventh_octave.ahead, true},
        {"a short hit in such a frame whose fade steps 12 dB down in a frame after it", loud, silence,
         stepping_down_its_fade.frame, stepping_down_its_fade.ahead, false},
        {"a frame like it whose fade falls by 0.2 dB a block", loud, silence, stepping_down_slowly.frame,
         stepping_down_slowly.ahead, true},
        {"a short hit in such a frame whose fast fade the longer windows after hold above its line", loud, silence,
         held_by_the_windows_after.frame, held_by_the_windows_after.ahead, false},
        {"a frame like it whose first blocks fall by only 0.5 dB a block, and those after rise again", loud, silence,
         rising_after_a_slow_fade.frame, rising_after_a_slow_fade.ahead, true},
        {"a frame like it whose first blocks stand 2.5 dB off their line by turns", loud, silence,
         held_after_zigzagging.frame, held_after_zigzagging.ahead, true},
        {"a frame like it four of whose blocks after those dip 10 dB, below their line, as those windows change", loud,
         silence, dipping_below_its_line.frame, dipping_below_its_line.ahead, false},
        {"a frame like it four of whose blocks after those dip 18 dB", loud, silence, dipping_far_below_its_line.frame,
         dipping_far_below_its_line.ahead, true},
        {"the second frame of such a hit, as short, where the hit struck in the last block of its own",
         going_on_far_above_its_energy, short_second_behind, held_through_a_short_second.ahead.front(),
         short_second_ahead, false},
        {"a frame like it after one that ends only 13 dB above where it begins", going_on_far_above_its_energy,
         short_second_after_a_low_step, held_through_a_short_second.ahead.front(), short_second_ahead, true},
        {"a frame of 256 samples that holds what that hit does", loud, silence, in_a_longer_frame.frame,
         in_a_longer_frame.ahead, true},
        {"a short hit in such a frame that stands 4 dB above the frames after in its median octave", loud, silence,
         above_the_frames_after.frame, above_the_frames_after.ahead, false},
        {"damage in such a frame that stands 8 dB below them", loud, silence, below_the_frames_after.frame,
         below_the_frames_after.ahead, true},
        {"such a hit struck in the last samples of the frame before it, as short, 12 dB below it", going_on,
         struck_late(12), fading.frame, fading.ahead, false},
        {"a frame like it that stands only 4 dB above the frame before, which ends 88 dB above where it begins",
         going_on, struck_late(4), fading.frame, fading.ahead, false},
        {"a frame like it after one that ends only 16 dB above where it begins", going_on,
         struck_late(4, 2, nullptr, -18), fading.frame, fading.ahead, true},
        {"a frame like it that stands 12 dB above such a frame before", going_on, struck_late(12, 2, nullptr, -18),
         fading.frame, fading.ahead, false},
        {"such a hit whose loudest blocks the frame after the one that it struck in holds, 6.5 dB above that frame's "
         "last",
         going_on, struck_late(12, 2, &zigzagging.frame, -90, -5), zigzagging.frame, zigzagging.ahead, false},
        {"a frame like it after one that ends only 13 dB above where it begins", going_on,
         struck_late(12, 2, &zigzagging.frame, -18, -5), zigzagging.frame, zigzagging.ahead, true},
        {"a frame like it 30 dB below the last block of the frame before", going_on,
         struck_late(12, 2, &zigzagging.frame, -90, 31.5), zigzagging.frame, zigzagging.ahead, true},
        {"a frame like it whose frames after hold its level", going_on, struck_late(12, 2, &holding.frame, -90, -5),
         holding.frame, holding.ahead, true},
        {"a frame like it after a frame of 256 samples in whose second block a hit strikes, its peak 16 dB above its "
         "energy",
         Level(6, -10), struck_in_a_frame_of_256, zigzagging.frame, zigzagging.ahead, true},
        {"a frame like it whose seventh octave holds a quarter of its energy", going_on, struck_late(12),
         loud_in_its_seventh_octave.frame, loud_in_its_seventh_octave.ahead, true},
        {"a frame like that hit after a frame of 256 samples", going_on, struck_late(12, 4), fading.frame, fading.ahead,
         true},
        {"a frame like it of 256 samples", going_on, struck_late(12), struck_in_a_longer_frame.frame,
         struck_in_a_longer_frame.ahead, true},
        {"a frame like it that stands 8 dB below the frames after", going_on,
         struck_late(12, 2, &below_the_frames_after.frame), below_the_frames_after.frame, below_the_frames_after.ahead,
         true},
    };
    ExpectEachVerdict(cases);
}

/// A frame of `channels` planar float channels, each holding the same hit: silence, then a tone of 1 kHz from the
/// second block on that falls by 1 dB a block.
media::FramePtr HitInChannels(int channels) {
    media::FramePtr frame = media::NewFrame();
    frame->format = AV_SAMPLE_FMT_FLTP;
    frame->sample_rate = kRate;
    frame->nb_samples = static_cast<int>(kFrameSamples);
    av_channel_layout_default(&frame->ch_layout, channels);
    media::Check(av_frame_get_buffer(frame.get(), 0));
    for (int channel = 0; channel < channels; ++channel) {
        auto* samples = reinterpret_cast<float*>(frame->extended_data[channel]);
        for (int i = 0; i < frame->nb_samples; ++i) {
            const int block = i / FrameContent::kBlockSamples;
            const double gain = block == 0 ? 0 : std::pow(10, -(block - 1) / 20.0);
            samples[i] = static_cast<float>(0.5 * gain * std::sin(2 * std::numbers::pi * 1000 * i / kRate));
        }
    }
    return frame;
}

/// A block's loudness is that of a sample of a channel, as a frame's level is: the same sound in more channels is no
/// louder.
TEST(ContentMeter, MeasuresTheSameSoundInAnyNumberOfChannelsAlike) {
    media::ContentMeter meter;
    const FrameContent mono = meter.Measure(*HitInChannels(1));
    ASSERT_EQ(mono.block_count, static_cast<std::size_t>(kFrameSamples / FrameContent::kBlockSamples));
    EXPECT_EQ(mono.blocks[0], 0);
    EXPECT_NEAR(10 * std::log10(mono.blocks[1]), 10 * std::log10(0.125), 0.1); // A sine of 0.5: half its peak squared.
    for (const int channels : {2, 6}) {
        const FrameContent many = meter.Measure(*HitInChannels(channels));
        ASSERT_EQ(many.block_count, mono.block_count) << channels << " channels";
        for (std::size_t block = 1; block < mono.block_count; ++block)
            EXPECT_NEAR(10 * std::log10(many.blocks[block] / mono.blocks[block]), 0, 0.01)
                << channels << " channels, block " << block;
    }
}

/// A mono frame of `samples` float samples that holds a steady tone of `hz`.
media::FramePtr ToneOf(int samples, double hz) {
    media::FramePtr frame = media::NewFrame();
    frame->format = AV_SAMPLE_FMT_FLT;
    frame->sample_rate = kRate;
    frame->nb_samples = samples;
    av_channel_layout_default(&frame->ch_layout, 1);
    media::Check(av_frame_get_buffer(frame.get(), 0));
    auto* data = reinterpret_cast<float*>(frame->extended_data[0]);
    for (int i = 0; i < samples; ++i)
        data[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hz * i / kRate));
    return frame;
}

/// A frame of 128 samples spreads a tone over the octaves around it; a longer frame holds it in its own, and sees it
/// as the short frame does through a window as short.
TEST(ContentMeter, SeesALongerFramesToneAsTheShortestFramesDo) {
    media::ContentMeter meter;
    for (const double hz : {820.0, 1900.0}) {
        const FrameContent brief = meter.Measure(*ToneOf(128, hz));
        const FrameContent held = meter.Measure(*ToneOf(1024, hz));
        const double total = std::accumulate(brief.energy.begin(), brief.energy.end(), 0.0);
        EXPECT_EQ(brief.short_window_energy, brief.energy) << hz << " Hz";
        EXPECT_NEAR(std::accumulate(held.short_window_energy.begin(), held.short_window_energy.end(), 0.0),
                    std::accumulate(held.energy.begin(), held.energy.end(), 0.0), total * 1e-3)
            << hz << " Hz";
        int spread_into = 0;
        for (std::size_t octave = 0; octave < FrameContent::kOctaves; ++octave) {
            if (brief.energy[octave] < total / 100)
                continue;
            EXPECT_NEAR(10 * std::log10(held.short_window_energy[octave] / brief.energy[octave]), 0, 1)
                << hz << " Hz, octave " << octave;
            spread_into += held.energy[octave] < total / 1000 ? 1 : 0;
        }
        EXPECT_GE(spread_into, 1) << hz << " Hz: the longer frame holds the tone in its own octave";
    }
}

/// A stream that changes its sample rate from frame to frame has a longer frame seen as the shortest would see it at
/// each, and the meter keeps only the latest few of those tables, each of up to 256 KiB, and still sees each frame as
/// before.
TEST(ContentMeter, HoldsFewTablesForAStreamWhoseSampleRateChangesFromFrameToFrame) {
    media::ContentMeter meter;
    media::FramePtr frame = ToneOf(8192, 820);
    const FrameContent first = meter.Measure(*frame);
    for (int rate = 8000; rate < 8300; ++rate) {
        frame->sample_rate = rate;
        (void)meter.Measure(*frame);
        ASSERT_LE(meter.ShortWindowsHeld(), media::ContentMeter::kMostShortWindows) << rate;
    }
    EXPECT_EQ(meter.ShortWindowsHeld(), media::ContentMeter::kMostShortWindows);
    frame->sample_rate = kRate;
    EXPECT_EQ(meter.Measure(*frame).short_window_energy, first.short_window_energy);
}

/// The frame before a burst, which the damage reached too, passes full scale and the song before it, if by less than
/// it takes to stand out.
TEST(DamageRule, TellsAFrameThatPassesFullScaleAndTheSongBeforeIt) {
    std::vector<FrameLevel> loud_a_second_ago = Frames(44, -6, -16);
    loud_a_second_ago[0] = loud_a_second_ago[1] = Level(4, -6);
    std::vector<FrameLevel> loud_long_ago = Frames(60, -6, -16);
    loud_long_ago[0] = loud_long_ago[1] = loud_long_ago[2] = Level(4, -6);
    struct PassCase {
        const char* what;
        std::vector<FrameLevel> before;
        FrameLevel frame;
        bool passes;
    };
    const PassCase cases[] = {
        {"+1 dBFS amid a song within full scale", kSong, Level(1, -16), true},
        {"-1 dBFS amid a song within full scale", kSong, Level(-1, -16), false},
        {"a loud song's frame 1 dB above its loudest", Frames(60, 20, 10), Level(21, 10), true},
        {"a loud song's frame 1 dB below its loudest", Frames(60, 20, 10), Level(19, 10), false},
        {"+3 dBFS below two peaks of the last second", loud_a_second_ago, Level(3, -16), false},
        {"+3 dBFS below the song's third loudest peak, more than a second before", loud_long_ago, Level(3, -16), false},
        {"+5 dBFS above them", loud_long_ago, Level(5, -16), true},
    };
    for (const PassCase& c : cases) {
        DamageRule rule(kRate);
        for (const FrameLevel& frame : c.before)
            rule.Delivered(frame, false);
        EXPECT_EQ(rule.PassesTheSong(c.frame), c.passes) << c.what;
    }
}

TEST(DamageRule, ARestartForgetsWhatWasDelivered) {
    DamageRule rule(kRate);
    for (const FrameLevel& frame : Frames(60, 20, 10))
        rule.Delivered(frame, false);
    EXPECT_FALSE(rule.StandsOut(Level(22, 14), kAfter));
    rule.Restart();
    EXPECT_TRUE(rule.StandsOut(Level(22, 14), kAfter));
    // Nor what was delivered more than a second before.
    for (const FrameLevel& frame : Frames(4, -6, -16))
        rule.Delivered(frame, false);
    EXPECT_TRUE(rule.StandsOut(Level(22, 14), kAfter));
    rule.Delivered(Level(57, 45), true);
    rule.Restart();
    EXPECT_FALSE(rule.StandsOut(Level(2, -4), kAfter)) << "a silenced frame before the restart";
}

} // namespace
