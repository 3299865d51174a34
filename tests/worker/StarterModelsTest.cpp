/*
 * Runs the starter models on synthetic music whose sources are known exactly. Play and Drums build
 * interleaved stereo sources of equal length, Mix adds them up, and ExpectCloserThanTheMix
 * separates the sum and compares the tracks with the sources they should match. As the comparison
 * goes sample by sample, the mix and its sources must share one rate and one length. The remaining
 * tests check that the stems add up to the song and that a very long file name still works.
 */
#include "support/AudioFiles.h"
#include "support/Signals.h"
#include "worker/SplitterJob.h"
#include "worker/WorkerProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace zqm {
namespace {

using Samples = std::vector<float>;

constexpr int kSeconds = 8;
constexpr double kTurn = 2 * std::numbers::pi;

// A voice that plays four notes in turn, one a beat, over and over. A note shorter than its beat
// leaves silence after it, and the two gains are those of the left and right channels.
struct Instrument {
    std::array<double, 4> melody_hertz;
    double beat_seconds;
    double note_seconds;
    int harmonics;
    double decay_per_second;
    // The largest deviation of the pitch as a fraction: 0.01 lets a 440 Hz note swing between
    // about 435.6 and 444.4 Hz.
    double vibrato;
    std::array<double, 2> gains;
};

constexpr Instrument kVoice{{294, 392, 349, 440}, 0.8, 0.65, 10, 0, 0.01, {0.1, 0.1}};
// Each syllable of 0.15 s leaves 0.35 s of its beat silent, where reverberation stands alone.
constexpr Instrument kShortSyllables{{294, 392, 349, 440}, 0.5, 0.15, 10, 0, 0.01, {0.1, 0.1}};
constexpr Instrument kBass{{55, 73, 65, 82}, 1.0, 0.95, 2, 0.3, 0, {0.12, 0.12}};
constexpr Instrument kGuitar{{330, 247, 494, 370}, 0.5, 0.5, 8, 2, 0, {0.1, 0.02}};
constexpr Instrument kPiano{{523, 659, 262, 784}, 1.0, 1.0, 5, 1.5, 0, {0.02, 0.1}};

Samples Play(const Instrument& instrument, int rate = 44100) {
    Samples samples(2 * kSeconds * rate);
    for (int frame = 0; frame < kSeconds * rate; ++frame) {
        // For kVoice, frame 44100 is 1 s or 1.25 beats: the second note, 392 Hz, at an age of 0.25
        // * 0.8 = 0.2 s.
        const double beats = static_cast<double>(frame) / rate / instrument.beat_seconds;
        const double age = (beats - std::floor(beats)) * instrument.beat_seconds;
        // The phase starts from zero with every note. The sine is divided by its own angular speed
        // so that vibrato scales the frequency, the derivative of the phase, and not the phase
        // itself.
        const double phase = kTurn * instrument.melody_hertz[static_cast<int>(beats) % 4] *
                             (age + instrument.vibrato * std::sin(kTurn * 5.5 * age) / (kTurn * 5.5));
        double value = 0;
        for (int harmonic = 1; harmonic <= instrument.harmonics; ++harmonic)
            value += std::sin(harmonic * phase) / harmonic;
        // Fades the note in and out over 20 ms to avoid clicks. Past its end the minimum turns
        // negative and the clamp gives silence: for kVoice at 0.7 s, (0.65 - 0.7) / 0.02 = -2.5
        // becomes 0.
        value *= std::clamp(std::min(age, instrument.note_seconds - age) / 0.02, 0.0, 1.0) *
                 std::exp(-instrument.decay_per_second * age);
        for (int channel = 0; channel < 2; ++channel)
            samples[2 * frame + channel] = static_cast<float>(value * instrument.gains[channel]);
    }
    return samples;
}

/// Kick and snare in turn, in the centre.
Samples Drums() {
    const Samples noise = test::SeededNoise(kSeconds * 44100, 1);
    Samples samples;
    for (int frame = 0; frame < kSeconds * 44100; ++frame) {
        // The remainder is taken before the division, so the age restarts every 22050 frames, half
        // a second.
        const double age = frame % 22050 / 44100.0;
        // The derivative of this phase is 55 + 80 * exp(-40 * age) Hz, so the kick drops from 135
        // Hz towards 55 Hz.
        const double kick = std::sin(kTurn * (55 * age + 2 * (1 - std::exp(-40 * age))));
        const double hit = frame / 22050 % 2 == 0 ? 0.4 * kick : 0.8 * noise[frame];
        samples.insert(samples.end(), 2, static_cast<float>(hit * std::exp(-20 * age)));
    }
    return samples;
}

/// Echoes of random sign, which die away by 60 dB in 1.2 s and together have half the power of the sound.
Samples Reverberation(const Samples& dry) {
    Samples wet(dry.size());
    std::minstd_rand random(1);
    for (std::size_t delay = 1300; delay < 44100; delay += 50 + random() % 100) {
        // 52920 frames are 1.2 s at 44.1 kHz, where the power of 0.001 reaches -60 dB. The fixed
        // seed makes the echoes the same in every run.
        const float gain = (random() % 2 == 0 ? 0.13f : -0.13f) * std::pow(0.001f, static_cast<float>(delay) / 52920);
        // An offset of 2 * delay samples is even, so left echoes into left and right into right.
        for (std::size_t i = 2 * delay; i < wet.size(); ++i)
            wet[i] += gain * dry[i - 2 * delay];
    }
    return wet;
}

// Takes its length from the first part, so the list must not be empty. A shorter part simply ends
// early, and the tail of a longer one is dropped.
Samples Mix(std::initializer_list<Samples> parts) {
    Samples mix(parts.begin()->size());
    for (const Samples& part : parts)
        std::ranges::transform(mix, part, mix.begin(), std::plus());
    return mix;
}

Samples Song() {
    return Mix({Play(kVoice), Play(kBass), Play(kGuitar), Play(kPiano), Drums()});
}

void ExpectCloserThanTheMix(ModelKind kind, const std::string& package, const Samples& mix,
                            const std::map<std::string, Samples>& sources, int rate = 44100) {
    test::SplitterJob job(kind, test::StarterPackage(package) / "model.onnx", mix, {rate, 2});
    ASSERT_TRUE(job.Run()) << job.events.back();
    for (const auto& [track, source] : sources) {
        // The gain over handing back the mix untouched: a track at 8 dB where the mix itself
        // stands at 2 dB gains 6 dB.
        const double gain_db = test::SignalToErrorDb(job.Track(track), source) - test::SignalToErrorDb(mix, source);
        // Silence, too, is closer to a quiet source than the mix is.
        const double over_silence_db = test::SignalToErrorDb(job.Track(track), source);
        testing::Test::RecordProperty(track + "_gain_db", std::to_string(gain_db));
        testing::Test::RecordProperty(track + "_over_silence_db", std::to_string(over_silence_db));
        EXPECT_GT(gain_db, 3) << track;
        // An all-zero track has the source itself as its error, which is 0 dB. It could pass the
        // check above for a source far below the mix, but not this one.
        EXPECT_GT(over_silence_db, 3) << track;
    }
}

TEST(StarterModels, FindTheVoice) {
    ExpectCloserThanTheMix(ModelKind::audio_track_separation, "audio-track-separation", Song(),
                           {{"vocals", Play(kVoice)}});
}

TEST(StarterModels, FindTheLeadBesideABackingVoice) {
    // Differs from kVoice only in its notes and gains, and leans to the left, while the lead is
    // centred.
    const Samples backing = Play({{370, 494, 523, 330}, 0.8, 0.65, 10, 0, 0.01, {0.09, 0.05}});
    ExpectCloserThanTheMix(ModelKind::lead_backing_vocals, "lead-backing-vocals", Mix({Song(), backing}),
                           {{"vocals", Play(kVoice)}});
}

TEST(StarterModels, FindTheStems) {
    // The guitar and the piano are in the song, but their stems are not judged here.
    ExpectCloserThanTheMix(ModelKind::stem_splitter, "stem-splitter", Song(),
                           {{"vocals", Play(kVoice)}, {"drums", Drums()}, {"bass", Play(kBass)}});
}

TEST(StarterModels, StemsAddUpToTheSong) {
    const Samples song = test::SeededNoise(44100);
    test::SplitterJob job(ModelKind::stem_splitter, test::StarterPackage("stem-splitter") / "model.onnx", song);
    ASSERT_TRUE(job.Run());
    // All six stems must be summed, since whatever one model output leaves out of a stem has to
    // turn up in another.
    EXPECT_LT(test::PeakError(Mix({job.Track("bass"), job.Track("drums"), job.Track("other"), job.Track("vocals"),
                                   job.Track("guitar"), job.Track("piano")}),
                              song),
              1e-4);
}

TEST(StarterModels, RemoveHiss) {
    const Samples clean = Mix({Play(kVoice, 48000), Play(kBass, 48000)});
    const Samples hiss = test::Scaled(test::SeededNoise(kSeconds * 48000), 0.15f);
    ExpectCloserThanTheMix(ModelKind::noise_remover, "noise-remover", Mix({clean, hiss}), {{"cleaned", clean}}, 48000);
}

TEST(StarterModels, RemoveReverb) {
    const Samples dry = Play(kShortSyllables);
    ExpectCloserThanTheMix(ModelKind::reverb_remover, "reverb-remover", Mix({dry, Reverberation(dry)}),
                           {{"out_noreverb_song", dry}});
}

TEST(StarterModels, RemoveReverbFromASongWithAVeryLongName) {
    // The name has 250 characters. With out_noreverb_ before it, a track's name would pass the 255
    // bytes that common Linux file systems allow, so the song's part is expected to be cut to 200.
    const auto song = test::WriteAudio(std::string(246, 'a') + ".wav", test::SeededNoise(5000));
    test::SplitterJob job(ModelKind::reverb_remover, test::StarterPackage("reverb-remover") / "model.onnx", song);
    ASSERT_TRUE(job.Run()) << job.events.back();
    EXPECT_EQ(job.Track("out_noreverb_" + std::string(200, 'a')).size(), 2 * 5000);
}

} // namespace
} // namespace zqm
