#include "app/Config.h"
#include "app/Database.h"
#include "app/StoragePath.h"
#include "platform/ProcessState.h"
#include "support/PrivateHome.h"
#include "support/Qt.h"

#include <QDir>
#include <QFile>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <functional>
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

/// A pool thread keeps its connection from task to task, but a new home is a new run's: it has its own settings file.
TEST(SettingsThreads, APoolThreadOpensTheNextHomesFileOnceTheProcessStateIsForgotten) {
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    const auto onPool = [&pool](const std::function<void()>& work) {
        std::latch done(1); // Seen by ThreadSanitizer, which cannot see into Qt's own semaphore.
        QThread* thread = nullptr;
        pool.start([&] {
            thread = QThread::currentThread();
            work();
            done.count_down();
        });
        done.wait();
        return thread;
    };
    StoragePath::instance();
    QThread* const writer = onPool([] { Database::instance()->setConfigValue("colour", "red"); });

    platform::ForgetProcessState();
    const test::PrivateHome nextHome;
    StoragePath::instance();
    QString colour = "unread";
    QThread* const reader = onPool([&colour] { colour = Database::instance()->configValue("colour"); });
    pool.waitForDone();

    ASSERT_EQ(reader, writer) << "the same pool thread";
    EXPECT_EQ(colour, "");
    EXPECT_TRUE(QFile::exists(StoragePath::databaseFile()));
}

} // namespace
