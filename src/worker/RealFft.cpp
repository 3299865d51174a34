#include "worker/RealFft.h"

#include "worker/SplitError.h"

#include <fftw3.h>

namespace zqm {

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
    if (!path_.empty())
        fftwf_export_wisdom_to_filename(path_.c_str());
}

} // namespace zqm
