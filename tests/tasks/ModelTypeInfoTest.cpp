/*
 * Checks that the catalogue of modes and the song record fit together. A mode is a single bit, and
 * through the catalogue it leads to an order field, result path fields and track rows of the
 * record. The tests write through these links and look for fields that two modes share, and for
 * values that are no mode.
 */
#include "tasks/ModelTypeInfo.h"

#include "support/Files.h"
#include "support/Qt.h"

#include <gmock/gmock.h>

namespace {

using namespace ModelType;

TEST(ModeCatalogue, NoTwoModesShareAField) {
    AudioDealInfo record;
    int resultFields = 0;
    for (const int mode : modelTypesInMask(~0)) {
        // A field shared with an earlier mode would already hold that mode's negative number
        // instead of 0.
        EXPECT_EQ(orderValueForType(record, mode), 0) << mode;
        record.setModelOrder(mode, -mode);
        EXPECT_EQ(orderValueForType(record, mode), -mode);
        for (const ModelStemInfo& stem : modelTypeInfo(mode).stems) {
            EXPECT_EQ(record.*stem.recordPathField, "") << stem.label;
            record.*stem.recordPathField = "taken";
            ++resultFields;
        }
    }
    EXPECT_EQ(resultFields, 21);
    // Ties the generic setter to a named field, which the loop alone would not do.
    EXPECT_EQ(record.noise_order, -NoiseRemover);
}

TEST(ModeCatalogue, OnlyTheMixerLacksTheOriginalRow) {
    const auto rows = [](int mode) {
        QStringList labels;
        for (const ModelTrackInfo& track : modelTypeInfo(mode).tracks)
            labels << track.label + (track.multitrackRow ? "*" : "");
        // The star marks a multitrack row, and joining the labels makes their order count too.
        return labels.join(',');
    };
    EXPECT_EQ(rows(RuvidRemover), "Original,Vocals,Instrumental");
    EXPECT_EQ(rows(StemSplitter), "Ruvid*,Drums*,Bass*,Piano*,Guitar*,Other*");
    EXPECT_EQ(rows(NoiseRemover), "Original,Cleaned");
}

TEST(ModeCatalogue, AnythingButOneOfTheNineBitsIsNoMode) {
    // No bit, two bits at once, and the bit just above the highest mode, 0x100.
    for (const int value : {0, 3, 0x200}) {
        AudioDealInfo record;
        record.setModelOrder(value, 5);
        EXPECT_EQ(record, AudioDealInfo());
        EXPECT_EQ(modelTypeId(value), "");
        EXPECT_FALSE(hasAllOutputFiles(record, value));
    }
    // 0x305 is 0x200 + 0x100 + 4 + 1; the unknown 0x200 is dropped.
    EXPECT_EQ(modelTypesInMask(0x305), QList({1, 4, 0x100}));
}

TEST(SongRecord, ATaskIsDoneOnlyWhileAllItsFilesExist) {
    AudioDealInfo record;
    record.ruvid_path = test::toQString(test::WriteFile(test::NewFolder() / "vocals.wav", ""));
    EXPECT_FALSE(hasAllOutputFiles(record, RuvidRemover));
    // Only existence is checked, so both results may name one file, and removing it then takes
    // away both.
    record.instrumental_path = record.ruvid_path;
    EXPECT_TRUE(hasAllOutputFiles(record, RuvidRemover));
    std::filesystem::remove(test::toPath(record.ruvid_path));
    EXPECT_FALSE(hasAllOutputFiles(record, RuvidRemover));
}

TEST(SongRecord, RemovingAModeForgetsItsFeedbackAndNoOther) {
    AudioDealInfo record;
    record.addModelType(DrumRemover | BassRemover);
    record.need_feedback = DrumRemover | BassRemover;
    record.removeModelType(DrumRemover);
    EXPECT_FALSE(record.hasModelType(DrumRemover) || record.hasFeedback(DrumRemover));
    EXPECT_TRUE(record.hasModelType(BassRemover) && record.hasFeedback(BassRemover));
}

} // namespace
