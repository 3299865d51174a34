#include "tasks/WavLength.h"

#include <QFile>
#include <QtEndian>

namespace {

constexpr qint64 kRiffHeaderBytes = 12;
constexpr qint64 kChunkHeaderBytes = 8;
/// A header that is still not at its samples after this many chunks is not one that a writer of ours made.
constexpr int kMaxChunks = 64;
/// What a writer that could not go back to the header leaves there.
constexpr quint32 kOpenLength = 0xFFFFFFFF;

} // namespace

bool isCutShortWav(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 fileBytes = file.size();
    const QByteArray riff = file.read(kRiffHeaderBytes);
    if (riff.size() < kRiffHeaderBytes || !riff.startsWith("RIFF") || riff.mid(8) != "WAVE")
        return false;

    qint64 offset = kRiffHeaderBytes;
    for (int chunk = 0; chunk < kMaxChunks; ++chunk) {
        if (!file.seek(offset))
            return true;
        const QByteArray header = file.read(kChunkHeaderBytes);
        if (header.size() < kChunkHeaderBytes)
            return true; // Ends within the header, before any sample.
        const quint32 chunkBytes = qFromLittleEndian<quint32>(header.constData() + 4);
        if (header.startsWith("data"))
            return chunkBytes != kOpenLength && offset + kChunkHeaderBytes + chunkBytes > fileBytes;
        offset += kChunkHeaderBytes + chunkBytes + (chunkBytes & 1);
    }
    return false;
}
