#pragma once

#include <unistd.h>

#include <memory>
#include <utility>

namespace platform {

template <auto Free> struct CallToFree {
    template <class T> void operator()(T* handle) const { Free(handle); }
};

/// Owns a C library's handle, which `Free(handle)` releases.
template <class T, auto Free> using Handle = std::unique_ptr<T, CallToFree<Free>>;

/// Owns a file descriptor, which it closes; a negative one is none.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) noexcept : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0)
            close(descriptor_);
    }

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

private:
    int descriptor_;
};

} // namespace platform
