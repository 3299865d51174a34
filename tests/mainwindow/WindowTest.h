#pragma once

#include "mainwindow/MusicTableWidget.h"
#include "mainwindow/RuvidRemoveMainWindow.h"
#include "support/Widgets.h"
#include "tasks/AudioDealInfo.h"
#include "tasks/ModelType.h"

#include <gmock/gmock.h>

namespace test {

/// Seeded noise, in a folder of its own.
QString writeSong(const QString& name, double seconds = 0.2);

/// Stores a song with a task of the mode. Neither its file nor any result exists.
AudioDealInfo& storeSong(const QString& path, int modelType, qint64 order);

/// Creates the mode's result files in the folder and stores their paths.
void storeResults(AudioDealInfo& record, int modelType, const QString& folder);

/// Has every write to the song table fail from now on.
void breakSongTable();

/// The names of the analytics events so far.
QStringList sentEvents();

/// The real main window, off screen.
class WindowTest : public testing::Test {
protected:
    WindowTest();

    /// Also serves as a restart.
    void openWindow();
    void closeWindow() { m_window.reset(); }
    RuvidRemoveMainWindow& window() { return *m_window; }
    MusicTableWidget& table() { return child<MusicTableWidget>(window(), "musicTableWd"); }
    bool shows(const QString& name) { return child(window(), name).isVisible(); }

    /// The texts of the failure toasts on screen.
    static QStringList failureToasts();

    /// Of the visible rows, from the top.
    QStringList titles();
    QList<int> statuses();

    void clickCell(int row, TaskColumn column, QPoint fromCentre = {});
    QMenu& openRowMenu(int row);
    static void choose(QMenu& menu, const QString& actionName);
    void deleteRow(int row) { choose(openRowMenu(row), "deleteAction"); }
    void drop(const QStringList& paths);

private:
    std::unique_ptr<RuvidRemoveMainWindow> m_window;
};

} // namespace test
