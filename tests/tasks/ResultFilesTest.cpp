/*
 * Checks how the files that a separation leaves in a folder are matched to the stems of a mode and
 * stored in an AudioDealInfo. folderWith makes a new folder of empty .wav files, findOutputFile or
 * applyOutputs searches it, and resultNames turns the stored paths back into base names for
 * comparison. The tests depend on names alone, so the files need no audio. A folder that lacks a
 * needed file must be deleted and leave the record as it was.
 */
#include "tasks/ResultFiles.h"

#include "support/Files.h"
#include "support/Qt.h"
#include "tasks/ModelTypeInfo.h"

#include <QFileInfo>

#include <gmock/gmock.h>

namespace {

using namespace ModelType;

const QStringList kStems{"vocals", "drums", "bass", "piano", "guitar", "other"};
const QStringList kMixes{"drum_other5_mix", "bass_other5_mix", "piano_other5_mix", "guitar_other5_mix"};

QString folderWith(const QStringList& baseNames) {
    const auto folder = test::NewFolder();
    for (const QString& name : baseNames)
        test::WriteFile(folder / test::toPath(name + ".wav"), "");
    return test::toQString(folder);
}

// Follows the stem table of the mode, so the expected lists must use the order of that table too.
// completeBaseName cuts off the last suffix alone: out_reverb_a.b_other5_mix.wav keeps its a.b.
QStringList resultNames(const AudioDealInfo& record, int modelType) {
    QStringList names;
    for (const ModelStemInfo& stem : modelTypeInfo(modelType).stems)
        names << QFileInfo(record.*stem.recordPathField).completeBaseName();
    return names;
}

TEST(ResultFiles, TheFirstAliasThatMatchesTakesItsBestFile) {
    QStringList names{"sub/Vocals", "song-vocals", "vocals_song", "myvocalsong", "ruvid"};
    const QString folder = folderWith(names);
    for (const QString& best : names) {
        // The names run from the best match to the worst. Deleting the file found makes the next
        // one the best: once sub/Vocals is gone, song-vocals must be returned, and so on down to
        // ruvid.
        const QString found = findOutputFile(folder, outputNameAliases(RuvidRemover, "ruvid"));
        EXPECT_EQ(found, folder + '/' + best + ".wav");
        QFile::remove(found);
    }
    EXPECT_EQ(findOutputFile(folder, {"vocals"}), "");
}

TEST(ResultFiles, EachStemGetsItsOwnFileWhateverTheSongIsCalled) {
    const std::pair<int, QStringList> cases[]{
        {RuvidRemover, {"x_vocals", "x_instrumental"}},
        {StemSplitter, kStems},
        {DrumRemover, {"x_drum", "no_drum"}},
        {LeadBackSplitter, {"vocals", "instrumental"}},
        {NoiseRemover, {"out_song"}},
        {EchoReverbRemover, {"out_noreverb_x_no_echo_reverb", "out_reverb_x_no_echo_reverb"}},
        {EchoReverbRemover, {"out_noreverb_out_reverb", "out_reverb_out_reverb"}},
        {EchoReverbRemover, {"out_noreverb_a.b_other5_mix", "out_reverb_a.b_other5_mix"}},
        {EchoReverbRemover, {"x_no_echo_reverb", "x_echo_reverb"}},
    };
    for (const auto& [mode, names] : cases) {
        AudioDealInfo record;
        EXPECT_TRUE(applyOutputs(&record, mode, folderWith(names)));
        EXPECT_EQ(resultNames(record, mode), names);
    }
}

TEST(ResultFiles, AnySixStemTaskFinishesAllFive) {
    AudioDealInfo record;
    ASSERT_TRUE(applyOutputs(&record, PianoRemover, folderWith(kMixes + kStems)));
    EXPECT_EQ(resultNames(record, StemSplitter), kStems);
    int index = 0;
    for (const int mode : {DrumRemover, BassRemover, PianoRemover, GuitarRemover}) {
        // The index steps through both lists in the order of the modes: for DrumRemover it is 0,
        // which gives drums and drum_other5_mix.
        EXPECT_EQ(resultNames(record, mode), QStringList({kStems[index + 1], kMixes[index]}));
        ++index;
    }
}

TEST(ResultFiles, AnIncompleteFolderIsDeletedAndSpoilsNoEarlierResult) {
    AudioDealInfo record;
    ASSERT_TRUE(applyOutputs(&record, DrumRemover, folderWith(kMixes + kStems)));
    const AudioDealInfo before = record;

    // The third case has the mixes and five stems but no file for other. The added
    // vocals_other5_mix contains that word and still must not be taken for the missing stem.
    const std::pair<int, QStringList> cases[]{
        {BassRemover, kStems},
        {BassRemover, kMixes},
        {StemSplitter, kMixes + kStems.mid(0, 5) << "vocals_other5_mix"},
        {EchoReverbRemover, {"out_reverb_x_no_echo_reverb"}},
    };
    for (const auto& [mode, names] : cases) {
        const QString folder = folderWith(names);
        EXPECT_FALSE(applyOutputs(&record, mode, folder));
        EXPECT_EQ(record, before);
        EXPECT_FALSE(QFileInfo::exists(folder));
    }
    EXPECT_TRUE(hasAllOutputFiles(record, BassRemover));
}

TEST(ResultFiles, AMistakenCallDeletesNothing) {
    AudioDealInfo record;
    const QString folder = folderWith(kStems);
    // An empty path could resolve to the working directory, so a file there shows whether the call
    // with an empty folder deletes anything from it.
    test::WriteFile("./in the working folder", "");
    EXPECT_FALSE(applyOutputs(&record, 0, folder));
    EXPECT_FALSE(applyOutputs(nullptr, StemSplitter, folder));
    EXPECT_FALSE(applyOutputs(&record, StemSplitter, ""));
    EXPECT_TRUE(QFileInfo::exists(folder) && QFileInfo::exists("in the working folder"));
}

} // namespace
