#pragma once

#include <complex>
#include <memory>
#include <span>
#include <string>

struct fftwf_plan_s;

/// FFTW plans without a lock: all of these objects belong to one thread.
namespace zqm {

using Complex = std::complex<float>;

/// An unscaled transform of real samples, between two buffers of its own.
class RealFft {
public:
    explicit RealFft(int size);

    std::span<float> Samples() { return {samples_.get(), size_}; }
    std::span<Complex> Bins() { return {bins_.get(), size_ / 2 + 1}; }

    void Forward();
    /// Spoils the bins.
    void Backward();

private:
    struct Release {
        void operator()(void* buffer) const;
        void operator()(fftwf_plan_s* plan) const;
    };

    std::size_t size_;
    std::unique_ptr<float, Release> samples_;
    std::unique_ptr<Complex, Release> bins_;
    std::unique_ptr<fftwf_plan_s, Release> forward_;
    std::unique_ptr<fftwf_plan_s, Release> backward_;
};

/// Imports FFTW's wisdom now and exports it at the end of its life. Wisdom is a cache, so failures are ignored.
class FftwWisdomFile {
public:
    /// An empty path does nothing.
    explicit FftwWisdomFile(std::string path);
    ~FftwWisdomFile();
    FftwWisdomFile(const FftwWisdomFile&) = delete;
    FftwWisdomFile& operator=(const FftwWisdomFile&) = delete;

private:
    std::string path_;
};

} // namespace zqm
