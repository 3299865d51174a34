#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// A new, empty folder below the temporary folder, which goes away with the PrivateHome.
std::filesystem::path NewFolder(std::string_view prefix = "folder");

/// Empty when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Creates the folders above the file. Returns the path.
std::filesystem::path WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// The sorted names of what lies directly in the folder.
std::vector<std::string> NamesIn(const std::filesystem::path& folder);

/// Every path below the folder, with the bytes of each file and "folder" for each folder.
std::map<std::string, std::string> Tree(const std::filesystem::path& folder);

/// What someone who can write the folder above does: renames the folder to "<folder>.moved" and puts a link to
/// `other` in its place.
void SwapFolderForLink(const std::filesystem::path& folder, const std::filesystem::path& other);

/// The entries of an access list that name a user or a group.
enum class Named : std::uint16_t { kUser = 0x02, kGroup = 0x08 };

/// Gives the named user or group all rights on the folder through its access list, as setfacl -m u:<id>:rwx or
/// g:<id>:rwx does. False where the file system keeps no access lists.
bool GrantThroughAccessList(const std::filesystem::path& folder, std::uint32_t id, Named named = Named::kUser);

struct Grant {
    Named named;
    std::uint32_t id;
    std::uint16_t rights = 7; ///< Read 4, write 2, search 1.
};

/// The folder's own access list, or the default one that what is made in it inherits.
enum class AccessList { kOwn, kDefault };

/// Sets the list to give each user or group of `grants` its rights, the owner all, and the owning group and others
/// read and search, as setfacl -m u:<id>:rwx,... does on a 0755 folder (with "d:" before each for the default list).
/// False where the file system keeps no access lists.
bool SetAccessList(const std::filesystem::path& folder, std::span<const Grant> grants, AccessList list);

std::string SeededBytes(std::size_t count, unsigned seed = 1);

/// SQLite's kinds of page: the leaves of a table's and of an index's tree.
enum class SqlitePage : char { TableLeaf = 0x0D, IndexLeaf = 0x0A };
constexpr std::size_t kSqlitePageBytes = 4096;

/// The pages of a database file's bytes of that kind, by their number from 0.
std::vector<std::size_t> SqlitePagesOf(const std::string& bytes, SqlitePage kind);

/// The bytes with the last character of the key changed where it stands in a page of an index, and not in the row
/// that holds it: the index then disagrees with its table.
std::string WithIndexKeyChanged(std::string bytes, std::string_view key);

/// A full disk: while it lives, no file of this process or of a child started meanwhile grows beyond the limit.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    std::uint64_t previous_bytes_;
};

} // namespace test
