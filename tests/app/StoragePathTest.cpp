#include "app/StoragePath.h"

#include "app/Database.h"
#include "app/Files.h"
#include "support/Files.h"
#include "support/Qt.h"

#include <QDir>
#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

QString rememberedLocation() {
    return Database::instance()->currentLocation().value_or(SaveLocation{}).path;
}

TEST(StoragePath, AChosenFolderIsCreatedRememberedAndAnnounced) {
    StoragePath* paths = StoragePath::instance();
    const QSignalSpy chosen(paths, &StoragePath::sGlobalLocationChange);
    const QSignalSpy used(paths, &StoragePath::sUseLocation);
    const QString folder = QDir::homePath() + "/AC\\DC's stems";

    const int id = paths->setSaveLocation(folder);
    EXPECT_TRUE(dirExists(folder));
    EXPECT_EQ(chosen.value(0), QVariantList{folder + '/'});
    EXPECT_EQ(paths->setSaveLocation(folder + '/'), id);
    EXPECT_EQ(paths->nativeSaveLocation(), folder);
    EXPECT_EQ(rememberedLocation(), folder + '/');
    ASSERT_TRUE(test::waitUntil([&] { return !used.isEmpty(); }));
    EXPECT_EQ(used.last(), (QVariantList{id, folder + '/'}));
}

TEST(StoragePath, AFolderThatCannotBeMadeGivesWayToTheStorageFolder) {
    StoragePath* paths = StoragePath::instance();
    const QSignalSpy used(paths, &StoragePath::sUseLocation);
    paths->setSaveLocation(test::toQString(test::WriteFile(test::NewFolder() / "file", "") / "stems"));
    EXPECT_EQ(paths->saveLocation(), QDir::homePath() + "/.local/share/Sonaro/storage/");
    EXPECT_EQ(rememberedLocation(), StoragePath::storageDir());
    EXPECT_EQ(used.size(), 1);
}

TEST(StoragePath, AnExportIntoAVanishedFolderGoesToDownloads) {
    StoragePath* paths = StoragePath::instance();
    paths->setSaveLocation(QDir::homePath() + "/usb");
    ASSERT_TRUE(QDir::home().rmdir("usb") && QDir::home().rmdir("Downloads/Sonaro"));
    EXPECT_EQ(paths->nativeSaveLocationOrDownloads(), QDir::homePath() + "/Downloads/Sonaro");
    EXPECT_TRUE(dirExists(rememberedLocation()));
    EXPECT_FALSE(QDir::home().exists("usb"));
}

TEST(StoragePath, TheLanguageFileHoldsACodeOrAName) {
    const auto file = test::toPath(StoragePath::storageDir() + ".lan");
    EXPECT_EQ(StoragePath::language(), "en");
    EXPECT_EQ(StoragePath::storedLanguage(), "");
    for (const auto& [content, code] :
         {std::pair{"German\r\nmore", "de"}, {"Netherlands", "nl"}, {"zh-tw\n", "zh-tw"}, {"English", ""}, {"", ""}}) {
        test::WriteFile(file, content);
        EXPECT_EQ(StoragePath::language(), code) << content;
    }
    for (const auto& [code, content] : {std::pair{"fr", "fr"}, {"en", ""}}) {
        EXPECT_EQ(StoragePath::language(code), code);
        EXPECT_EQ(test::ReadFile(file), content);
    }
}

} // namespace
