/*
 * Holds the steps that the user-level tests share, from writing a song to waiting for its export.
 * Songs are written into the last used file folder, so that the file dialog finds them by bare
 * name. The helpers act through the screen and read results back from table cells or stored
 * records. Several use ASSERT macros, which end only the helper itself, so a caller that must stop
 * too wraps the call in ASSERT_NO_FATAL_FAILURE.
 */
#include "e2e/UserTest.h"

#include "app/SonaroConfig.h"
#include "app/StoragePath.h"
#include "mainwindow/MusicTableWidget.h"
#include "models/ModelCatalogue.h"
#include "support/AudioFiles.h"
#include "support/Files.h"
#include "support/Qt.h"
#include "support/Signals.h"
#include "tasks/ModelInstallStore.h"
#include "tasks/SonaroDatabase.h"

namespace test {
namespace {

// The title is the text by which chooseMode() finds the card on the screen.
QString cardTitle(int modelType) {
    for (const ModelCatalogueGroup& group : modelCatalogue()) {
        for (const ModelCatalogueEntry& entry : group.entries) {
            if (entry.modelType == modelType)
                return entry.title;
        }
    }
    throw std::invalid_argument("no such mode");
}

} // namespace

UserTest::UserTest() : saveFolder(NewFolder()) {
    // Runs before the test's body, so the program is started with the new folder already stored.
    StoragePath::instance()->setSaveLocation(toQString(saveFolder));
}

QString UserTest::writeSong(const QString& name, int seconds) {
    return writeSong(name, SeededNoise(44100LL * seconds));
}

QString UserTest::writeSong(const QString& name, std::span<const float> samples) {
    WriteAudio(toPath(SonaroConfig::instance()->getLastFileDir() + '/' + name), samples);
    return name;
}

void UserTest::separate(const QString& song, int modelType) {
    addSongs({song});
    startMode(modelType);
    screen.await(cell(0, ModelColumn));
    // Row 0 may still be an older one that is already done. The title alone does not tell them
    // apart when a song is separated twice, so the mode must match too before the status is
    // trusted.
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<ScreenItem> title = screen.find(cell(0, TitleColumn));
        const std::optional<ScreenItem> model = screen.find(cell(0, ModelColumn));
        return title && title->text == song && model && model->text == MusicTableWidget::modelTypeName(modelType);
    }));
    ASSERT_TRUE(rowBecomes(0, TaskDone));
}

void UserTest::addSongs(const QStringList& names) {
    screen.await({"RuvidRemoveMainWindow"});
    // The home page and the table have different buttons for adding songs; the main window is
    // awaited first, because find() looks only once.
    screen.click({screen.find({"GuidSonaroWd"}) ? "addFiles" : "addFilesBtn"});
    // Each name is quoted, which is how Qt's dialog takes several files: a.wav and b.wav become
    // "a.wav" "b.wav".
    screen.type({"QFileDialog", "fileNameEdit"}, '"' + names.join("\" \"") + '"');
    Screen::pressKey("Return");
}

void UserTest::chooseMode(int modelType) {
    screen.click({"ModelItemWd", cardTitle(modelType)});
}

void UserTest::startMode(int modelType) {
    chooseMode(modelType);
    // Downloads only when the package is missing; the start button is pressed once it counts as
    // installed.
    if (!isModelTypeInstalled(modelType)) {
        screen.click({"model_download_required", "tryBtn"});
        ASSERT_TRUE(waitUntil([&] { return isModelTypeInstalled(modelType); }));
    }
    screen.click({"ModelSelectWd", "startBtn"});
    screen.awaitGone({"ModelSelectWd"});
}

bool UserTest::rowBecomes(int row, QueueTaskStatus status) {
    // This polls, so a status that lasts only briefly can slip by between two looks.
    return waitUntil([&] { return statusData(row, kStatusRole) == status; }, std::chrono::minutes(2));
}

void UserTest::exportAllTracks() {
    // Without this wait, a page that is not up yet would look like one without "combDownload" and
    // take the wrong branch.
    screen.await({"labSongName"});
    if (screen.find({"combDownload"})) {
        screen.click({"combDownload"});
        screen.click({"Download Stems"});
    } else {
        screen.click({"singleNoiseRemoverBtn"});
    }
}

void UserTest::awaitExport(const std::filesystem::path& file) {
    ASSERT_TRUE(waitUntil([&] { return exists(saveFolder / file); }, std::chrono::minutes(2))) << file;
    // The file may exist while it is still being written; the overlay's end marks the finished
    // export.
    screen.awaitGone({"DownloadingOverlay"});
}

AudioDealInfo UserTest::storedRecord(const QString& song) {
    for (const auto& [path, record] : SonaroDatabase::instance()->selectAllRecords()) {
        // The slash keeps "song.wav" from matching a record of "my_song.wav".
        if (path.endsWith('/' + song))
            return *record;
    }
    throw std::runtime_error("no record of " + song.toStdString());
}

QStringList UserTest::cell(int row, TaskColumn column) {
    return {"musicTableWd", QString("%1,%2").arg(row).arg(int{column})};
}

int UserTest::statusData(int row, int role) {
    // The list begins at Qt::UserRole, so a role of Qt::UserRole + 2 is found at index 2.
    return screen.await(cell(row, StatusColumn)).userData.at(role - Qt::UserRole).toInt();
}

} // namespace test
