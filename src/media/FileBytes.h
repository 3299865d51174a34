#pragma once

#include "media/Ffmpeg.h"

#include <cstdint>
#include <optional>

/// What a file's bytes hold beside its streams. Private to this folder. Each function reads through `bytes` and
/// leaves its read place as it found it.
namespace media {

/// Where the tags at the end of the file begin: ID3v1, Lyrics3, APEv2 and ID3v2 with a footer, in any order and of any
/// size, as taggers append them to every kind of file. The file's size when it ends in none; -1 when its size is
/// unknown.
std::int64_t WhereEndTagsBegin(AVIOContext& bytes);

/// A download that laid the file out to its full size leaves zeros where it never wrote: so many in a run hold no
/// stream, nor noise.
constexpr std::int64_t kLeastUnwrittenRun = 4096;

/// The bytes from `from` up to `to` that lie in runs of at least kLeastUnwrittenRun zeros.
std::int64_t UnwrittenBytes(AVIOContext& bytes, std::int64_t from, std::int64_t to);

/// Zeros that a download left where it never wrote, from `begin` up to `end`.
struct UnwrittenRun {
    std::int64_t begin = 0;
    std::int64_t end = 0;

    bool Holds(std::int64_t from, std::int64_t to) const { return begin <= from && to <= end; }
};

/// The run of at least kLeastUnwrittenRun zeros that holds the bytes from `from` up to `to`, as far as it was read: up
/// to kLeastUnwrittenRun on either side of them. Nullopt where none does.
std::optional<UnwrittenRun> UnwrittenRunAround(AVIOContext& bytes, std::int64_t from, std::int64_t to);

/// Where the zeros that end at `end` begin, where they are at least kLeastUnwrittenRun; `end` otherwise.
std::int64_t WhereUnwrittenEndBegins(AVIOContext& bytes, std::int64_t end);

} // namespace media
