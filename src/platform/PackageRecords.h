#pragma once

#include <string_view>

/// The records that the program keeps in a model package folder beside what the package brought: the install
/// markers, whose presence says whether the folder holds a finished install, and the folders in which an unpacking
/// keeps what it replaces until it has finished. The install store and the unpacking both need the names.
namespace platform {

inline constexpr std::string_view kInstallIncompleteMarker = ".model_install_incomplete";
inline constexpr std::string_view kInstallCompleteMarkerPrefix = ".model_install_complete_"; ///< Then the device.
inline constexpr std::string_view kUnpackAsidePrefix = ".sonaro-unpack-"; ///< Then 16 hexadecimal digits.

/// No package may bring a file or folder of such a name, or the program would take it for a record of its own.
inline bool IsPackageRecordName(std::string_view name) {
    return name == kInstallIncompleteMarker || name.starts_with(kInstallCompleteMarkerPrefix) ||
           name.starts_with(kUnpackAsidePrefix);
}

} // namespace platform
