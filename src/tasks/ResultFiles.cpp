/*
 * Finds out which file in a task's folder is which result, and enters the paths into the song
 * record. A table of roles links modes, accepted file names and record fields; the roles are
 * worked through from top to bottom, and a file taken by one role is gone for the next. Names are
 * compared in lower case and scored, with the order of the aliases weighing more than the score.
 * `applyOutputs` works on a copy of the record, so a task with missing results changes nothing in
 * it.
 */
#include "tasks/ResultFiles.h"

#include "tasks/ModelTypeInfo.h"
#include "tasks/OutputFolders.h"

#include <QDirIterator>

#include <vector>

namespace {

using namespace ModelType;
using Record = AudioDealInfo;

struct Role {
    // A mask: the row applies when it shares a bit with the modes asked for.
    int modelTypes;
    const char* name;
    // One file may fill several fields: the drums serve the stem splitter and the drum remover
    // alike. A row without fields only supplies names to `outputNameAliases`.
    std::vector<Record::PathField> fields;
    QStringList aliases;
    /// Tried before the aliases where the rest of the file's name is the song's, which may read like any alias.
    const char* prefix = nullptr;
};

/// A file fills one role only, and the rows choose in this order: "no_drum" is taken before "drum" is looked for.
const std::vector<Role>& roles() {
    // clang-format off
    static const std::vector<Role> table{
        {RuvidRemover, "ruvid", {&Record::ruvid_path}, {"vocals", "ruvid"}},
        {RuvidRemover, "instrumental", {&Record::instrumental_path}, {"instrumental", "accompaniment", "music"}},

        {DrumRemover, "other_mix", {&Record::no_drum_path},
         {"drum_other5_mix", "drums_other5_mix", "drum_other_mix", "drums_other_mix", "no_drum"}},
        {BassRemover, "other_mix", {&Record::no_bass_path}, {"bass_other5_mix", "bass_other_mix", "no_bass"}},
        {PianoRemover, "other_mix", {&Record::no_piano_path}, {"piano_other5_mix", "piano_other_mix", "no_piano"}},
        {GuitarRemover, "other_mix", {&Record::no_guitar_path}, {"guitar_other5_mix", "guitar_other_mix", "no_guitar"}},
        {StemSplitter, "other_mix", {}, {"other", "others", "no_drum", "no_bass", "no_piano", "no_guitar"}},
        {SixStemModes, "ruvid", {&Record::stem_ruvid_path}, {"vocals", "ruvid"}},
        {SixStemModes, "drums", {&Record::stem_drums_path, &Record::drum_path}, {"drums", "drum"}},
        {SixStemModes, "bass", {&Record::stem_bass_path, &Record::bass_path}, {"bass"}},
        {SixStemModes, "piano", {&Record::stem_piano_path, &Record::piano_path}, {"piano"}},
        {SixStemModes, "guitar", {&Record::stem_guitar_path, &Record::guitar_path}, {"guitar"}},
        {SixStemModes, "other", {&Record::stem_other_path}, {"other", "others"}},

        {LeadBackSplitter, "lead_ruvid", {&Record::lead_ruvid_path},
         {"lead_ruvid", "lead_vocals", "lead", "vocals", "ruvid"}},
        {LeadBackSplitter, "backing_ruvid_instrumental", {&Record::lb_instrumental_path},
         {"backing_ruvid_instrumental", "back_ruvid_instrumental", "backing_plus_instrumental", "instrumental",
          "accompaniment", "music"}},

        {NoiseRemover, "cleaned", {&Record::cleaned_path},
         {"cleaned", "enhanced", "denoised", "noise_removed", "out_", "out"}},

        {EchoReverbRemover, "no_echo_reverb", {&Record::no_echo_reverb_path},
         {"no_echo_reverb", "out_noreverb", "deecho", "dereverb"}, "out_noreverb_"},
        {EchoReverbRemover, "echo_reverb", {&Record::echo_reverb_path},
         {"echo_reverb", "out_reverb", "secondary"}, "out_reverb_"},
    };
    // clang-format on
    return table;
}

QStringList filesBelow(const QString& folder) {
    QStringList paths;
    // The absolute folder makes the returned paths absolute too. Hidden files are listed as well,
    // the incomplete marker among them, but its base name is empty and matches none of the aliases
    // in the table.
    QDirIterator files(QDir(folder).absolutePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        paths << files.next();
    return paths;
}

QString lowerBaseName(const QString& path) {
    // Cuts off the last extension only: "my.song_drums.wav" gives "my.song_drums", where
    // `baseName` would leave just "my".
    return QFileInfo(path).completeBaseName().toLower();
}

/// "drum_other5_mix" is everything but the drums, and so neither the "drum" stem nor the "other" one.
bool isMixName(const QString& name) {
    return name.contains("_other5_mix");
}

QString bestMatch(const QStringList& files, const QString& alias) {
    QString best;
    int bestScore = 0;
    for (const QString& file : files) {
        const QString name = lowerBaseName(file);
        // Without this rule "drum_other5_mix" would score 2 for "drum". An alias that is itself a
        // mix name is compared as usual.
        const int score = isMixName(name) && !isMixName(alias) ? 0 : outputNameScore(name, alias);
        // A file needs a score above 0, and of several with the same score the first one listed
        // stays.
        if (score > bestScore) {
            best = file;
            bestScore = score;
        }
    }
    return best;
}

QString chooseByAlias(const QStringList& files, const QStringList& aliases) {
    // An earlier alias wins with any score: a file that merely contains the first alias is taken
    // before one that equals the second.
    for (const QString& alias : aliases) {
        if (QString file = bestMatch(files, alias.toLower()); !file.isEmpty())
            return file;
    }
    return {};
}

QString chooseForRole(const QStringList& files, const Role& role) {
    for (const QString& file : files) {
        // For a song called "no_echo_reverb", both "out_noreverb_no_echo_reverb" and
        // "out_reverb_no_echo_reverb" score 3 for the alias "no_echo_reverb"; only the prefix
        // tells them apart. Prefixes must be in lower case, like the name they are compared with.
        if (role.prefix && lowerBaseName(file).startsWith(role.prefix))
            return file;
    }
    return chooseByAlias(files, role.aliases);
}

// Takes the list by value, since it strikes out the files as they are assigned.
void fillResultPaths(Record& record, int modelTypes, QStringList files) {
    for (const Role& role : roles()) {
        if (!(role.modelTypes & modelTypes) || role.fields.empty())
            continue;
        const QString file = chooseForRole(files, role);
        // Keeps "no_drum" from being chosen again for "drum", where it would score 3. An empty
        // result strikes out nothing.
        files.removeOne(file);
        // A role without a match writes an empty path over the old one, which `hasAllOutputFiles`
        // then reports if the mode needs it.
        for (const Record::PathField field : role.fields)
            record.*field = file;
    }
}

} // namespace

QStringList outputNameAliases(int modelTypes, const QString& role) {
    for (const Role& row : roles()) {
        // The first matching row answers, so a mask of several modes can hide rows: "other_mix"
        // for all six-stem modes gives the names of the drum remover, for StemSplitter alone those
        // of its own row.
        if ((row.modelTypes & modelTypes) && role == row.name)
            return row.aliases;
    }
    return {};
}

// The separators count: for "drum", "song_drum" gives 3, "drum_song" 2 and "drums" only 1.
int outputNameScore(const QString& baseName, const QString& alias) {
    if (baseName == alias)
        return 4;
    if (baseName.endsWith('_' + alias) || baseName.endsWith('-' + alias))
        return 3;
    if (baseName.startsWith(alias + '_') || baseName.startsWith(alias + '-'))
        return 2;
    return baseName.contains(alias) ? 1 : 0;
}

QString findOutputFile(const QString& folder, const QStringList& aliases) {
    // An empty text would make QDir search the current folder.
    return folder.isEmpty() ? QString() : chooseByAlias(filesBelow(folder), aliases);
}

bool applyOutputs(AudioDealInfo* record, int modelType, const QString& folder) {
    // These refusals come before any work and leave the folder as it is.
    if (!record || folder.isEmpty() || modelTypeInfo(modelType).stems.isEmpty())
        return false;

    Record filled = *record;
    // A six-stem mode widens the search to all five, so a finished drum remover also fills the
    // fields of the bass remover and the stem splitter, as far as their files are there.
    fillResultPaths(filled, usesSixStemModel(modelType) ? SixStemModes : modelType, filesBelow(folder));
    // Only the files of the mode that ran are required; gaps in the results of its sister modes do
    // not fail the task.
    if (!hasAllOutputFiles(filled, modelType)) {
        removeOutputDir(folder);
        return false;
    }
    *record = filled;
    return true;
}
