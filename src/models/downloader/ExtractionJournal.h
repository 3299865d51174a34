#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace curl_downloader {

/// Takes back what extractions into the destination that were killed had done: removes what they unpacked and puts
/// back what they had set aside. What a finished extraction did not get to delete is deleted. False when something
/// could not be taken back; it then stays where it was set aside, for the next try.
bool restoreInterruptedExtractions(const std::filesystem::path& destination);

/// Makes the destination, a package folder, hold what one archive unpacks and nothing else, or, when that fails or is
/// killed, what it held before. Everything in it but the records that the program keeps there (the markers, the
/// download's resume state and archive) is set aside first into a hidden folder of the journal's own,
/// ".sonaro-unpack-<16 hex digits>". Its record lists, before each step, what was set aside and each name that the
/// extraction then makes at the top of the destination. One thread.
class ExtractionJournal {
public:
    /// First takes back what killed extractions into the destination had done.
    explicit ExtractionJournal(const std::filesystem::path& destination);
    /// Takes everything back unless `Commit` was called.
    ~ExtractionJournal();
    ExtractionJournal(const ExtractionJournal&) = delete;
    ExtractionJournal& operator=(const ExtractionJournal&) = delete;

    /// Creates the destination when it is missing, then sets aside what it holds but the archive.
    bool Begin(const std::filesystem::path& archive, std::string& error);
    /// Records the first element of the path below the destination before the extraction makes anything there.
    bool RecordNew(const std::filesystem::path& relative, std::string& error);
    /// Keeps what was unpacked and deletes what was set aside.
    void Commit();

private:
    bool MakeAsideFolder(std::string& error);
    bool SetAsideContents(const std::filesystem::path& archive, std::string& error);
    bool Record(char kind, const std::string& name);
    void Undo();

    std::filesystem::path destination_;
    std::filesystem::path created_;      ///< The outermost folder that `Begin` created; empty when there was none.
    std::filesystem::path aside_folder_; ///< Empty until `Begin` made it.
    std::ofstream record_;               ///< In the aside folder: a kind and a name, ended by a NUL, for each step.
    std::set<std::string> new_names_;
    std::size_t set_aside_count_ = 0;
    bool committed_ = false;
};

} // namespace curl_downloader
