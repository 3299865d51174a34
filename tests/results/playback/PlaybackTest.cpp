#include "results/playback/Playback.h"

#include "results/playback/Listener.h"
#include "support/AudioFiles.h"
#include "support/Signals.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace test;

constexpr qint64 kDurationMs = 3000;
constexpr float kRounding = 1e-6f;

constexpr std::int64_t framesOf(qint64 ms) {
    return ms * kPlaybackRate / 1000;
}

/// Six stems of noise, in which an offset of one sample is as wrong as any other. They outlast the duration.
class PlaybackTest : public testing::Test {
protected:
    PlaybackTest() {
        for (unsigned seed = 0; seed < volumes.size(); ++seed) {
            stems.push_back(SeededNoise(framesOf(kDurationMs + 400), 2, seed + 1));
            paths << toQString(WriteAudio(std::to_string(seed) + ".wav", stems.back()));
        }
    }

    void playMix() {
        playback->load(Playback::Mode::Multitrack, paths, kDurationMs);
        for (int track = 0; track < paths.size(); ++track)
            playback->setVolume(track, volumes[track]);
        playback->setPlaying(0, true);
    }

    std::vector<float> mix(qint64 fromMs, qint64 ms) const {
        std::vector<float> sum(2 * framesOf(ms));
        for (std::size_t i = 0; i < sum.size(); ++i) {
            for (std::size_t stem = 0; stem < stems.size(); ++stem)
                sum[i] += volumes[stem] * stems[stem][2 * framesOf(fromMs) + i];
            sum[i] = std::clamp(sum[i], -1.0f, 1.0f);
        }
        return sum;
    }

    /// The next `ms` of sound are the mix from `fromMs` on, and the position follows.
    testing::AssertionResult hears(qint64 fromMs, qint64 ms, int track = 0) {
        if (const float error = PeakError(listener.listen(framesOf(ms)), mix(fromMs, ms)); error > kRounding)
            return testing::AssertionFailure() << "off by " << error;
        if (!waitUntil([&] { return playback->positionMs(track) == fromMs + ms; }))
            return testing::AssertionFailure() << "stands at " << playback->positionMs(track);
        return testing::AssertionSuccess();
    }

    testing::AssertionResult hearsAlone(int track, qint64 fromMs, qint64 ms) {
        volumes.assign(stems.size(), 0);
        volumes[track] = 1;
        return hears(fromMs, ms, track);
    }

    bool fallsSilent() {
        return waitUntil([&] { return !listener.isOpen(); });
    }

    std::vector<float> volumes{0, 1, 0.25f, 0.5f, 0.75f, 0.1f};
    std::vector<std::vector<float>> stems;
    QStringList paths;
    Listener listener;
    std::optional<Playback> playback{std::in_place, listener.sinks()};
};

TEST_F(PlaybackTest, TheMixIsTheWeightedSumThroughPauseSeeksAndRestart) {
    const QSignalSpy starts(&*playback, &Playback::playStarted);
    playMix();
    ASSERT_TRUE(hears(0, 1700));

    playback->setPlaying(0, false);
    ASSERT_TRUE(fallsSilent());
    listener.expectNewSink();
    playback->setPlaying(0, true);
    ASSERT_TRUE(hears(1700, 300));

    listener.expectNewSink();
    playback->requestSeek(0, 500);
    ASSERT_TRUE(hears(500, 200));

    const int sinksBefore = listener.sinksOpened();
    listener.expectNewSink();
    for (const qint64 ms : {100, 2900, 40, 2500}) {
        playback->requestSeek(3, ms);
        EXPECT_EQ(playback->positionMs(0), ms);
    }
    ASSERT_TRUE(hears(2500, 500));
    EXPECT_EQ(listener.sinksOpened(), sinksBefore + 1);
    ASSERT_TRUE(fallsSilent());
    EXPECT_FALSE(playback->isPlaying(0));

    listener.expectNewSink();
    playback->setPlaying(0, true);
    EXPECT_TRUE(hears(0, 200));
    EXPECT_EQ(starts.size(), 2);
}

