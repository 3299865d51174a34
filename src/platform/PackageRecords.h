#pragma once

#include <array>
#include <string>
#include <string_view>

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

/// The one spelling of a path element that stands for every spelling which a local file system that the data folder
/// may lie on takes for the same name. FAT, exFAT and NTFS drop trailing dots and blanks and ignore ASCII case. An
/// ext4 folder that ignores case compares names after full case folding and canonical decomposition, and kernels
/// before 6.12 also skip the default-ignorable code points, such as a zero-width space. A name that is not UTF-8 has
/// its ASCII letters lowered only.
std::string FileSystemSpelling(std::string_view name);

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
bool IsPackageRecordName(std::string_view name, std::string_view package);

} // namespace platform
