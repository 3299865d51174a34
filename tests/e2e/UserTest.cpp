#include "e2e/UserTest.h"

#include "app/SonaroConfig.h"
#include "mainwindow/MusicTableWidget.h"
#include "models/ModelCatalogue.h"
#include "support/AudioFiles.h"
#include "support/Qt.h"
#include "support/Signals.h"
#include "tasks/ModelInstallStore.h"

namespace test {
namespace {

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

QString UserTest::writeSong(const QString& name, int seconds) {
    WriteAudio(toPath(SonaroConfig::instance()->getLastFileDir() + '/' + name), SeededNoise(44100LL * seconds));
    return name;
}

void UserTest::separate(const QString& song, int modelType) {
    addSongs({song});
    startMode(modelType);
    ASSERT_TRUE(waitUntil([&] {
        return screen.await(cell(0, TitleColumn)).text == song &&
               screen.await(cell(0, ModelColumn)).text == MusicTableWidget::modelTypeName(modelType);
    }));
    ASSERT_TRUE(rowBecomes(0, TaskDone));
}

void UserTest::addSongs(const QStringList& names) {
    screen.await({"RuvidRemoveMainWindow"});
    screen.click({screen.find({"GuidSonaroWd"}) ? "addFiles" : "addFilesBtn"});
    screen.type({"QFileDialog", "fileNameEdit"}, '"' + names.join("\" \"") + '"');
    Screen::pressKey("Return");
}

void UserTest::startMode(int modelType) {
    screen.click({"ModelItemWd", cardTitle(modelType)});
    if (!isModelTypeInstalled(modelType)) {
        screen.click({"model_download_required", "tryBtn"});
        ASSERT_TRUE(waitUntil([&] { return isModelTypeInstalled(modelType); }));
    }
    screen.click({"ModelSelectWd", "startBtn"});
    screen.awaitGone({"ModelSelectWd"});
}

bool UserTest::rowBecomes(int row, QueueTaskStatus status) {
    return waitUntil([&] { return statusData(row, kStatusRole) == status; }, std::chrono::minutes(2));
}

QStringList UserTest::cell(int row, TaskColumn column) {
    return {"musicTableWd", QString("%1,%2").arg(row).arg(int{column})};
}

int UserTest::statusData(int row, int role) {
    return screen.await(cell(row, StatusColumn)).userData.at(role - Qt::UserRole).toInt();
}

} // namespace test
