#pragma once

#include <functional>
#include <utility>

/// What the process keeps from the first use of a thing to its end: a key, a connection, a sole object. Each holder
/// joins with a way to let go of it, and forgetting the process state then makes every one of them start again as in a
/// new run of the program. The program itself never forgets; its tests do, around each test.
namespace platform {

/// Any thread may join. A holder joins once, when it first holds something.
void JoinProcessState(std::function<void()> forget);

/// Runs every holder's way to let go, in the order they joined. Call it while no other thread uses what they hold.
void ForgetProcessState();

/// A value that starts again at its first value whenever the process state is forgotten. It is guarded as a plain
/// variable of its type would be.
template <class T> class ProcessWide {
public:
    explicit ProcessWide(T initial = T()) : initial_(initial), value_(std::move(initial)) {
        JoinProcessState([this] { value_ = initial_; });
    }
    ProcessWide(const ProcessWide&) = delete;
    ProcessWide& operator=(const ProcessWide&) = delete;
    ~ProcessWide() = default;

    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    const T initial_;
    T value_;
};

} // namespace platform
