#pragma once

#include "platform/Handle.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Every byte, through as many writes as it takes; false, with errno saying why, when one fails.
bool WriteAll(int descriptor, std::string_view bytes);

struct FileStart {
    /// As many of the first bytes as were asked for, or all of a shorter file.
    std::string bytes;
    std::uint64_t file_bytes = 0;
};

/// The start of a regular file of the effective user's, opened without following a link in its place and without
/// waiting for a writer, so that a FIFO or a device put there is refused at once instead of blocking. Nothing for any
/// other entry, or for one that cannot be opened or read through; errno then says why.
std::optional<FileStart> ReadOwnFileStart(const std::filesystem::path& file, std::size_t max_bytes);

/// Removes the file's name at once and returns a descriptor that keeps its data, so that the slow part of a removal,
/// the freeing of a large file's blocks and pages (a few hundred milliseconds for a gigabyte), happens where and when
/// that descriptor is closed. A link or anything else that is no regular file loses its name alone. None when there was
/// nothing left to keep; errno then says why, ENOENT when there was no such name.
Descriptor DetachFile(const std::filesystem::path& file);

/// Replaces the file in one step by one that only the user can read, in a folder that only the user can enter (see
/// MakePrivateFolder).
/// After a failure, or a crash at any moment, the old content is still whole; errno then says why (EACCES for a folder
/// that is refused).
bool ReplacePrivateFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace platform
