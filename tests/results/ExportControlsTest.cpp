/*
 * Clicks through the result page's export controls and judges them by what comes out: the files in
 * the song's folder, the toast and the queued event names. The fixture points the save location at
 * a fresh folder, and open() then loads a song in the mode under test. A click returns once its
 * export is over, so the checks follow it directly. The last two tests need no page.
 */
#include "app/Config.h"
#include "app/StoragePath.h"
#include "results/DownloadChangeWd.h"
#include "results/DownloadEvents.h"
#include "results/DownloadFormatWd.h"
#include "results/DownloadingOverlay.h"
#include "results/PageFixture.h"
#include "results/PopupPlacement.h"
#include "support/Files.h"
#include "widgets/AutoCloseFailedBox.h"
#include "widgets/AutoCloseMessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

class ExportControlsTest : public PageFixture {
protected:
    ExportControlsTest() { StoragePath::instance()->setSaveLocation(toQString(saveFolder)); }

    template <class Popup> Popup& openPopup(const char* combo) {
        click(*page, combo);
        if (auto* popup = shownWindow<Popup>())
            return *popup;
        // A reference has to be returned, so a popup that is missing ends the test here.
        throw std::runtime_error("the popup did not open");
    }

    // Aims at the indicator on the left: the middle of a wide box can lie beyond its text, where a
    // QCheckBox ignores the click.
    static void toggle(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, {8, box->height() / 2}); }

    template <class Box> static QString toastText() {
        const auto* toast = shownWindow<Box>();
        return toast ? child<QLabel>(*toast, "msgText").text() : QString();
    }

    const std::filesystem::path saveFolder = NewFolder();
    const std::filesystem::path songFolder = saveFolder / "My Song";
};

TEST_F(ExportControlsTest, ThePickerStoresItsChoiceOnlyOnSaveAndExportsFollowIt) {
    open(ModelType::RuvidRemover);
    auto& discarded = openPopup<DownloadFormatWd>("combAudioFormat");
    const QRect withoutDepth = discarded.geometry();
    click(discarded, "wavBtn");
    // The bit depth row appears with wav, so the popup grows by that row's height; closing it
    // without Save must leave the stored mp3 alone.
    EXPECT_EQ(discarded.height(), withoutDepth.height() + child(discarded, "bItDepthWd").sizeHint().height());
    discarded.close();
    EXPECT_EQ(Config::instance()->getSettingDownloadFormat(), "mp3");

    auto& picker = openPopup<DownloadFormatWd>("combAudioFormat");
    click(picker, "wavBtn");
    child<QComboBox>(picker, "comboSampleRate").setCurrentIndex(1);
    child<QComboBox>(picker, "comboBitDepth").setCurrentIndex(1);
    click(picker, "saveBtn");
    auto& combo = child<QComboBox>(*page, "combAudioFormat");
    // Home would move an ordinary combo box to its first entry; this one has to keep the saved
    // format.
    QTest::keyClick(&combo, Qt::Key_Home);
    EXPECT_EQ(combo.currentText(), "wav");

    click(*rows()[1], "singleDownloadBtn");
    // Index 1 was 48 kHz in one list and 24 bit in the other: 2 s * 48000 * 2 channels * 3 bytes =
    // 576000, with 200 bytes allowed for the header.
    EXPECT_NEAR(file_size(songFolder / "My Song_Vocals.wav"), 2 * 48000 * 2 * 3, 200);
    EXPECT_THAT(toastText<AutoCloseMessageBox>().toStdString(), testing::EndsWith("My Song_Vocals.wav"));
    EXPECT_THAT(sentEvents().mid(1),
                ElementsAre("results_download_settings_popup", "results_download", "results_download_wav_48k_24bit",
                            "Ruvid_Remover_download", "Ruvid_Remover_download_Ruvid"));
}

