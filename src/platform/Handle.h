#pragma once

#include <memory>

namespace platform {

template <auto Free> struct CallToFree {
    template <class T> void operator()(T* handle) const { Free(handle); }
};

/// Owns a C library's handle, which `Free(handle)` releases.
template <class T, auto Free> using Handle = std::unique_ptr<T, CallToFree<Free>>;

} // namespace platform
