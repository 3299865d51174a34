#pragma once

#include "platform/HeldFolder.h"

#include <QList>
#include <QString>

#include <functional>
#include <future>
#include <optional>

// Writing the exported files. Each call runs on its caller's thread, streams its audio, never replaces a file and
// leaves none behind when it fails. `error` may be null; it receives a translated text.

struct AudioExportOptions {
    int sampleRate = 0; ///< Hz; 0 means the setting.
    int bitDepth = 16;  ///< Of a WAV: 16 or 24.
    qint64 bitRate = 0; ///< Of an MP3, in bits a second; 0 means 320000.
    /// Where given and above 0, the file is cut or padded with silence to this many frames; otherwise it is as long as
    /// its longest input. It is waited for only once the inputs have ended, so it may be worked out meanwhile, and it
    /// may differ from their length by a block at most.
    std::shared_future<qint64> frames;
};

struct AudioProbeInfo {
    QString format; ///< The file's suffix in lower case.
    int sampleRate = 0;
    int bitDepth = 16; ///< 16 or 24.
    qint64 bitRate = 0;
};

/// Where an exported file goes.
struct ExportTarget {
    QString path; ///< Becomes the name that the file took.
    /// Should the name be taken by the time the file is finished, this gives the next free one in turn, or an empty
    /// text when none is left. Without it the export fails then.
    std::function<QString()> nextFreePath;
    /// The folder of `path`, held open since the target was chosen: the file goes into it whatever is put at its path
    /// meanwhile. Without it the folder is opened when the file begins.
    std::optional<platform::HeldFolder> folder;
};

struct MixInput {
    QString path;
    double gain = 1;
};

int exportSampleRateSetting();
int exportBitDepthSetting();

/// "wav" or "mp3".
bool isExportFormat(const QString& format);

bool probeAudioFile(const QString& path, AudioProbeInfo* out, QString* error);

/// How many frames the song that a track was made from decodes to at `sampleRate`. The track has as many frames as
/// the song had at the track's rate: it tells the length, and the file at `songPath` only the last frame of it, where
/// it still decodes to that length. 0 when the track cannot be decoded. Worked out on a thread of its own.
std::shared_future<qint64> songFramesSoon(const QString& trackPath, const QString& songPath, int sampleRate);

/// The target's suffix decides the format. The source's channels are kept.
bool transcodeAudioFile(const QString& source, ExportTarget& target, const AudioExportOptions& options, QString* error);
bool transcodeAudioFile(const QString& source, const QString& target, const AudioExportOptions& options,
                        QString* error);

/// The clamped sum, with the first input's channels and the longest one's length.
bool mixAudioFiles(const QList<MixInput>& inputs, ExportTarget& target, const AudioExportOptions& options,
                   QString* error);
bool mixAudioFiles(const QList<MixInput>& inputs, const QString& target, const AudioExportOptions& options,
                   QString* error);
