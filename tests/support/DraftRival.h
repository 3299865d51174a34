#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

namespace test {

/// Another user who can write the folder: the moment a draft (platform::DraftFile) appears under a name there, she
/// puts a symbolic link to `victim` in its place, in one rename.
class DraftRival {
public:
    DraftRival(const std::filesystem::path& folder, const std::filesystem::path& victim);
    DraftRival(const DraftRival&) = delete;
    DraftRival& operator=(const DraftRival&) = delete;
    ~DraftRival();

    /// Waits up to 5 seconds for the first swap; false when none came.
    bool AwaitSwap() const;

    /// The swaps of every draft that has appeared so far: first she handles all that she has been told of.
    int Swaps() const;

private:
    void Watch();
    void CatchUp() const;

    std::filesystem::path folder_;
    std::filesystem::path victim_;
    int watch_ = -1;
    int stop_[2] = {-1, -1};
    std::atomic<int> swaps_ = 0;
    mutable int marks_made_ = 0;
    std::atomic<int> marks_seen_ = 0;
    std::thread thread_;
};

/// While it lives, and where `refuse` is set, files are made as on a file system that cannot make one without a name.
/// For this process and the children that it forks.
class WithoutUnnamedFiles {
public:
    explicit WithoutUnnamedFiles(bool refuse = true);
    WithoutUnnamedFiles(const WithoutUnnamedFiles&) = delete;
    WithoutUnnamedFiles& operator=(const WithoutUnnamedFiles&) = delete;
    ~WithoutUnnamedFiles();

private:
    bool was_refused_;
};

/// While it lives, another user who can write the folder guesses the name of each of the next `names` drafts that are
/// made under a name, and makes a file of hers there first, open to everybody, to read what goes into it.
class DraftNamesTakenFirst {
public:
    explicit DraftNamesTakenFirst(int names);
    DraftNamesTakenFirst(const DraftNamesTakenFirst&) = delete;
    DraftNamesTakenFirst& operator=(const DraftNamesTakenFirst&) = delete;
    ~DraftNamesTakenFirst();

    /// The files that she made.
    int Taken() const;

private:
    int taken_before_;
};

} // namespace test
