/*
 * Finds the files under a folder whose relative path has a component that is not valid UTF-8, with
 * a decoder that checks each sequence by its lead byte, its followers and the resulting code
 * point. An error in the walk ends it, and the files found until then are returned.
 */
#include "platform/NonTextNames.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace platform {

bool IsUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        // C0 and C1 could only begin overlong forms, and F5 upwards would pass U+10FFFF; they get
        // -1, as does a stray continuation byte.
        const int followers = lead < 0x80                    ? 0
                              : lead >= 0xC2 && lead <= 0xDF ? 1
                              : lead >= 0xE0 && lead <= 0xEF ? 2
                              : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                             : -1;
        if (followers < 0 || bytes.size() - at <= static_cast<std::size_t>(followers))
            return false;
        // Keeps the lead's payload bits: for E2 82 AC the mask is 0x0F, and the code grows from
        // 0x2 to 0x82 to 0x20AC.
        char32_t code = followers == 0 ? lead : lead & (0x3F >> followers);
        for (int next = 1; next <= followers; ++next) {
            const auto byte = static_cast<unsigned char>(bytes[at + next]);
            if ((byte & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (byte & 0x3F);
        }
        constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        // E0 80 80 decodes to 0, below the 0x800 that three bytes must reach, and so is refused as
        // overlong.
        if (code < kSmallest[followers] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        at += followers + 1;
    }
    return true;
}

std::vector<fs::path> FilesWithNonTextNames(const fs::path& folder, const std::function<bool()>& stop) {
    std::vector<fs::path> found;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
         !error && entry != fs::recursive_directory_iterator() && !stop(); entry.increment(error)) {
        if (entry->path().filename().string().starts_with('.')) {
            entry.disable_recursion_pending();
            continue;
        }
        // Separate from the walk's error, so that an entry that cannot be examined is skipped
        // without ending the walk.
        std::error_code unreadable;
        if (!entry->is_regular_file(unreadable))
            continue;
        // Relative, so that a bad name in the path of the folder itself does not make every file
        // count.
        const fs::path below = entry->path().lexically_relative(folder);
        if (!std::ranges::all_of(below, [](const fs::path& name) { return IsUtf8(name.native()); }))
            found.push_back(entry->path());
    }
    return found;
}

} // namespace platform
