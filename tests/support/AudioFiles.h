#pragma once

#include "media/Audio.h"

#include <filesystem>
#include <span>
#include <vector>

namespace test {

/// The extension decides the format; WAV is float. Creates the folders above the file. Returns the path.
std::filesystem::path WriteAudio(const std::filesystem::path& file, std::span<const float> samples,
                                 media::AudioFormat format = {44100, 2});

std::vector<float> ReadAudio(const std::filesystem::path& file, media::AudioFormat wanted = {});

} // namespace test
