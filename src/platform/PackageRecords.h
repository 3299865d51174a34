#pragma once

#include "platform/LowerCase.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

/// The names that the program makes in a model package folder beside what the package brought: the install markers,
/// whose presence says whether the folder holds a finished install; the folders in which an unpacking keeps what it
/// replaces until it has finished; the download's resume state and its archive; and the folder that an install moves
/// a nested package folder to while it lifts its entries up. The install store, the downloader and the unpacking
/// all need them.
namespace platform {

inline constexpr std::string_view kInstallIncompleteMarker = ".model_install_incomplete";
inline constexpr std::string_view kInstallCompleteMarkerPrefix = ".model_install_complete_"; ///< Then the device.
inline constexpr std::string_view kUnpackAsidePrefix = ".sonaro-unpack-"; ///< Then 16 hexadecimal digits.
inline constexpr std::string_view kResumeStatePrefix = ".tmp_";           ///< Then the download's task id.
inline constexpr std::string_view kArchiveExtension = ".zip";             ///< After the package folder's name.
inline constexpr std::string_view kFlatteningAside = ".flattening";

/// The letters outside ASCII that an ext4 folder which ignores case takes for an ASCII one: the long s (U+017F) and
/// the Kelvin sign (U+212A), in UTF-8.
inline constexpr std::array<std::pair<std::string_view, char>, 2> kFoldedIntoAscii{
    {{"\xC5\xBF", 's'}, {"\xE2\x84\xAA", 'k'}}};

/// The one spelling of a path element on every local file system that the data folder may lie on: FAT, exFAT and
/// NTFS drop trailing dots and blanks, and they and a case-folding ext4 ignore letter case.
inline std::string FileSystemSpelling(std::string_view name) {
    name = name.substr(0, name.find_last_not_of(". ") + 1); // npos + 1 is 0: a name of dots and blanks only.
    std::string spelling;
    spelling.reserve(name.size());
    for (std::size_t at = 0; at < name.size();) {
        const auto folded = std::ranges::find_if(
            kFoldedIntoAscii, [&](const auto& letter) { return name.substr(at).starts_with(letter.first); });
        if (folded == kFoldedIntoAscii.end()) {
            spelling += name[at++];
        } else {
            spelling += folded->second;
            at += folded->first.size();
        }
    }
    return ToLowerCopy(std::move(spelling));
}

struct PackageRecord {
    enum class Form { Whole, Prefix, AfterPackageName };
    std::string_view name; ///< As the program spells it, which is its only spelling.
    Form form;

    /// `entry` and `package` in their file-system spelling.
    bool IsBorneBy(std::string_view entry, std::string_view package) const {
        switch (form) {
        case Form::Whole:
            return entry == name;
        case Form::Prefix:
            return entry.starts_with(name);
        case Form::AfterPackageName:
            return entry.size() == package.size() + name.size() && entry.starts_with(package) && entry.ends_with(name);
        }
        return false;
    }
};

inline constexpr std::array kPackageRecords{
    PackageRecord{kInstallIncompleteMarker, PackageRecord::Form::Whole},
    PackageRecord{kInstallCompleteMarkerPrefix, PackageRecord::Form::Prefix},
    PackageRecord{kUnpackAsidePrefix, PackageRecord::Form::Prefix},
    PackageRecord{kResumeStatePrefix, PackageRecord::Form::Prefix},
    PackageRecord{kArchiveExtension, PackageRecord::Form::AfterPackageName},
    PackageRecord{kFlatteningAside, PackageRecord::Form::Whole},
};

/// No package may bring a file or folder of such a name, in any spelling that a file system takes for it, or the
/// program would take it for a record of its own. `package` is the name of the package folder.
inline bool IsPackageRecordName(std::string_view name, std::string_view package) {
    const std::string entry = FileSystemSpelling(name);
    const std::string folder = FileSystemSpelling(package);
    return std::ranges::any_of(kPackageRecords,
                               [&](const PackageRecord& record) { return record.IsBorneBy(entry, folder); });
}

} // namespace platform
