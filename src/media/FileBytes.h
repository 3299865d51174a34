#pragma once

#include "media/Ffmpeg.h"

#include <cstdint>

/// What a file's bytes hold beside its streams. Private to this folder. Each function reads through `bytes` and
/// leaves its read place as it found it.
namespace media {

/// A download that laid the file out to its full size leaves zeros where it never wrote: so many in a run hold no
/// stream, nor noise.
constexpr std::int64_t kLeastUnwrittenRun = 4096;

/// The bytes from `from` up to `to` that lie in runs of at least kLeastUnwrittenRun zeros.
std::int64_t UnwrittenBytes(AVIOContext& bytes, std::int64_t from, std::int64_t to);

} // namespace media
