#pragma once

#include <mutex>
#include <utility>

namespace zqm::sdk {

/// A callback that one thread may replace while others use it. They call a copy, so no lock is held during a call.
template <class Callback> class GuardedCallback {
public:
    void Replace(Callback callback) {
        const std::lock_guard lock(mutex_);
        std::swap(callback_, callback);
    }

    Callback Copy() const {
        const std::lock_guard lock(mutex_);
        return callback_;
    }

private:
    mutable std::mutex mutex_;
    Callback callback_;
};

} // namespace zqm::sdk
