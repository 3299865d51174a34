/*
 * Drives the real main window as a user would, with synthetic mouse, menu and drop events, and
 * reads back what it shows. The free functions prepare what the window works on: songs on disk,
 * records in the shared database, or a database that fails. The fixture's constructor makes sure
 * of the schema first, so a test can store records before it calls openWindow. The helpers that
 * reach into the window need it open.
 */
#include "mainwindow/WindowTest.h"

#include "app/GAnalytics.h"
#include "mainwindow/RoundedMenu.h"
#include "mainwindow/TaskRecords.h"
#include "support/AudioFiles.h"
#include "support/Files.h"
#include "support/Signals.h"
#include "tasks/ModelTypeInfo.h"
#include "tasks/SonaroDatabase.h"
#include "widgets/AutoCloseFailedBox.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QMimeData>
#include <QTest>

namespace test {

QString writeSong(const QString& name, double seconds) {
    // The length is cut to whole samples: 0.2 seconds give 44100 * 0.2 = 8820.
    return toQString(WriteAudio(NewFolder() / toPath(name), SeededNoise(static_cast<int>(44100 * seconds))));
}

AudioDealInfo& storeSong(const QString& path, int modelType, qint64 order) {
    return *storeNewTask({.filePath = path}, modelType, order);
}

void storeResults(AudioDealInfo& record, int modelType, const QString& folder) {
    // Written as bytes, since the encoder refuses a folder reached through a link, as some tests give.
    const std::string wav = ReadFile(WriteAudio(NewFolder() / "stem.wav", SeededNoise(64)));
    // Each stem carries a pointer to the record's member for its path, so the mode's stems alone
    // decide which fields change.
    for (const ModelStemInfo& stem : modelTypeInfo(modelType).stems)
        record.*stem.recordPathField = toQString(WriteFile(toPath(folder + '/' + stem.key + ".wav"), wav));
    SonaroDatabase::instance()->upsertRecord(&record);
}

void breakSongTable() {
    ASSERT_TRUE(SonaroDatabase::instance()->exec("ALTER TABLE sonaro_files RENAME TO elsewhere"));
}

QStringList sentEvents() {
    // Only the first event of each saved payload counts; one without a name reads as an empty
    // string, which is dropped below.
    QStringList names;
    for (const QString& saved : GAnalytics::instance()->saveQueue())
        names << QJsonDocument::fromJson(saved.toUtf8())["events"][0]["name"].toString();
    names.removeAll({});
    return names;
}

QStringList WindowTest::failureToasts() {
    QStringList texts;
    for (QWidget* toast : QApplication::topLevelWidgets()) {
        if (qobject_cast<AutoCloseFailedBox*>(toast) && toast->isVisible())
            texts << child<QLabel>(*toast, "msgText").text();
    }
    return texts;
}

WindowTest::WindowTest() {
    SonaroDatabase::instance()->initSchema();
}

void WindowTest::openWindow() {
    // Assigning the new window alone would build it while the old one still lived.
    m_window.reset();
    SonaroDatabase::instance()->clearCache();
    m_window = std::make_unique<RuvidRemoveMainWindow>();
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
}

QStringList WindowTest::titles() {
    QStringList texts;
    for (int row = 0; row < table().rowCount(); ++row) {
        // Skips hidden rows, unlike statuses(), so the two lists may not line up by index.
        if (!table().isRowHidden(row))
            texts << table().item(row, TitleColumn)->text();
    }
    return texts;
}

QList<int> WindowTest::statuses() {
    QList<int> values;
    for (int row = 0; row < table().rowCount(); ++row)
        values << table().item(row, StatusColumn)->data(kStatusRole).toInt();
    return values;
}

void WindowTest::clickCell(int row, TaskColumn column, QPoint fromCentre) {
    const QPoint centre = table().visualItemRect(table().item(row, column)).center();
    QTest::mouseClick(table().viewport(), Qt::LeftButton, {}, centre + fromCentre);
}

QMenu& WindowTest::openRowMenu(int row) {
    // sendEvent returns only once the handler has, so the menu has to open without blocking to be
    // found below.
    QContextMenuEvent event(QContextMenuEvent::Mouse, table().visualItemRect(table().item(row, ActionColumn)).center());
    QApplication::sendEvent(table().viewport(), &event);
    return shown<RoundedMenu>();
}

void WindowTest::choose(QMenu& menu, const QString& actionName) {
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&child<QAction>(menu, actionName)).center());
}

void WindowTest::drop(const QStringList& paths) {
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    QMimeData data;
    data.setUrls(urls);
    QWidget& zone = child(window(), "guideWd");
    // With both actions offered, Shift makes Qt propose a move, so the check for a copy below
    // holds only if the zone changes the action itself.
    QDragEnterEvent enter({}, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&zone, &enter);
    ASSERT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    QDropEvent release({}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&zone, &release);
}

} // namespace test
