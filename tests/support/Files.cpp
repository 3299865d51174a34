#include "support/Files.h"

#include <sys/resource.h>
#include <sys/xattr.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <utility>

namespace fs = std::filesystem;

namespace test {
namespace {

std::uint64_t ExchangeFileSizeLimit(std::uint64_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const std::uint64_t previous = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return previous;
}

} // namespace

fs::path NewFolder(std::string_view prefix) {
    std::string pattern = (fs::temp_directory_path() / prefix).string() + "-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create " + pattern);
    return pattern;
}

std::string ReadFile(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

fs::path WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + path.string());
    return path;
}

std::map<std::string, std::string> Tree(const fs::path& folder) {
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        tree[relative(entry.path(), folder)] = entry.is_directory() ? "folder" : ReadFile(entry.path());
    return tree;
}

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void SwapFolderForLink(const fs::path& folder, const fs::path& other) {
    fs::rename(folder, folder.string() + ".moved");
    fs::create_directory_symlink(other, folder);
}

bool GrantThroughAccessList(const fs::path& folder, std::uint32_t id, Named named) {
    const Grant grant{named, id};
    return SetAccessList(folder, std::span(&grant, 1), AccessList::kOwn);
}

bool SetAccessList(const fs::path& folder, std::span<const Grant> grants, AccessList list) {
    struct Entry {
        std::uint16_t tag, rights;
        std::uint32_t id;
    };
    constexpr std::uint32_t kVersion = 2;
    constexpr std::uint32_t kNoId = ~0u;
    std::vector<Entry> entries{Entry{0x01, 7, kNoId}, Entry{0x04, 5, kNoId}, Entry{0x10, 7, kNoId},
                               Entry{0x20, 5, kNoId}};
    for (const Grant& grant : grants)
        entries.push_back({static_cast<std::uint16_t>(grant.named), grant.rights, grant.id});
    // The kernel takes the entries in the order of their tags, and those of a tag in the order of their ids.
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(entry.tag, entry.id); });
    std::vector<char> bytes(sizeof kVersion + entries.size() * sizeof(Entry));
    std::memcpy(bytes.data(), &kVersion, sizeof kVersion);
    std::memcpy(bytes.data() + sizeof kVersion, entries.data(), entries.size() * sizeof(Entry));
    const char* name = list == AccessList::kOwn ? "system.posix_acl_access" : "system.posix_acl_default";
    return setxattr(folder.c_str(), name, bytes.data(), bytes.size(), 0) == 0;
}

std::string SeededBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    std::generate(bytes.begin(), bytes.end(), [&] { return static_cast<char>(random()); });
    return bytes;
}

FileSizeLimit::FileSizeLimit(std::uint64_t bytes) : previous_bytes_(ExchangeFileSizeLimit(bytes)) {
    std::signal(SIGXFSZ, SIG_IGN);
}

FileSizeLimit::~FileSizeLimit() {
    ExchangeFileSizeLimit(previous_bytes_);
}

} // namespace test

namespace test {

std::vector<std::size_t> SqlitePagesOf(const std::string& bytes, SqlitePage kind) {
    constexpr std::size_t kFileHeaderBytes = 100;
    std::vector<std::size_t> pages;
    for (std::size_t page = 0; page * kSqlitePageBytes < bytes.size(); ++page) {
        if (bytes[page * kSqlitePageBytes + (page == 0 ? kFileHeaderBytes : 0)] == static_cast<char>(kind))
            pages.push_back(page);
    }
    return pages;
}

std::string WithIndexKeyChanged(std::string bytes, std::string_view key) {
    for (const std::size_t page : SqlitePagesOf(bytes, SqlitePage::IndexLeaf)) {
        const std::size_t at = bytes.find(key, page * kSqlitePageBytes);
        if (at != std::string::npos && at + key.size() <= (page + 1) * kSqlitePageBytes) {
            bytes[at + key.size() - 1] ^= 1;
            return bytes;
        }
    }
    throw std::runtime_error("no page of an index holds " + std::string(key));
}

} // namespace test
