#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace curl_downloader {

/// Puts back what extractions into the destination that were killed had set aside, over what they left in its place.
/// What a finished extraction did not get to delete is deleted. False when something could not be put back; it then
/// stays where it was set aside.
bool restoreInterruptedExtractions(const std::filesystem::path& destination);

/// What an extraction has changed below its destination, so that a failed one leaves the folders as they were.
/// Paths are kept as they are spelled: the extraction names each place the same way every time. One thread.
class ExtractionJournal {
public:
    /// First restores what killed extractions into the destination had set aside.
    explicit ExtractionJournal(const std::filesystem::path& destination);
    /// Undoes every change unless `Commit` was called.
    ~ExtractionJournal();
    ExtractionJournal(const ExtractionJournal&) = delete;
    ExtractionJournal& operator=(const ExtractionJournal&) = delete;

    /// Creates the folder and its missing parents, which an undo removes with all they hold.
    bool CreateFolders(const std::filesystem::path& folder, std::string& error);
    /// Sets aside what lies where a file is about to be written, unless the extraction put it there, into a hidden
    /// folder of the journal's own in the destination, ".sonaro-unpack-<16 hex digits>", which also records where each
    /// came from. A folder stays, so that writing the file fails as it would have.
    bool MakeWayForFile(const std::filesystem::path& file, std::string& error);
    /// Keeps the changes and deletes what was set aside.
    void Commit();

private:
    bool MakeAsideFolder(std::error_code& error);
    bool RecordPlace(const std::filesystem::path& file);
    void RemoveAsideFolder();
    bool IsNew(const std::filesystem::path& path) const;
    void Undo();

    std::vector<std::filesystem::path> new_folders_; ///< The outermost of them: each holds only what is new.
    std::set<std::filesystem::path> new_files_;      ///< In folders that were there before.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> set_aside_; ///< Place, and where it went.
    std::filesystem::path destination_;
    std::filesystem::path aside_folder_; ///< Empty until something is set aside.
    std::ofstream places_;               ///< In the aside folder: each place below the destination, ended by a NUL.
    bool committed_ = false;
};

} // namespace curl_downloader