TEST_F(ExportControlsTest, RequestsAreIgnoredWhileAnExportRunsBehindItsOverlay) {
    open(ModelType::RuvidRemover);
    const QSignalSpy masks(page, &DealSongPlayerWd::sShowMainMask);
    QRect overlay;
    // Queued before the click, so that it runs from the event loop inside the export. Keys are
    // sent because they reach buttons that the overlay covers.
    QMetaObject::invokeMethod(
        page,
        [&] {
            overlay = window.findChild<DownloadingOverlay*>()->geometry();
            QTest::keyClick(&child(*page, "singleNoiseRemoverBtn"), Qt::Key_Space);
            QTest::keyClick(&child(*rows()[1], "singleDownloadBtn"), Qt::Key_Space);
        },
        Qt::QueuedConnection);
    click(*page, "singleNoiseRemoverBtn");

    // Centred in the 1280 by 632 window: (1280 - 440) / 2 = 420 and (632 - 180) / 2 = 226.
    EXPECT_EQ(overlay, QRect(420, 226, 440, 180));
    // The row's own Download would have added "My Song_Vocals.mp3", and a second Download All
    // another pair of masks.
    EXPECT_THAT(NamesIn(songFolder), ElementsAre("My Song_Instrumental.mp3", "My Song_Ruvid.mp3"));
    EXPECT_EQ(masks, (QList<QVariantList>{{true}, {false}}));
}

