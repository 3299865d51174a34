#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

enum class EntryKind { Missing, OwnFile, Other };

/// What the folder holds under the name, a link not followed: nothing, a regular file of the effective user's, or
/// anything else (a folder, a link, another user's file). A folder that cannot be opened counts as holding another.
EntryKind KindOfEntry(const std::filesystem::path& folder, const std::string& name);

/// A file and its companions (its name with each suffix appended), which are set aside together: each set-aside is a
/// new folder beside them that they all move into. A record beside them, the name with `kSetAsideRecordSuffix`, names
/// every set-aside that was begun and not yet told, so that one that a kill interrupted is completed and told by the
/// next start. The folder is the user's own and private.
struct AsidePlace {
    std::filesystem::path folder;
    std::string name;
    std::span<const std::string> companion_suffixes;
};

inline constexpr const char* kSetAsideRecordSuffix = "-aside";

struct SetAsideEntry {
    /// Its name in the place's folder; the file and its companions lie in it under their own names.
    std::string folder;
    /// Recorded before the first move, and until a new file is in the old one's place: a start was killed within it.
    bool begun = true;
};

/// The set-asides of the record, oldest first. An entry that is not one of this place's is skipped; no record, or one
/// that is no regular file of the user's, is none.
std::vector<SetAsideEntry> ReadSetAsides(const AsidePlace& place);

/// Records a set-aside into a new folder, the first of `label`, `label-2`, `label-3` ... that is free, then
/// `CompleteSetAside`s it. The folder's name, or nothing with errno saying why; the file stays where it was when the
/// record cannot be written.
std::optional<std::string> SetAside(const AsidePlace& place, const std::string& label);

/// Moves what is left of the file and its companions into the recorded folder, the companions first, so that the file
/// never lies apart from them. When the file is in the folder already, whatever lies in its place was begun by a
/// start that was killed before it was recorded, and is removed. Moves no byte and replaces nothing, also where the
/// file system knows no rename that refuses to replace. Synced when it returns true; errno says why not.
bool CompleteSetAside(const AsidePlace& place, const std::string& folder);

/// A new file is in the old one's place: the set-aside is left to be told.
bool MarkSetAsideUntold(const AsidePlace& place, const std::string& folder);
/// The user has been told: the set-aside leaves the record.
bool MarkSetAsideTold(const AsidePlace& place, const std::string& folder);

/// Tests only: called before each step that changes the place (the record, the folder, a rename, a link, a removal,
/// a sync), so that a test can stop the set-aside there as a kill would, by throwing. Empty for none.
void SetSetAsideStepHookForTests(std::function<void()> hook);

} // namespace platform
