#pragma once

#include "e2e/DesktopTest.h"
#include "e2e/Screen.h"
#include "mainwindow/TaskCells.h"
#include "support/TestServices.h"

namespace test {

/// Works the real program as a user does, against the local services. Rows count from the top, where new ones appear.
///
///     startSonaro();
///     separate(writeSong("song.wav", 2), ModelType::StemSplitter);
///     screen.click(cell(0, TitleColumn));   // Opens the result.
class UserTest : public DesktopTest {
protected:
    /// Seeded stereo noise, in the folder where the file dialog opens. Returns the name, which must be ASCII.
    static QString writeSong(const QString& name, int seconds);

    /// The whole way from "+ Add Files" to a finished top row.
    void separate(const QString& song, int modelType);

    // Its steps.
    void addSongs(const QStringList& names);
    /// In the open "Select Model" dialog. Downloads the mode's package when it is missing, then presses Start.
    void startMode(int modelType);
    [[nodiscard]] bool rowBecomes(int row, QueueTaskStatus status);

    static QStringList cell(int row, TaskColumn column);
    /// Waits for the row.
    int statusData(int row, int role);

    TestServices services;
    Screen screen;
};

} // namespace test