TEST_F(PlaybackTest, ATinySeekChangesNothingAndOneToTheEndEndsPlayback) {
    playMix();
    ASSERT_TRUE(hears(0, 100));
    playback->requestSeek(0, 115);
    ASSERT_TRUE(waitUntil([&] { return playback->positionMs(0) == 100; }));
    EXPECT_TRUE(hears(100, 100));
    EXPECT_EQ(listener.sinksOpened(), 1);

    playback->requestSeek(0, 99'000);
    ASSERT_TRUE(fallsSilent());
    EXPECT_EQ(playback->positionMs(0), kDurationMs);

    playback->requestSeek(0, 1000);
    EXPECT_TRUE(QSignalSpy(&*playback, &Playback::changed).wait());
    EXPECT_FALSE(playback->isPlaying(0));
    EXPECT_EQ(playback->positionMs(0), 1000);
}

TEST_F(PlaybackTest, AVolumeGlidesToItsNewValue) {
    const std::vector<float> level(2 * framesOf(1000), 1.0f);
    playback->load(Playback::Mode::Multitrack, {toQString(WriteAudio("level.wav", level))}, 1000);
    playback->setPlaying(0, true);
    std::vector<float> heard = listener.listen(1);
    playback->setVolume(0, 0);
    std::ranges::copy(listener.listen(framesOf(500)), std::back_inserter(heard));

    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), 1);
    EXPECT_EQ(heard.back(), 0);
    EXPECT_LT(PeakError(std::span(heard).subspan(1), std::span(heard).first(heard.size() - 1)), 0.002f);
}

TEST_F(PlaybackTest, SingleTracksTakeTurnsAndKeepTheirPlaces) {
    playback->load(Playback::Mode::Single, paths.mid(0, 3), kDurationMs);
    playback->setVolume(1, 0);
    playback->setPlaying(1, true);
    ASSERT_TRUE(hearsAlone(1, 0, 600));

    const auto switchTo = [&](int track) {
        listener.expectNewSink();
        playback->setPlaying(track, true);
    };
    switchTo(0);
    ASSERT_TRUE(hearsAlone(0, 0, 20));
    EXPECT_FALSE(playback->isPlaying(1));
    EXPECT_EQ(playback->positionMs(1), 600);
    switchTo(1);
    ASSERT_TRUE(hearsAlone(1, 600, 100));

    listener.expectNewSink();
    playback->requestSeek(2, 2800);
    ASSERT_TRUE(hearsAlone(2, 2800, 200)) << "a seek takes the playing over";

    switchTo(0);
    EXPECT_TRUE(hearsAlone(0, 0, 100)) << "20 ms count as the start";
    switchTo(2);
    EXPECT_TRUE(hearsAlone(2, 0, 100)) << "a finished track starts again";
}

TEST_F(PlaybackTest, MissingAndShortFilesAreSilentAndTheLongestEndsThePlayback) {
    const std::vector<float> shortStem = SeededNoise(1000);
    playback->load(Playback::Mode::Multitrack, {"", "gone.wav", toQString(WriteAudio("short.wav", shortStem))}, 9000);
    playback->setPlaying(0, true);
    EXPECT_EQ(listener.listen(1000), shortStem);
    EXPECT_TRUE(waitUntil([&] { return !playback->isPlaying(0); }));
    EXPECT_EQ(playback->positionMs(0), 9000);

    playback->load(Playback::Mode::Multitrack, {"gone.wav", paths[0]}, -1000);
    EXPECT_EQ(playback->durationMs(), kDurationMs + 400);

    playback->load(Playback::Mode::Multitrack, {"", ""}, 1000);
    playback->setPlaying(0, true);
    EXPECT_FALSE(playback->isPlaying(0));
}

TEST_F(PlaybackTest, UnloadingOrDestroyingItWhilePlayingClosesTheSink) {
    playMix();
    ASSERT_TRUE(hears(0, 100));
    playback->requestSeek(0, 2000);
    playback->unload();
    playback->setPlaying(0, true);
    EXPECT_TRUE(fallsSilent());
    EXPECT_EQ(playback->positionMs(0), 0);

    listener.expectNewSink();
    playMix();
    ASSERT_TRUE(hears(0, 100));
    playback.reset();
    EXPECT_FALSE(listener.isOpen());
}

TEST_F(PlaybackTest, WithoutASoundServerTheClockStillRuns) {
    playback.emplace(openSoundDevice);
    playback->load(Playback::Mode::Single, {toQString(WriteAudio("silence.wav", std::vector<float>(100'000)))}, 400);
    QElapsedTimer clock;
    clock.start();
    playback->setPlaying(0, true);
    ASSERT_TRUE(waitUntil([&] { return !playback->isPlaying(0); }));
    EXPECT_GE(clock.elapsed(), 390);
}

} // namespace
