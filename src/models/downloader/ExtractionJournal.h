#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace curl_downloader {

/// What an extraction has changed below its destination, so that a failed one leaves the folders as they were.
/// Paths are kept as they are spelled: the extraction names each place the same way every time. One thread.
class ExtractionJournal {
public:
    ExtractionJournal() = default;
    /// Undoes every change unless `Commit` was called.
    ~ExtractionJournal();
    ExtractionJournal(const ExtractionJournal&) = delete;
    ExtractionJournal& operator=(const ExtractionJournal&) = delete;

    /// Creates the folder and its missing parents, which an undo removes with all they hold.
    bool CreateFolders(const std::filesystem::path& folder, std::string& error);
    /// Sets aside what lies where a file is about to be written, unless the extraction put it there. A folder stays,
    /// so that writing the file fails as it would have.
    bool MakeWayForFile(const std::filesystem::path& file, std::string& error);
    /// Keeps the changes and deletes what was set aside.
    void Commit();

private:
    bool IsNew(const std::filesystem::path& path) const;
    void Undo();

    std::vector<std::filesystem::path> new_folders_; ///< The outermost of them: each holds only what is new.
    std::set<std::filesystem::path> new_files_;      ///< In folders that were there before.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> set_aside_; ///< Place, and where it went.
    std::string aside_suffix_;
    bool committed_ = false;
};

} // namespace curl_downloader
