/*
 * Renders a track block by block into a scratch file of raw floats, then copies that to the result
 * file in fixed-size reads. Append gathers the peak on the way, so Save must come after the last
 * block and, as it releases the spool, can run only once. Failed file calls become a SplitError
 * that begins with the track's own prefix.
 */
#include "worker_dml/SpooledTrack.h"

#include "platform/DraftFile.h"
#include "worker/AudioOutput.h"
#include "worker/SplitError.h"
#include "worker_dml/DmlStftProcessor.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <system_error>

namespace zqm::dml {
namespace {

constexpr std::size_t kBlockSamples = 16384 * kStereo;

/// Floats that are not negative compare as their bits do, and a maximum of integers is vectorised.
float PeakOf(std::span<const float> samples) {
    std::int32_t peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::bit_cast<std::int32_t>(std::abs(sample)));
    return std::bit_cast<float>(peak);
}

} // namespace

SpooledTrack::SpooledTrack(OutputTrack track, OutputFile file) : track_(std::move(track)), file_(std::move(file)) {
    try {
        spool_ = platform::OpenScratchFile(file_.folder);
    } catch (const std::system_error& failure) {
        throw SplitError(track_.failure_prefix + failure.code().message());
    }
}

void SpooledTrack::Append(const SeparatedBlock& block, std::vector<float>& scratch) {
    const std::span<const float> samples = track_.render(block, scratch);
    if (samples.empty())
        return;
    // A track that is not limited keeps a peak of 0 and so is never scaled in Save.
    if (track_.limited)
        peak_ = std::max(peak_, PeakOf(samples));
    Require(std::fwrite(samples.data(), sizeof(float), samples.size(), spool_.get()) == samples.size());
}

void SpooledTrack::Save() {
    // C streams need a reposition between writing and reading, which also flushes what is still
    // buffered.
    Require(std::fseek(spool_.get(), 0, SEEK_SET) == 0);
    AudioStreamWriter writer(file_, kSampleRate, kStereo, track_.failure_prefix);
    std::vector<float> block(kBlockSamples);
    while (const std::size_t count = std::fread(block.data(), sizeof(float), block.size(), spool_.get())) {
        // Only the last read comes up short, so shrinking the buffer loses nothing.
        block.resize(count);
        // With a peak of 1.6 a sample of 0.8 becomes 0.5; a quieter track is left as it is.
        if (peak_ > 1)
            std::ranges::transform(block, block.begin(), [peak = peak_](float sample) { return sample / peak; });
        writer.Write(block);
    }
    // A count of 0 means either the end or a read error, and this tells them apart.
    Require(std::ferror(spool_.get()) == 0);
    writer.Finish();
    spool_.reset();
}

void SpooledTrack::Require(bool succeeded) const {
    if (!succeeded)
        throw SplitError(track_.failure_prefix + std::generic_category().message(errno));
}

} // namespace zqm::dml
