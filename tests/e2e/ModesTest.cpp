/*
 * Takes each mode from a song to its exported tracks with a song made of known sounds. Every
 * instrument is a tone or a noise of its own, so a track's content can be told by comparing it
 * with each of them. The table of modes lists which instruments each exported file must hold, and
 * one fixture separates, exports and checks for both tests.
 */
#include "app/Config.h"
#include "e2e/UserTest.h"
#include "support/AudioFiles.h"
#include "support/Files.h"
#include "support/Qt.h"
#include "support/Signals.h"
#include "tasks/ModelInstallStore.h"
#include "tasks/ModelTypeInfo.h"
#include "tasks/OutputFolders.h"
#include "tasks/RuvidSeparationSdkRunner.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numeric>

namespace fs = std::filesystem;

namespace test {
namespace {

using namespace ModelType;
using Samples = std::vector<float>;

constexpr int kRate = 44100;
// 17 frames more than three seconds, so a track cut or padded to whole seconds has the wrong
// length.
constexpr int kFrames = 3 * kRate + 17;

// The order matters: loops up to Hiss visit the instruments, loops up to PartCount the whole song.
enum Part { Voice, Drums, Bass, Piano, Guitar, Hiss, PartCount };

/// Sounds for the first `seconds` of every second.
Samples played(Samples sound, double seconds, float left, float right) {
    for (int frame = 0; frame < kFrames; ++frame) {
        // With 0.6 the frames 0 to 26459 of each 44100 sound and the rest are silent. Left and
        // right samples alternate.
        const bool sounds = frame % kRate < seconds * kRate;
        sound[2 * frame] *= sounds ? left : 0;
        sound[2 * frame + 1] *= sounds ? right : 0;
    }
    return sound;
}

/// What the starter models take for these instruments.
Samples soundOf(Part part) {
    switch (part) {
    case Voice:
        return played(Tone(700, kFrames), 0.6, 0.3f, 0.3f);
    case Drums:
        return played(SeededNoise(kFrames), 0.005, 0.6f, 0.6f);
    case Bass:
        return played(Tone(65, kFrames), 0.6, 0.3f, 0.3f);
    case Piano:
        // Piano and guitar differ in their channel too: one is on the right, the other on the
        // left.
        return played(Tone(1100, kFrames), 0.6, 0, 0.3f);
    case Guitar:
        return played(Tone(450, kFrames), 0.6, 0.3f, 0);
    default:
        // The hiss has no pauses, so it is alone wherever the instruments are silent.
        return played(SeededNoise(kFrames, 2, 2), 1, 0.02f, 0.02f);
    }
}

void add(Samples& sum, const Samples& sound) {
    std::ranges::transform(sum, sound, sum.begin(), std::plus());
}

Samples wholeSong() {
    Samples song(2 * kFrames);
    for (int part = 0; part < PartCount; ++part)
        add(song, soundOf(Part(part)));
    return song;
}

/// The parts of which the track holds more than half.
std::vector<Part> partsIn(const Samples& track) {
    std::vector<Part> parts;
    for (int part = 0; part < Hiss; ++part) {
        const Samples sound = soundOf(Part(part));
        const auto product = [&](const Samples& other) {
            return std::inner_product(sound.begin(), sound.end(), other.begin(), 0.0);
        };
        // A track with the whole part reaches the full product of the sound with itself; one with
        // 40 percent of it stays below half and does not count. This works because the sounds
        // hardly resemble each other.
        if (product(track) > product(sound) / 2)
            parts.push_back(Part(part));
    }
    // In the order of the enum, and compared as a list: the parts in the table of modes must be
    // written in that order.
    return parts;
}

struct Mode {
    int modelType;
    /// By their labels in the file names.
    std::map<std::string, std::vector<Part>> tracks;
};

// googletest finds this by its name and uses it to print the parameter in its messages.
void PrintTo(const Mode& mode, std::ostream* out) {
    *out << modelTypeInfo(mode.modelType).title;
}

// Has a name because the test with the graphics adapter uses it too. "Other" is empty, as the hiss
// is not counted as a part.
const Mode kStemSplitter{StemSplitter,
                         {{"Ruvid", {Voice}},
                          {"Drums", {Drums}},
                          {"Bass", {Bass}},
                          {"Piano", {Piano}},
                          {"Guitar", {Guitar}},
                          {"Other", {}}}};

const Mode kModes[]{
    {RuvidRemover, {{"Ruvid", {Voice}}, {"Instrumental", {Drums, Bass, Piano, Guitar}}}},
    kStemSplitter,
    {DrumRemover, {{"Drums", {Drums}}, {"No Drum", {Voice, Bass, Piano, Guitar}}}},
    {BassRemover, {{"Bass", {Bass}}, {"No Bass", {Voice, Drums, Piano, Guitar}}}},
    {PianoRemover, {{"Piano", {Piano}}, {"No Piano", {Voice, Drums, Bass, Guitar}}}},
    {GuitarRemover, {{"Guitar", {Guitar}}, {"No Guitar", {Voice, Drums, Bass, Piano}}}},
    {LeadBackSplitter, {{"Lead Ruvid", {Voice}}, {"Instrumental", {Drums, Bass, Piano, Guitar}}}},
    {NoiseRemover, {{"Cleaned", {Voice, Drums, Bass, Piano, Guitar}}}},
    {EchoReverbRemover, {{"No Echo & Reverb", {Voice, Drums, Bass, Piano, Guitar}}, {"Echo & Reverb", {}}}},
};

class Modes : public UserTest, public testing::WithParamInterface<Mode> {
protected:
    Modes() { Config::instance()->setSettingDownloadFormat("wav"); }

