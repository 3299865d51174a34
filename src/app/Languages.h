/*
 * Pairs each language's name with its code, so that a name found in a language file can be turned
 * into the code.
 */
#pragma once

#include <array>

struct Language {
    const char* name; ///< As an older language file may hold it.
    const char* code;
};

// Codes are lower case; only the two Chinese entries carry a region.
inline constexpr std::array kLanguages{
    Language{"English", ""},         Language{"Italian", "it"}, Language{"German", "de"},
    Language{"French", "fr"},        Language{"Polish", "pl"},  Language{"Portuguese", "pt"},
    Language{"Swedish", "sv"},       Language{"Spanish", "es"}, Language{"Netherlands", "nl"},
    Language{"Japanese", "ja"},      Language{"Korean", "ko"},  Language{"CN-Chinese", "zh-cn"},
    Language{"TC-Chinese", "zh-tw"},
};
