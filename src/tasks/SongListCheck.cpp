#include "tasks/SongListCheck.h"

#include "app/Database.h"
#include "app/SqliteResult.h"
#include "platform/ProcessState.h"
#include "platform/ScratchFolder.h"
#include "platform/SetAside.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

SongListCheck damaged(const QString& finding) {
    return {SongListCheck::Verdict::Damaged, finding};
}

QString errnoText() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

SongListCheck fromError(const QSqlError& error) {
    const int code = sqlite::extendedCode(error);
    if (code == sqlite::kReadOnlyRollback)
        return {SongListCheck::Verdict::NeedsRollback, error.text()};
    if (const int primary = sqlite::primaryCode(error); primary == sqlite::kBusy || primary == sqlite::kLocked)
        return {SongListCheck::Verdict::Busy, error.text()};
    if (isUnusableListError(code))
        return damaged(error.text());
    // Anything else, such as a lack of memory, says nothing about the file.
    return {SongListCheck::Verdict::Sound, error.text()};
}

/// Opens the file for reading alone, unless `mayWrite`: a journal that needs rolling back then stops the check instead
/// of being played.
SongListCheck readThrough(const QString& file, bool mayWrite = false) {
    const QString name = "song list check";
    SongListCheck check;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", name);
        connection.setDatabaseName(file);
        if (!mayWrite)
            connection.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (!connection.open()) {
            check = fromError(connection.lastError());
        } else {
            QSqlQuery query(connection);
            query.setForwardOnly(true);
            if (!query.exec("PRAGMA integrity_check"))
                check = fromError(query.lastError());
            else if (!query.next())
                check = query.lastError().isValid() ? fromError(query.lastError()) : damaged("no answer to the check");
            else if (const QString first = query.value(0).toString(); first != "ok")
                check = damaged(first);
        }
        connection.close();
    }
    QSqlDatabase::removeDatabase(name);
    return check;
}

std::uint32_t bigEndianAt(const QByteArray& bytes, qint64 offset) {
    return qFromBigEndian<quint32>(bytes.constData() + offset);
}

bool isPowerOfTwoIn(std::uint32_t value, std::uint32_t least, std::uint32_t most) {
    return value >= least && value <= most && (value & (value - 1)) == 0;
}

} // namespace

bool isWholeJournal(const QByteArray& journal) {
    static const QByteArray kMagic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    constexpr qint64 kHeaderBytes = 28;
    constexpr std::uint32_t kAllToTheEnd = 0xFFFFFFFF;
    constexpr int kChecksumStrideBytes = 200;
    const qint64 size = journal.size();
    qint64 header = 0;
    while (header + kHeaderBytes <= size && journal.mid(header, kMagic.size()) == kMagic) {
        std::uint32_t records = bigEndianAt(journal, header + 8);
        const std::uint32_t checksumStart = bigEndianAt(journal, header + 12);
        const std::uint32_t sectorBytes = bigEndianAt(journal, header + 20);
        const std::uint32_t pageBytes = bigEndianAt(journal, header + 24);
        if (!isPowerOfTwoIn(sectorBytes, 32, 65536) || !isPowerOfTwoIn(pageBytes, 512, 65536))
            return false;
        const qint64 recordBytes = qint64{pageBytes} + 8;
        qint64 record = header + sectorBytes;
        if (records == kAllToTheEnd)
            records = static_cast<std::uint32_t>(std::max<qint64>(0, size - record) / recordBytes);
        for (std::uint32_t count = 0; count < records; ++count, record += recordBytes) {
            if (record + recordBytes > size || bigEndianAt(journal, record) == 0)
                return false;
            std::uint32_t checksum = checksumStart;
            for (qint64 at = pageBytes - kChecksumStrideBytes; at > 0; at -= kChecksumStrideBytes)
                checksum += static_cast<unsigned char>(journal.at(static_cast<int>(record + 4 + at)));
            if (checksum != bigEndianAt(journal, record + 4 + pageBytes))
                return false;
        }
        header = (record + sectorBytes - 1) / sectorBytes * sectorBytes;
    }
    return true;
}