TEST_F(ExportControlsTest, AFullDiskShowsTheErrorAndLeavesNothing) {
    open(ModelType::NoiseRemover);
    // Set after open(), which has tracks of its own to write; the export then fails with EFBIG,
    // whose text the toast shows.
    const FileSizeLimit fullDisk(100'000);
    click(*page, "singleNoiseRemoverBtn");
    EXPECT_EQ(toastText<AutoCloseFailedBox>(), "File too large");
    EXPECT_THAT(NamesIn(songFolder), IsEmpty());
    EXPECT_THAT(sentEvents(), IsEmpty());
    EXPECT_FALSE(window.findChild<DownloadingOverlay*>()->isVisible());
}

/// In a save folder that everybody may write, another user made the song's folder first, to take or read what is
/// exported there: a track's Download writes nothing into it and saves into "My Song (1)" of the user's own instead;
/// once her folder is gone, the same Download makes the user's own and saves there.
TEST_F(ExportControlsTest, ATrackIsNotExportedIntoASongFolderThatAnotherUserMadeFirst) {
    constexpr uid_t kNobody = 65534;
    // With the sticky bit, as on /tmp, users may add names here but not remove or rename what
    // belongs to someone else.
    std::filesystem::permissions(saveFolder, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    std::filesystem::create_directory(songFolder);
    std::filesystem::permissions(songFolder, std::filesystem::perms::all);
    if (chown(songFolder.c_str(), kNobody, kNobody) != 0)
        GTEST_SKIP() << "only root can make a folder of another user";
    open(ModelType::RuvidRemover);

    click(*rows()[1], "singleDownloadBtn");
    EXPECT_THAT(toastText<AutoCloseMessageBox>().toStdString(), testing::EndsWith("My Song (1)/My Song_Vocals.mp3"));
    EXPECT_THAT(NamesIn(songFolder), IsEmpty());
    EXPECT_THAT(NamesIn(saveFolder), ElementsAre("My Song", "My Song (1)"));
    if (auto* toast = shownWindow<AutoCloseMessageBox>())
        toast->close(); // So that the next toast is not taken for this one.

    std::filesystem::remove(songFolder);
    click(*rows()[1], "singleDownloadBtn");
    EXPECT_THAT(toastText<AutoCloseMessageBox>().toStdString(), testing::EndsWith("My Song/My Song_Vocals.mp3"));
    EXPECT_THAT(NamesIn(songFolder), ElementsAre("My Song_Vocals.mp3"));
}

TEST_F(ExportControlsTest, TheChooserExportsTheCheckedStemsAndRemembersThem) {
    open(ModelType::StemSplitter);
    auto& chooser = openPopup<DownloadChangeWd>("combDownload");
    auto& all = child<QCheckBox>(chooser, "allCheckBox");
    // The box starts checked, so this clears the stems, and with none left the download is
    // disabled.
    toggle(&all);
    EXPECT_FALSE(child(chooser, "downloadBtn").isEnabled());
    for (QCheckBox* box : chooser.findChildren<QCheckBox*>()) {
        if (box->text() == "Drums" || box->text() == "Vocals")
            toggle(box);
    }
    click(chooser, "downloadBtn");
    EXPECT_THAT(NamesIn(songFolder), ElementsAre("My Song_Drums.mp3", "My Song_Ruvid.mp3"));
    // The first three events are the general ones that the DownloadEvents test lists. The box
    // "Vocals" stands for the track that files and events call Ruvid; the events follow the order
    // of the tracks.
    EXPECT_THAT(sentEvents().mid(3), ElementsAre("Stem_Splitter_download_Ruvid", "Stem_Splitter_download_Drum"));

    auto& allAgain = child<QCheckBox>(openPopup<DownloadChangeWd>("combDownload"), "allCheckBox");
    EXPECT_EQ(allAgain.checkState(), Qt::PartiallyChecked);
    // From partly checked the box goes to checked, and that is stored at once, without Download.
    toggle(&allAgain);
    EXPECT_EQ(SonaroDatabase::instance()->loadStemDownloadSettings(), StemDownloadSettings());
}

TEST_F(ExportControlsTest, TheMixFollowsTheSliders) {
    Config::instance()->setSettingDownloadFormat("wav");
    open(ModelType::StemSplitter);
    auto& chooser = openPopup<DownloadChangeWd>("combDownload");
    click(chooser, "mixBtn");
    // Row 0 starts muted, so the loop leaves it out. Row 3 at half volume is what remains of the
    // mix: 200 * 4 = 800 Hz at 0.15 / 2 = 0.075.
    for (int row = 1; row < 6; ++row)
        child<QSlider>(*rows()[row], "horizontalSlider").setValue(row == 3 ? 50 : 0);

    QStringList shown;
    for (const QLabel* label : chooser.findChildren<QLabel*>("valueLabel"))
        shown << label->text();
    EXPECT_THAT(shown, ElementsAre("0%", "0%", "0%", "50%", "0%", "0%"));

    click(chooser, "downloadBtn");
    EXPECT_LT(PeakError(ReadAudio(songFolder / "My Song_Mix.wav"), Tone(800, kFrames, 44100, 2, 0.075f)), 1e-4f);
    EXPECT_EQ(sentEvents().last(), "Stem_Splitter_download_Mix");
}

TEST(DownloadEvents, NameTheWholeOnlyWhereThereAreSeveralStems) {
    const QStringList all{"ruvid", "drums", "bass", "piano", "guitar", "other"};
    EXPECT_THAT(stemsDownloadEvents(all), ElementsAre("results_download", "results_download_mp3_44.1k",
                                                      "Stem_Splitter_download", "Stem_Splitter_download_All"));
    EXPECT_EQ(allTracksDownloadEvents(ModelType::NoiseRemover).last(), "Noiser_Remover_download");
    Config::instance()->setSettingDownloadFormat("mp4");
    EXPECT_THAT(allTracksDownloadEvents(0), ElementsAre("results_download"));
}

TEST(PopupPlacement, StaysOnTheScreen) {
    const QRect screen(0, 0, 1000, 800);
    // The popup ends at the anchor's right edge, 8 below it: 699 - 300 = 399 and 131 + 8 = 139.
    // Past the screen's right edge it is held at 999 - 300 = 699, past the left at 0. With the
    // anchor at y 700 there is no room below, so it goes above: 700 - 8 - 200 = 492.
    const std::pair<QPoint, QPoint> anchorsAndCorners[] = {
        {{600, 100}, {399, 139}}, {{950, 100}, {699, 139}}, {{10, 100}, {0, 139}}, {{600, 700}, {399, 492}}};
    for (const auto& [anchor, corner] : anchorsAndCorners)
        EXPECT_EQ(popupCorner({300, 200}, {anchor, QSize(100, 32)}, screen), corner);
}

} // namespace
