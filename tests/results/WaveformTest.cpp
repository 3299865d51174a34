/*
 * Checks the waveform from sound file to pixels: first the peaks built from a file, then the cache
 * that builds them in the background, then the widget that draws them and turns clicks into seeks.
 * The tests share one kind of input, a tone whose first half is silenced, so a peak or pixel in
 * the wrong place shows up as sound where silence belongs. Cache and widget results arrive later,
 * so those tests wait for them.
 */
#include "results/WaveformPeakCache.h"
#include "results/WaveformWidget.h"
#include "support/AudioFiles.h"
#include "support/Files.h"
#include "support/Qt.h"
#include "support/Signals.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace test;

/// Silent for the first half.
QString writeLateTone(const char* name, int frames, int rate = 44100) {
    std::vector<float> samples = Tone(500, frames, rate, 1);
    // One channel means one sample per frame, so frames / 2 is also the sample index of the
    // middle.
    std::fill_n(samples.begin(), frames / 2, 0.0f);
    return toQString(WriteAudio(name, samples, {rate, 1}));
}

TEST(WaveformPeaks, FollowTheSoundThroughTheBuckets) {
    struct Case {
        int frames;
        int rate;
        // Leading buckets that the sound fills; the rest of the 1200 must stay zero.
        int usedBuckets;
    };
    for (const auto& [frames, rate, used] : {Case{3 * 44100, 44100, 1200}, {4410, 44100, 400}, {1000, 2000, 1000}}) {
        QVector<double> lows;
        QVector<double> highs;
        ASSERT_TRUE(buildWaveformPeaks(writeLateTone("tone.wav", frames, rate), 1200, lows, highs));
        ASSERT_EQ(highs.size(), 1200);
        // The 5 buckets before the middle are left out, as the tone's onset may touch them: with
        // 400 used, buckets 0 to 194 must be quiet and 380 to 389 loud.
        EXPECT_LT(*std::max_element(highs.begin(), highs.begin() + used / 2 - 5), 0.02);
        EXPECT_NEAR(*std::max_element(highs.begin() + used - 20, highs.begin() + used - 10), 0.5, 0.02);
        EXPECT_NEAR(*std::min_element(lows.begin() + used - 20, lows.begin() + used - 10), -0.5, 0.02);
        EXPECT_EQ(highs.mid(used), QVector<double>(1200 - used));
    }
}

TEST(WaveformPeakCache, BuildsTwoFilesAtATimeAndOnlyWhatSomebodyHolds) {
    WaveformPeakCache& cache = WaveformPeakCache::instance();
    const auto entryOf = [&](const QString& path) { return cache.entry(WaveformPeakCache::keyOf(path)); };
    auto first = entryOf(writeLateTone("a.wav", 9000));
    const auto broken = entryOf(toQString(WriteFile("./b.wav", "no sound")));
    // Only a weak pointer is kept, so the entry dies with this statement and its turn passes to
    // d.wav.
    const std::weak_ptr abandoned = entryOf(writeLateTone("c.wav", 9000));
    const auto last = entryOf(writeLateTone("d.wav", 9000));

    EXPECT_EQ(entryOf("./x/../a.wav"), first);
    EXPECT_EQ(broken->state, WaveformPeakEntry::Building);
    // a.wav and b.wav take both building places, so this one has to wait.
    EXPECT_EQ(last->state, WaveformPeakEntry::Queued);
    EXPECT_TRUE(abandoned.expired());
    ASSERT_TRUE(waitUntil([&] {
        return first->state == WaveformPeakEntry::Ready && last->state == WaveformPeakEntry::Ready &&
               broken->state == WaveformPeakEntry::Failed;
    }));

    // The exchange empties first, and the pointer it returns dies at the end of the line, so the
    // test no longer holds the entry.
    const std::weak_ptr released = std::exchange(first, nullptr);
    EXPECT_TRUE(waitUntil([&] { return released.expired(); }));
}

TEST(WaveformWidget, ShowsThePlayedStretchBrighterAndAsksForSeeks) {
    WaveformWidget waveform;
    waveform.resize(220, 60);
    waveform.setStyleSheet("background: black");
    waveform.setWaveColor("#00FF00");
    waveform.setDuration(60'000);
    waveform.setPosition(45'000);
    waveform.setAudioFile(writeLateTone("tone.wav", 3 * 44100));
    waveform.show();
    // Row 25 lies just above the middle row, 30, and on a black background any green comes from
    // the wave.
    const auto greenAt = [&](int x) { return waveform.grab().toImage().pixelColor(x, 25).green(); };
    ASSERT_TRUE(waitUntil([&] { return greenAt(190) > 0; }));
    // At 45 of 60 s the played part ends near x = 160, so 130 is played and 190 is not; 60 falls
    // in the silent half.
    EXPECT_GT(greenAt(130), greenAt(190));
    EXPECT_EQ(greenAt(60), 0);

    const QSignalSpy seeks(&waveform, &WaveformWidget::positionChanged);
    // The expected times fit a 200 pixel track starting at x = 10: (60 - 10) / 200 * 60000 =
    // 15000, while 2 and 219 lie outside it and are clamped to the ends.
    for (const int x : {2, 60, 219})
        QTest::mouseClick(&waveform, Qt::LeftButton, {}, {x, 30});
    QTest::mouseClick(&waveform, Qt::RightButton);
    // Three entries only: the right click must not seek.
    EXPECT_EQ(seeks, (QList<QVariantList>{{0.0}, {15'000.0}, {60'000.0}}));
}

} // namespace
