#include "app/CoverImagePath.h"
#include "mainwindow/AddFileDialog.h"
#include "mainwindow/AudioImportWorker.h"
#include "mainwindow/CoverThumbnail.h"
#include "mainwindow/WindowTest.h"
#include "models/ModelSelectWd.h"
#include "support/Files.h"
#include "support/PrivateHome.h"
#include "widgets/AutoCloseMessageBox.h"

#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace fs = std::filesystem;

namespace test {
namespace {

using Import = WindowTest;

/// Three songs, seven files to skip, and entries that are not even counted.
QString mixedFolder() {
    const fs::path folder = NewFolder();
    fs::create_directories(folder / "disc 2");
    fs::copy(toPath(writeSong("a.mp3")), folder / "LOUD.MP3");
    fs::copy(toPath(writeSong("b.flac")), folder / "disc 2" / "歌.tar.flac");
    fs::copy(toPath(writeSong("c.wav")), folder / "c.wav");

    WriteFile(folder / "damaged.wav", SeededBytes(5000));
    WriteFile(folder / "empty.mp3", "");
    WriteFile(folder / "empty.flac", "");
    WriteFile(folder / "notes.txt", "words");
    fs::copy(folder / "c.wav", folder / "c.aif");
    // Names that are not UTF-8: no text can name these songs, so they cannot be imported.
    fs::copy(folder / "c.wav", folder / "Lat\xE9.wav");
    fs::create_directories(folder / "disc \xFF");
    fs::copy(folder / "c.wav", folder / "disc \xFF" / "d.wav");

    fs::copy(folder / "c.wav", folder / ".hidden.wav");
    fs::create_directory_symlink(folder, folder / "disc 2" / "cycle");
    return toQString(folder);
}

TEST_F(Import, ADroppedFolderIsSummedUpBeforeTheModeIsAskedFor) {
    openWindow();
    QString summary;
    bool asked = false;
    whenShown<AutoCloseMessageBox>([&](QWidget& toast) { summary = child<QLabel>(toast, "msgText").text(); });
    whenShown<ModelSelectWd>([&](QDialog& dialog) {
        asked = true;
        dialog.reject();
    });
    drop({mixedFolder()});
    EXPECT_TRUE(shows("maskWidget"));

    ASSERT_TRUE(waitUntil([&] { return asked && !summary.isEmpty(); }));
    EXPECT_EQ(summary, "3 files added. 7 files skipped (unsupported format or invalid).");
    EXPECT_THAT(sentEvents(), testing::IsSupersetOf({"add_files_drag", "file_import", "add_files_format_limit"}));
    EXPECT_FALSE(shows("maskWidget"));
    EXPECT_TRUE(shows("homeWdPage"));
}

/// Escape and a close from the window manager cancel too: a hidden dialog would leave the window dimmed and deaf to
/// clicks until the whole folder had been read.
TEST_F(Import, CancelDropsWhatWasFoundAndTheNextImportStartsAfresh) {
    openWindow();
    const std::function<void(AddFileDialog&)> ways[] = {
        [](AddFileDialog& dialog) { click(dialog, "btnClose"); },
        [](AddFileDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); },
        [](AddFileDialog& dialog) { dialog.close(); }};
    for (const auto& cancel : ways) {
        drop({mixedFolder()});
        cancel(shown<AddFileDialog>());
        ASSERT_TRUE(waitUntil([&] { return !window().findChild<AddFileDialog*>(); }));
        EXPECT_EQ(shownWindow<AutoCloseMessageBox>(), nullptr);
        EXPECT_EQ(window().findChild<ModelSelectWd*>(), nullptr);
        EXPECT_FALSE(shows("maskWidget"));
    }

