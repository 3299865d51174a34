/*
 * Builds a catalogue of the separation modes on first use and answers every lookup about a mode
 * from it. Each entry joins a package description, which several modes may share, with the mode's
 * own result files, and derives the stem list and the rows of the result page from the same data.
 * The entries hold pointers to members of AudioDealInfo instead of paths, so one table serves all
 * records: the order and output checks apply these pointers to the record they are given. A type
 * outside the catalogue yields an empty entry, which the helpers turn into an empty text, false or
 * 0.
 */
#include "tasks/ModelTypeInfo.h"

#include "tasks/WavLength.h"

#include <QFile>

#include <algorithm>

namespace {

using Record = AudioDealInfo;

// A qint64, so that the package sizes are multiplied in 64 bits: 341 * kMiB is 357564416 bytes.
constexpr qint64 kMiB = 1024 * 1024;

struct RowColors {
    const char* background;
    const char* accent;
};

constexpr RowColors kGrey{"#2C2832", "#EFE8FF"};
constexpr RowColors kGreen{"#1A8BC65C", "#8BC65C"};
constexpr RowColors kPurple{"#148653F7", "#8653F7"};
constexpr RowColors kYellow{"#14EAD249", "#867832"};
constexpr RowColors kRed{"#14CA4371", "#752A48"};
constexpr RowColors kBlue{"#1423449A", "#4778F9"};
constexpr RowColors kBrown{"#1A1316", "#8E561D"};

/// A result file and its row on the result page.
struct Stem {
    // Names the member of the record that holds this file's path; the record itself comes in with
    // each query.
    Record::PathField field;
    const char* key;
    const char* shortName;
    const char* label;
    RowColors colors;
    /// Where it differs from the label.
    const char* rowLabel = nullptr;
};

// What modes with the same model have in common. The five six-stem modes all take kSixStems, so
// their slug, and with it their model folder, is the same.
struct Package {
    const char* slug;
    qint64 downloadBytes;
    bool usesSplitMode = false;
    bool usesSixStemModel = false;
    bool reportsDownloadEvent = false;
};

// The flags that a package does not name stay false.
constexpr Package kTwoTracks{.slug = "audio-track-separation", .downloadBytes = 300 * kMiB, .usesSplitMode = true};
constexpr Package kSixStems{
    .slug = "stem-splitter", .downloadBytes = 341 * kMiB, .usesSplitMode = true, .usesSixStemModel = true};
constexpr Package kLeadBack{
    .slug = "lead-backing-vocals", .downloadBytes = 500 * kMiB, .usesSplitMode = true, .reportsDownloadEvent = true};
constexpr Package kNoise{.slug = "noise-remover", .downloadBytes = 217 * kMiB, .reportsDownloadEvent = true};
constexpr Package kReverb{.slug = "reverb-remover", .downloadBytes = 213 * kMiB, .reportsDownloadEvent = true};

/// The stem splitter's page is a mixer; every other page compares the results with the original.
ModelTypeInfo mode(int modelType, const QString& id, const char* title, Record::OrderField orderField,
                   const Package& package, std::initializer_list<Stem> stems) {
    // Decides three things together: whether the player controls show, whether an "Original" row
    // leads the list, and whether the rows are multitrack rows.
    const bool mixer = modelType == ModelType::StemSplitter;
    // `key` is derived from `id`, "Drum_Remover" giving "drum_remover", so a changed id changes
    // both.
    ModelTypeInfo info{.modelType = modelType,
                       .key = id.toLower(),
                       .id = id,
                       .orderField = orderField,
                       .reportsDownloadEvent = package.reportsDownloadEvent,
                       .usesSixStemModel = package.usesSixStemModel,
                       .usesSplitMode = package.usesSplitMode,
                       .title = title,
                       .showPlayerControls = mixer,
                       .slug = package.slug,
                       .downloadBytes = package.downloadBytes};
    // The original comes first, and its path is the record's input file. The drum remover so gets
    // three rows for two stems, the stem splitter six rows for six stems.
    if (!mixer)
        info.tracks.append({"Original", &Record::file_path, false, kGrey.background, kGrey.accent});
    for (const auto& [field, key, shortName, label, colors, rowLabel] : stems) {
        info.stems.append({field, key, shortName, label});
        // The row may be named differently from the stem: the first result of RuvidRemover has the
        // stem label "Ruvid" and the row label "Vocals".
        info.tracks.append({rowLabel ? rowLabel : label, field, mixer, colors.background, colors.accent});
    }
    return info;
}

// Filled once, at the first call, which the language makes safe across threads, and constant
// afterwards. That is why references to its entries may be handed out. The entries stand in
// ascending order of their bits, which `modelTypesInMask` relies on for its result.
const QList<ModelTypeInfo>& catalogue() {
    // clang-format off
    static const QList<ModelTypeInfo> modes{
        mode(ModelType::RuvidRemover, "Ruvid_Remover", "Ruvid Remover", &Record::ruvid_order, kTwoTracks,
             {{&Record::ruvid_path, "ruvid", "Ruvid", "Ruvid", kGreen, "Vocals"},
              {&Record::instrumental_path, "instrument", "Instrument", "Instrumental", kPurple}}),
        mode(ModelType::StemSplitter, "Stem_Splitter", "Stem Splitter", &Record::stem_order, kSixStems,
             {{&Record::stem_ruvid_path, "ruvid", "Ruvid", "Ruvid", kGreen},
              {&Record::stem_drums_path, "drum", "Drum", "Drums", kYellow},
              {&Record::stem_bass_path, "bass", "Bass", "Bass", kRed},
              {&Record::stem_piano_path, "piano", "Piano", "Piano", kBlue},
              {&Record::stem_guitar_path, "guitar", "Guitar", "Guitar", kBrown},
              {&Record::stem_other_path, "other", "Other", "Other", kPurple}}),
        mode(ModelType::DrumRemover, "Drum_Remover", "Drum Remover", &Record::drum_order, kSixStems,
             {{&Record::drum_path, "drum", "Drum", "Drums", kYellow},
              {&Record::no_drum_path, "no", "No", "No Drum", kPurple}}),
        mode(ModelType::BassRemover, "Bass_Remover", "Bass Remover", &Record::bass_order, kSixStems,
             {{&Record::bass_path, "bass", "Bass", "Bass", kRed},
              {&Record::no_bass_path, "no", "No", "No Bass", kPurple}}),
        mode(ModelType::PianoRemover, "Piano_Remover", "Piano Remover", &Record::piano_order, kSixStems,
             {{&Record::piano_path, "piano", "Piano", "Piano", kBlue},
              {&Record::no_piano_path, "no", "No", "No Piano", kPurple}}),
        mode(ModelType::GuitarRemover, "Guitar_Remover", "Guitar Remover", &Record::guitar_order, kSixStems,
             {{&Record::guitar_path, "guitar", "Guitar", "Guitar", kBrown},
              {&Record::no_guitar_path, "no", "No", "No Guitar", kPurple}}),
        mode(ModelType::LeadBackSplitter, "Lead_back_Ruvid_Splitter", "Lead/Back Ruvid Splitter",
             &Record::lead_back_order, kLeadBack,
             {{&Record::lead_ruvid_path, "lead", "Lead", "Lead Ruvid", kGreen},
              {&Record::lb_instrumental_path, "back", "Back", "Instrumental", kPurple}}),
        mode(ModelType::NoiseRemover, "Noiser_Remover", "Noise Remover", &Record::noise_order, kNoise,
             {{&Record::cleaned_path, "", "", "Cleaned", kGreen}}),
        mode(ModelType::EchoReverbRemover, "Rever_Echo_Remover", "Echo & Reverb Remover",
             &Record::echo_reverb_order, kReverb,
             {{&Record::no_echo_reverb_path, "no", "No", "No Echo & Reverb", kGreen},
              {&Record::echo_reverb_path, "reverb", "Reverb", "Echo & Reverb", kPurple}}),
    };
    // clang-format on
    return modes;
}

} // namespace

