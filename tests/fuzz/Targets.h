#pragma once

#include <string>

/// Each hands the bytes to one reader of outside input, and throws when the result breaks a promise of that reader.
/// They need a PrivateHome.
namespace fuzz {

void ContentRange(const std::string& bytes);
void ModelContainer(const std::string& bytes);
void PipeLines(const std::string& bytes);
void RemoteConfig(const std::string& bytes);
void ReplyHead(const std::string& bytes);
void RequestHead(const std::string& bytes);
void ResumeState(const std::string& bytes);
void SongJournal(const std::string& bytes);
void WholeWav(const std::string& bytes);
void ZipEntries(const std::string& bytes);

} // namespace fuzz