namespace {

/// The files that SQLite keeps beside the list, by suffix, with what people call them.
constexpr std::array<std::pair<const char*, const char*>, 3> kCompanions{
    {{"-journal", "journal"}, {"-wal", "log"}, {"-shm", "shared memory"}}};

/// The names that the copies take in their folder: the list's, and its companions'.
const std::array<std::string, 4> kCopyNames{"list", "list-journal", "list-wal", "list-shm"};
constexpr const char* kCopyFolderSuffix = ".check";
/// Where an earlier version made each copy, with six characters of its own after it.
constexpr const char* kOldCopyFolderSuffix = ".check-";

SongListCheck unchecked(int error) {
    return {SongListCheck::Verdict::Unchecked, QString::fromLocal8Bit(std::strerror(error)), error};
}

/// How often the list is checked again when it changed while it was checked, before it is left to SQLite's locks.
constexpr int kMostChecks = 5;

platform::ProcessWide<std::function<void()>> listedHook;

/// Checks a copy of the list and of the files beside it, where SQLite may play a journal or a log into the list and
/// write the shared memory as it likes: the list itself is changed only once it is known to come out sound, and then
/// SQLite does the same to it at the next open. Nothing when a file that was listed went before it was copied: another
/// program that was writing the list has finished, and the copy is not what it left.
std::optional<SongListCheck> checkACopy(const QFileInfo& file, const std::vector<std::string>& present) {
    const std::filesystem::path folder = file.absolutePath().toStdString();
    const std::string name = file.fileName().toStdString();
    platform::ScratchFolder copies(folder, name + kCopyFolderSuffix, kCopyNames);
    if (!copies.isOpen())
        return unchecked(errno);
    if (*listedHook)
        (*listedHook)();
    for (const std::string& suffix : present) {
        switch (copies.copyIn(folder, name + suffix, "list" + suffix)) {
        case platform::ScratchFolder::Copy::Made:
            break;
        case platform::ScratchFolder::Copy::NoRoom:
            return unchecked(ENOSPC);
        case platform::ScratchFolder::Copy::Failed:
            if (errno == ENOENT)
                return std::nullopt;
            return damaged(QString("it or a file beside it cannot be read: ") + errnoText());
        }
    }
    const QString copy = QString::fromStdString((copies.path() / "list").string());
    if (QFile journal(copy + "-journal"); journal.exists()) {
        if (!journal.open(QIODevice::ReadOnly))
            return damaged("its journal cannot be read: " + journal.errorString());
        if (!isWholeJournal(journal.readAll()))
            return damaged("its journal cannot be rolled back whole");
    }
    const SongListCheck check = readThrough(copy, true);
    return check.verdict == SongListCheck::Verdict::NeedsRollback ? damaged(check.finding) : check;
}

} // namespace

bool isUnusableListError(int nativeErrorCode) {
    switch (nativeErrorCode & 0xFF) {
    case sqlite::kPermission:
    case sqlite::kInputOutput:
    case sqlite::kCorrupt:
    case sqlite::kCannotOpen:
    case sqlite::kNotADatabase:
        return true;
    default:
        return false;
    }
}

namespace {

/// Nothing when the list changed while it was checked.
std::optional<SongListCheck> checkOnce(const QString& file) {
    const QFileInfo info(file);
    const std::filesystem::path folder = info.absolutePath().toStdString();
    const std::string name = info.fileName().toStdString();
    const QString damageMark = file + Database::kDamageMarkSuffix;
    const bool damageWasMet = QFileInfo::exists(damageMark);
    switch (platform::KindOfEntry(folder, name)) {
    case platform::EntryKind::Missing:
        // The mark of a list that is gone says nothing of the new one.
        if (damageWasMet)
            QFile::remove(damageMark);
        return SongListCheck();
    case platform::EntryKind::Other:
        return damaged("its place holds something else");
    case platform::EntryKind::OwnFile:
        break;
    }
    if (damageWasMet)
        return damaged("damage was met in it while it was in use");
    if (info.size() == 0)
        return damaged("it has no bytes");
    std::vector<std::string> present{""};
    for (const auto& [suffix, called] : kCompanions) {
        switch (platform::KindOfEntry(folder, name + suffix)) {
        case platform::EntryKind::Missing:
            break;
        case platform::EntryKind::Other:
            return damaged(QString("its %1 is no file of the user's").arg(called));
        case platform::EntryKind::OwnFile:
            present.push_back(suffix);
            break;
        }
    }
    return present.size() > 1 ? checkACopy(info, present) : readThrough(file);
}

} // namespace

SongListCheck checkSongList(const QString& file) {
    const QFileInfo info(file);
    platform::RemoveOldScratchFolders(info.absolutePath().toStdString(),
                                      info.fileName().toStdString() + kOldCopyFolderSuffix, kCopyNames);
    for (int check = 0; check < kMostChecks; ++check) {
        if (const std::optional<SongListCheck> found = checkOnce(file))
            return *found;
    }
    // SQLite's own locks keep the start from a list that another program is writing.
    return {SongListCheck::Verdict::Busy, "it kept changing while it was checked"};
}

void setSongListCheckHookForTests(std::function<void()> hook) {
    *listedHook = std::move(hook);
}
