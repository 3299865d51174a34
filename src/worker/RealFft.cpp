#include "worker/RealFft.h"

#include "platform/DraftFile.h"
#include "worker/SplitError.h"

#include <fftw3.h>

#include <cstdlib>
#include <new>
#include <string_view>
#include <tuple>

namespace zqm {
namespace {

/// The new file grows beside the old one and takes its place in one step, so that a link at the name is replaced, not
/// followed, and of two workers that end at once one leaves its wisdom whole.
std::error_code ReplaceWisdomFile(const std::filesystem::path& file, std::string_view wisdom) noexcept try {
    platform::DraftFile draft(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."));
    if (const std::error_code error =
            draft.Write({reinterpret_cast<const std::uint8_t*>(wisdom.data()), wisdom.size()}))
        return error;
    return draft.Publish(file.filename(), true);
} catch (const std::system_error& failure) {
    return failure.code();
} catch (const std::bad_alloc&) {
    return std::make_error_code(std::errc::not_enough_memory);
}

} // namespace

RealFft::RealFft(int size)
    : size_(size),
      samples_(fftwf_alloc_real(size_)),
      bins_(reinterpret_cast<Complex*>(fftwf_alloc_complex(size_ / 2 + 1))) {
    if (!samples_ || !bins_)
        throw SplitError("Failed to allocate FFTW buffers.");

    auto* bins = reinterpret_cast<fftwf_complex*>(bins_.get());
    forward_.reset(fftwf_plan_dft_r2c_1d(size, samples_.get(), bins, FFTW_ESTIMATE));
    backward_.reset(fftwf_plan_dft_c2r_1d(size, bins, samples_.get(), FFTW_ESTIMATE));
    if (!forward_ || !backward_)
        throw SplitError("Failed to create FFTW plans.");
}

void RealFft::Forward() {
    fftwf_execute(forward_.get());
}

void RealFft::Backward() {
    fftwf_execute(backward_.get());
}

void RealFft::Release::operator()(void* buffer) const {
    fftwf_free(buffer);
}

void RealFft::Release::operator()(fftwf_plan_s* plan) const {
    fftwf_destroy_plan(plan);
}

FftwWisdomFile::FftwWisdomFile(std::string path) : path_(std::move(path)) {
    if (!path_.empty())
        fftwf_import_wisdom_from_filename(path_.c_str());
}

FftwWisdomFile::~FftwWisdomFile() {
    if (path_.empty())
        return;
    if (const platform::Handle<char, std::free> wisdom(fftwf_export_wisdom_to_string()); wisdom)
        std::ignore = ReplaceWisdomFile(path_, wisdom.get());
}

} // namespace zqm
