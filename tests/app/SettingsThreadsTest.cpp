#include "app/Config.h"
#include "app/Database.h"
#include "app/StoragePath.h"
#include "support/Qt.h"

#include <QDir>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <latch>

namespace {

constexpr int kJobs = 3;
constexpr int kRounds = 20;

void useSettings(const QString& user) {
    for (int round = 0; round < kRounds; ++round) {
        Database::instance()->setConfigValue(user, QString::number(round));
        EXPECT_EQ(Config::instance()->value(user), QString::number(round));
        Config::instance()->setAccountToken("token of " + user);
        EXPECT_TRUE(Config::instance()->getAccountToken().startsWith("token of "));
        EXPECT_TRUE(QDir(StoragePath::instance()->nativeSaveLocationOrDownloads()).exists());
    }
}

TEST(SettingsThreads, TheGuiAndThePoolUseThemAtOnce) {
    Config::instance();
    std::latch finished(kJobs);
    QThreadPool pool;
    pool.setMaxThreadCount(kJobs);
    for (int job = 0; job < kJobs; ++job) {
        pool.start([&finished, job] {
            useSettings(QString("job %1").arg(job));
            finished.count_down();
        });
    }
    for (int round = 0; round < kRounds; ++round)
        StoragePath::instance()->setSaveLocation(QDir::homePath() + QString("/stems %1").arg(round % 3));
    useSettings("gui");
    finished.wait();
    pool.waitForDone();

    EXPECT_EQ(Database::instance()->rows("SELECT id FROM config WHERE param = 'account_token'").size(), 1);
    EXPECT_EQ(Database::instance()->currentLocation().value_or(SaveLocation{}).path,
              StoragePath::instance()->saveLocation());
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), 1) << "a thread's connection ends with it";
}

} // namespace
