#pragma once

#include "media/Audio.h"

#include <filesystem>
#include <span>
#include <vector>

namespace test {

/// The extension decides the format; WAV is float. Creates the folders above the file. Returns the path.
std::filesystem::path WriteAudio(const std::filesystem::path& file, std::span<const float> samples,
                                 media::AudioFormat format = {44100, 2});

/// A tone of `seconds`, written a second at a time: a long song that takes little memory, and as FLAC little disk.
std::filesystem::path WriteLongSong(const std::filesystem::path& file, int seconds);

/// A megabyte of random bytes named as an MP3, in which the decoder finds 35 ms of sound among its refusals.
std::filesystem::path WriteNoiseThatDecodesToABlip(const std::filesystem::path& file);

/// 40 s of a tone with bursts of noise as an MP3 (stereo, 44.1 kHz, 128 kbit/s), in which one frame halfway through
/// holds bytes that FFmpeg decodes to a burst far above full scale, and does not refuse. `clean`, when given, receives
/// the same file without the damage.
std::filesystem::path WriteMp3WithABurst(const std::filesystem::path& file, const std::filesystem::path& clean = {});

/// 30 s of noise as Opus in Ogg, one packet a page, in which `percent` of the pages, spread evenly, fail their
/// checksum.
std::filesystem::path WriteOggWithDamagedPages(const std::filesystem::path& file, int percent);

/// The header of a 40 s WMA file, which declares its length, and its first packets; then noise in place of the rest.
std::filesystem::path WriteWmaHeaderOverNoise(const std::filesystem::path& file);

std::vector<float> ReadAudio(const std::filesystem::path& file, media::AudioFormat wanted = {});

} // namespace test