const ModelTypeInfo& modelTypeInfo(int modelType) {
    // Static because a reference to it is returned.
    static const ModelTypeInfo none;
    for (const ModelTypeInfo& info : catalogue()) {
        // Compares for equality and does not test bits: a mask such as 0x6 matches no entry and
        // gets the empty one.
        if (info.modelType == modelType)
            return info;
    }
    return none;
}

QList<int> modelTypesInMask(int mask) {
    QList<int> modelTypes;
    for (const ModelTypeInfo& info : catalogue()) {
        // The mask 0x6 gives 2 and 4. Bits that belong to no mode are ignored, and a mask of 0
        // gives an empty list.
        if (mask & info.modelType)
            modelTypes << info.modelType;
    }
    return modelTypes;
}

QString modelTypeId(int modelType) {
    return modelTypeInfo(modelType).id;
}

QString modelNameForType(int modelType) {
    return modelTypeInfo(modelType).slug;
}

bool usesSplitMode(int modelType) {
    return modelTypeInfo(modelType).usesSplitMode;
}

bool usesSixStemModel(int modelType) {
    return modelTypeInfo(modelType).usesSixStemModel;
}

qint64 orderValueForType(const AudioDealInfo& record, int modelType) {
    const Record::OrderField field = modelTypeInfo(modelType).orderField;
    // The empty entry has a null member pointer, which must not be applied to a record.
    return field ? record.*field : 0;
}

bool hasAllOutputFiles(const AudioDealInfo& record, int modelType) {
    const QList<ModelStemInfo>& stems = modelTypeInfo(modelType).stems;
    // `all_of` is true for an empty list, so without the first test an unknown mode would count as
    // done.
    return !stems.isEmpty() && std::all_of(stems.begin(), stems.end(), [&](const ModelStemInfo& stem) {
        return isExistingFile(record.*stem.recordPathField);
    });
}

bool hasWholeOutputFiles(const AudioDealInfo& record, int modelType) {
    const QList<ModelStemInfo>& stems = modelTypeInfo(modelType).stems;
    // The existence check runs first and ends the evaluation when a file is missing, so no header
    // is read for an incomplete task.
    return hasAllOutputFiles(record, modelType) &&
           std::all_of(stems.begin(), stems.end(),
                       [&](const ModelStemInfo& stem) { return isWholeWav(record.*stem.recordPathField); });
}

bool isExistingFile(const QString& path) {
    return !path.isEmpty() && QFile::exists(path);
}
