#include "platform/ProcessState.h"

#include <mutex>
#include <vector>

namespace platform {
namespace {

struct Holders {
    std::mutex mutex;
    std::vector<std::function<void()>> forgets;
};

/// Made at the first join, which may come from the constructor of another static object, and never destroyed, so that
/// it outlives them all.
Holders& AllHolders() {
    static auto* const all = new Holders;
    return *all;
}

} // namespace

void JoinProcessState(std::function<void()> forget) {
    const std::scoped_lock lock(AllHolders().mutex);
    AllHolders().forgets.push_back(std::move(forget));
}

void ForgetProcessState() {
    std::vector<std::function<void()>> forgets;
    {
        // Letting go may make another holder join, so none runs under the lock.
        const std::scoped_lock lock(AllHolders().mutex);
        forgets = AllHolders().forgets;
    }
    for (const auto& forget : forgets)
        forget();
}

} // namespace platform
