#pragma once

#include "e2e/DesktopTest.h"
#include "e2e/Screen.h"
#include "mainwindow/TaskCells.h"
#include "support/TestServices.h"
#include "tasks/AudioDealInfo.h"

#include <span>

namespace test {

/// Works the real program as a user does, against the local services. Rows count from the top, where new ones appear.
///
///     startSonaro();
///     separate(writeSong("song.wav", 2), ModelType::StemSplitter);
///     screen.click(cell(0, TitleColumn));   // Opens the result.
class UserTest : public DesktopTest {
protected:
    UserTest();

    /// Seeded stereo noise, in the folder where the file dialog opens. Returns the name, which must be ASCII.
    static QString writeSong(const QString& name, int seconds);
    static QString writeSong(const QString& name, std::span<const float> samples);

    /// The whole way from "+ Add Files" to a finished top row.
    void separate(const QString& song, int modelType);

    // Its steps.
    void addSongs(const QStringList& names);
    /// In the open "Select Model" dialog.
    void chooseMode(int modelType);
    /// Chooses it, downloads the mode's package when it is missing, then presses Start.
    void startMode(int modelType);
    [[nodiscard]] bool rowBecomes(int row, QueueTaskStatus status);

    /// On the result page: asks for every track, each in a file of its own.
    void exportAllTracks();
    /// Waits until the file lies in the save folder and the export is over.
    void awaitExport(const std::filesystem::path& file);

    /// As stored; the name is that of `writeSong`.
    static AudioDealInfo storedRecord(const QString& song);

    static QStringList cell(int row, TaskColumn column);
    /// Waits for the row.
    int statusData(int row, int role);

    const std::filesystem::path saveFolder;
    TestServices services;
    Screen screen;
};

} // namespace test
