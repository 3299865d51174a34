#pragma once

#include "platform/ProcessState.h"

#include <mutex>

/// The one object of a class, made at its first use. Any thread may call `get`.
///
/// Forgetting the process state lets the object go, and the next `get` makes another, which starts as it does in a new
/// run of the program; that happens on the object's own thread, while no other thread uses it. The object left at exit
/// is not destroyed, because it may outlive the application object that it needs.
template <class T> class SoleInstance {
public:
    template <class Make> static T* get(Make make) {
        const std::scoped_lock lock(mutex);
        if (!object)
            object = make();
        if (!joined) {
            joined = true;
            platform::JoinProcessState(discard);
        }
        return object;
    }

private:
    static void discard() {
        T* discarded = nullptr;
        {
            const std::scoped_lock lock(mutex);
            discarded = object;
            object = nullptr;
        }
        delete discarded;
    }

    static inline std::mutex mutex;
    static inline T* object = nullptr;
    static inline bool joined = false;
};