    void separateAndExport(const Mode& mode) {
        ASSERT_NO_FATAL_FAILURE(separate(writeSong("song.wav", wholeSong()), mode.modelType));
        screen.click(cell(0, TitleColumn));
        exportAllTracks();
        for (const auto& [label, parts] : mode.tracks)
            ASSERT_NO_FATAL_FAILURE(awaitExport(fileOf(label)));
        // Also fails on a track that the table does not list.
        EXPECT_EQ(NamesIn(saveFolder / "song").size(), mode.tracks.size());
        checkTracks(mode);
    }

private:
    static std::string fileOf(const std::string& label) { return "song/song_" + label + ".wav"; }

    void checkTracks(const Mode& mode) const {
        Samples sum(2 * kFrames);
        for (const auto& [label, parts] : mode.tracks) {
            const Samples track = ReadAudio(saveFolder / fileOf(label));
            // Also the noise remover's, which goes through another sample rate.
            ASSERT_EQ(track.size(), sum.size()) << label;
            EXPECT_EQ(partsIn(track), parts) << label;
            add(sum, track);
        }
        if (mode.modelType != NoiseRemover) {
            // The tracks together must give the song again: at 40 dB the error has a hundredth of
            // the signal's amplitude.
            EXPECT_GT(SignalToErrorDb(sum, wholeSong()), 40);
            return;
        }
        // From 1.7 to 1.95 seconds, after the tones have ended at 1.6, so only hiss is left. The
        // start, 149940, is even and thus falls on a left sample.
        const auto pause = std::span(sum).subspan(2 * kRate * 17 / 10, kRate / 2);
        EXPECT_LT(Rms(pause), Rms(soundOf(Hiss)) / 2);
    }
};

TEST_P(Modes, GoFromTheFileDialogToExportedTracksAndLeaveNothingWhenDeleted) {
    Program& sonaro = startSonaro();
    ASSERT_NO_FATAL_FAILURE(separateAndExport(GetParam()));

    screen.click({"backBtn"});
    screen.rightClick(cell(0, TitleColumn));
    screen.click({"deleteAction"});
    // Waits for the deletion to show before the output folder is looked at.
    screen.await({"GuidSonaroWd"});
    EXPECT_THAT(NamesIn(toPath(sdkOutputRoot())), testing::IsEmpty());
    quitSonaro();
    EXPECT_EQ(sonaro.exitCodeWithin(), 0);
}

INSTANTIATE_TEST_SUITE_P(Nine, Modes, testing::ValuesIn(kModes),
                         [](const auto& test) { return modelTypeId(test.param.modelType).toStdString(); });

// Not parameterised, so GetParam() must not be used here; the mode is passed by hand.
TEST_F(Modes, WithAGraphicsAdapterBrisvaneRunsAnEncryptedModel) {
    // Has to be set before the runner and the program start, as the program inherits it.
    const ScopedEnvironment adapters("SONARO_GRAPHICS_ADAPTERS", "Test Adapter:8192");
    const RuvidSeparationSdkRunner runner; // Gives this process the program's idea of an installed model.
    ASSERT_EQ(RuvidSeparationSdkRunner::defaultDevice(), "dml");

    // An installation that has no other worker.
    const fs::path built = toPath(sonaroPath()).parent_path();
    const fs::path folder = NewFolder();
    // Copied, not linked: on Linux Qt resolves a link to the program, and its folder would be the
    // build folder again.
    fs::copy_file(built / "Sonaro", folder / "Sonaro");
    for (const char* name : {"brisvane", "generic", "zelkskin.dll"})
        fs::create_symlink(built / name, folder / name);
    startSonaro({}, toQString(folder / "Sonaro"));
    ASSERT_NO_FATAL_FAILURE(separateAndExport(kStemSplitter));

    const fs::path package = toPath(installedModelPath(StemSplitter));
    // The whole content of the folder: no unencrypted model may lie beside the encrypted one.
    EXPECT_THAT(NamesIn(package), testing::ElementsAre(".model_install_complete_dml", "model.dat"));
    EXPECT_TRUE(ReadFile(package / "model.dat").starts_with("ZQMENC01"));
}

} // namespace
} // namespace test
