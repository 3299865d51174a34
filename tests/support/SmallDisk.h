#pragma once

#include <filesystem>
#include <string>

namespace test {

/// A small file system of its own, mounted on a new folder and unmounted again. Only root can mount one: the test
/// skips where that is refused.
class SmallDisk {
public:
    /// `options` as mount(8) takes them for tmpfs, besides the size.
    explicit SmallDisk(const std::string& options = "");
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::filesystem::path& root() const { return root_; }

    /// Fills the disk with a file until not one more byte fits.
    void fill() const;
    /// False while a file on it is open for writing.
    [[nodiscard]] bool makeReadOnly() const;

private:
    std::filesystem::path root_;
    bool mounted_;
};

} // namespace test

/// Makes `disk`, a SmallDisk, or skips the test.
#define SMALL_DISK_OR_SKIP(disk, ...)                                                                                  \
    const test::SmallDisk disk{__VA_ARGS__};                                                                           \
    if (!disk.mounted())                                                                                               \
    GTEST_SKIP() << "A file system of a limited size cannot be mounted here."
