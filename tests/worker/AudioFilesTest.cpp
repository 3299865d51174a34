/*
 * Checks that a range reader returns exactly the samples that one decode of the whole resampled
 * file gives, and that a requested output format is reduced to a plain extension.
 */
#include "support/AudioFiles.h"

#include "support/Files.h"
#include "support/Signals.h"
#include "worker/AudioInput.h"
#include "worker/AudioOutput.h"

#include <gtest/gtest.h>

namespace zqm {
namespace {

TEST(AudioRangeReader, RangesOfAResampledMp3AreThoseOfTheWholeFile) {
    const std::string file = test::WriteAudio(test::NewFolder() / "song.mp3", test::SeededNoise(96000), {48000, 2});
    const std::vector<float> whole = test::ReadAudio(file, {44100, 2});
    const std::int64_t length = StereoFrames(whole);

    AudioRangeReader reader(file, 44100);
    // The second range goes back to frame 7, so reading on from the last position is not enough.
    // The fourth starts where the third ends, 17 + 60000 = 60017, and asks for more than the
    // two-second song holds, hence the clipping below.
    const std::pair<std::int64_t, std::int64_t> ranges[] = {{0, 30001}, {7, 10}, {17, 60000}, {60017, 99999}};
    for (const auto& [first, count] : ranges) {
        const auto expected = std::span(whole).subspan(2 * first, 2 * std::min(count, length - first));
        EXPECT_EQ(test::PeakError(reader.DecodeAudioRange(first, count), expected), 0) << "from " << first;
    }
}

TEST(OutputFormat, BecomesAnExtensionThatStaysInTheFolder) {
    for (const auto& [format, extension] :
         {std::pair{" .FL AC", "flac"}, {"mp3", "mp3"}, {"", "wav"}, {".", "wav"}, {"/../x", "wav"}, {"a\\b", "wav"}})
        EXPECT_EQ(NormalizeOutputFormat(format), extension) << format;
}

} // namespace
} // namespace zqm
