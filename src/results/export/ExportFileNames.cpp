#include "results/export/ExportFileNames.h"

#include <QDir>
#include <QRegularExpression>

namespace {

constexpr int kLastNumber = 9999;

/// Leaves room, within a name's 255 bytes, for a label, a number and an extension.
constexpr int kSongNameBytes = 200;

QString cutToBytes(QString text, int utf8Bytes) {
    while (text.toUtf8().size() > utf8Bytes)
        text.chop(text.at(text.size() - 1).isLowSurrogate() ? 2 : 1);
    return text;
}

} // namespace

QString sanitizeFileName(QString name) {
    name.replace(QRegularExpression(R"([<>:"/\\|?*])"), "_");
    name.remove(QRegularExpression(R"([\x00-\x1F])"));
    return name.trimmed().remove(QRegularExpression("[. ]+$"));
}

QString songNameOf(const QString& sourcePath) {
    const QString name = sanitizeFileName(cutToBytes(QFileInfo(sourcePath).completeBaseName(), kSongNameBytes));
    return name.isEmpty() ? "Audio" : name;
}

QString uniqueFilePath(const QString& folder, const QString& baseName, const QString& extension) {
    const QString base = sanitizeFileName(baseName);
    for (int number = 0; number <= kLastNumber; ++number) {
        const QString mark = number > 0 ? QString(" (%1)").arg(number) : QString();
        const QFileInfo candidate(QDir(folder), base + mark + '.' + extension);
        if (!candidate.exists() && !candidate.isSymLink())
            return candidate.filePath();
    }
    return {};
}
