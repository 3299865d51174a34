/*
 * Builds file and folder names that are cleaned of forbidden characters and, where taken,
 * numbered.
 */
#include "results/export/ExportFileNames.h"

#include "platform/FileName.h"

#include <QDir>
#include <QRegularExpression>

QString sanitizeFileName(QString name) {
    name.replace(QRegularExpression(R"([<>:"/\\|?*])"), "_");
    name.remove(QRegularExpression(R"([\x00-\x1F])"));
    // Trailing dots and spaces go together, so "a. ." becomes "a".
    return name.trimmed().remove(QRegularExpression("[. ]+$"));
}

QString songNameOf(const QString& sourcePath) {
    // Drops only the last suffix: "a.b.mp3" gives "a.b".
    const std::string baseName = QFileInfo(sourcePath).completeBaseName().toStdString();
    const QString name = sanitizeFileName(QString::fromStdString(platform::ShortenForFileName(baseName)));
    return name.isEmpty() ? "Audio" : name;
}

QString numberedName(const QString& name, int number) {
    return number > 0 ? name + QString(" (%1)").arg(number) : name;
}

QString uniqueFilePath(const QString& folder, const QString& baseName, const QString& extension) {
    const QString base = sanitizeFileName(baseName);
    for (int number = 0; number <= kLastFileNumber; ++number) {
        const QFileInfo candidate(QDir(folder), numberedName(base, number) + '.' + extension);
        // exists() follows links and is false for a dangling one, so links are checked separately
        // and their names count as taken.
        if (!candidate.exists() && !candidate.isSymLink())
            return candidate.filePath();
    }
    return {};
}