    drop({"/no/such.mp3"});
    ASSERT_TRUE(waitUntil([] { return shownWindow<AutoCloseMessageBox>(); }));
    EXPECT_TRUE(child<QLabel>(window(), "msgText").text().startsWith("0 files added. 1 files skipped"));
    EXPECT_EQ(window().findChild<ModelSelectWd*>(), nullptr);
}

TEST(AddFileDialog, FillsItsBarAsFarAsTheImportHasCome) {
    AddFileDialog dialog;
    dialog.show();
    dialog.onProgressUpdated("/music/a.mp3", 3, 7);
    EXPECT_EQ(child<QLabel>(dialog, "lblPercent").text(), "3/7");

    const QImage bar = child(dialog, "progressBar").grab().toImage();
    EXPECT_GT(bar.pixelColor(bar.width() * 40 / 100, 4).saturation(), 128);
    EXPECT_LT(bar.pixelColor(bar.width() * 45 / 100, 4).saturation(), 128);
}

TEST(AudioImportWorker, StopsBeforeTheNextFileWhenCancelled) {
    qRegisterMetaType<AudioInfo>();
    AudioImportWorker worker;
    QSignalSpy accepted(&worker, &AudioImportWorker::fileProcessed);
    QSignalSpy progress(&worker, &AudioImportWorker::progressUpdated);
    QSignalSpy finished(&worker, &AudioImportWorker::finished);
    QObject::connect(&worker, &AudioImportWorker::fileProcessed, [&] { worker.cancel(); });

    worker.processFiles({mixedFolder(), writeSong("last.wav")});
    EXPECT_EQ(accepted.size(), 1);
    EXPECT_EQ(finished.size(), 1);
    ASSERT_EQ(progress.size(), 1);
    EXPECT_EQ(progress[0].mid(1), (QVariantList{1, 7}));
}

/// A FLAC file titled "Größe", with the picture as its cover.
void writeTaggedSong(const QString& song, const QString& picture) {
    QImage red(64, 64, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.save(picture);
    ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-i", writeSong("plain.wav", 2.9), "-i", picture, "-c:v",
                                           "copy", "-disposition:v", "attached_pic", "-metadata", "TITLE=Größe", song}),
              0);
}

TEST(AudioImportWorker, ReadsTitleAndLengthAndKeepsTheCoverAsItIs) {
    const fs::path folder = NewFolder();
    const QString picture = toQString(folder / "cover.png");
    const QString song = toQString(folder / "tagged.flac");
    writeTaggedSong(song, picture);

    AudioInfo info;
    ASSERT_TRUE(probeImportedFile(song, info));
    EXPECT_EQ(info.title, "Größe");
    EXPECT_EQ(info.duration, "00:02");
    EXPECT_EQ(info.coverPath, coverImagePath(song));
    EXPECT_EQ(ReadFile(toPath(info.coverPath)), ReadFile(toPath(picture)));
    EXPECT_EQ(coverThumbnail(info.coverPath, 1).toImage().pixelColor(14, 14), Qt::red);
}

/// Below a folder that everybody may write, another user could swap the cover folder for one of hers.
TEST(AudioImportWorker, KeepsNoCoverAnywhereWhereItsFolderIsRefused) {
    const fs::path folder = NewFolder();
    const QString song = toQString(folder / "tagged.flac");
    writeTaggedSong(song, toQString(folder / "cover.png"));
    const fs::path open = NewFolder("open");
    fs::permissions(open, fs::perms::all);
    const ScopedEnvironment data("XDG_DATA_HOME", (open / "data").string());
    const fs::path working = NewFolder("working");
    const fs::path before = fs::current_path();
    fs::current_path(working);

    AudioInfo info;
    const bool probed = probeImportedFile(song, info);
    fs::current_path(before);
    EXPECT_TRUE(probed);
    EXPECT_EQ(info.title, "Größe");
    EXPECT_EQ(info.coverPath, "");
    EXPECT_THAT(NamesIn(working), testing::IsEmpty()) << "nothing in the working folder instead";
    EXPECT_THAT(NamesIn(open), testing::IsEmpty());
}

} // namespace
} // namespace test
