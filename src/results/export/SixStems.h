/*
 * Ties each stem's request key, record field, file label and volume key together in one table,
 * whose order is also the order of the mix inputs.
 */
#pragma once

#include "tasks/AudioDealInfo.h"

#include <array>

/// A stem of the stem splitter under its three names.
struct SixStem {
    // In lower case, because exportStems lowers the requested key before comparing.
    const char* key;
    AudioDealInfo::PathField path;
    const char* fileLabel;
    const char* volumeKey;
};

inline constexpr std::array kSixStems{
    SixStem{"ruvid", &AudioDealInfo::stem_ruvid_path, "Ruvid", "Vocals"},
    SixStem{"drums", &AudioDealInfo::stem_drums_path, "Drums", "Drums"},
    SixStem{"bass", &AudioDealInfo::stem_bass_path, "Bass", "Bass"},
    SixStem{"piano", &AudioDealInfo::stem_piano_path, "Piano", "Piano"},
    SixStem{"guitar", &AudioDealInfo::stem_guitar_path, "Guitar", "Guitar"},
    SixStem{"other", &AudioDealInfo::stem_other_path, "Other", "Other"},
};
