#include "results/export/Transcoder.h"

#include "app/Config.h"
#include "media/Decoder.h"
#include "media/Encoder.h"
#include "media/Probe.h"
#include "tasks/Refusal.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

constexpr int kBlockFrames = 4096;
constexpr qint64 kDefaultBitRate = 320000;
/// Nobody but the user may change a saved file, whatever access list it inherits from its folder.
constexpr unsigned kExportRights = 0644;

/// The sentences of media::Error, listed for the translators. FFmpeg's own descriptions stay in English.
[[maybe_unused]] constexpr const char* kMediaTexts[] = {
    QT_TRANSLATE_NOOP("QObject", "The audio decoder is not available."),
    QT_TRANSLATE_NOOP("QObject", "Failed to create the audio decoder."),
    QT_TRANSLATE_NOOP("QObject", "Unsupported audio format."),
    QT_TRANSLATE_NOOP("QObject", "The audio encoder is not available."),
    QT_TRANSLATE_NOOP("QObject", "Failed to create the audio encoder."),
    QT_TRANSLATE_NOOP("QObject", "Failed to create the audio stream."),
    QT_TRANSLATE_NOOP("QObject", "Failed to allocate FFmpeg frame."),
    QT_TRANSLATE_NOOP("QObject", "Failed to allocate FFmpeg packet."),
    QT_TRANSLATE_NOOP("QObject", "Failed to initialize the audio converter."),
};

QString formatOf(const QString& path) {
    return QFileInfo(path).suffix().trimmed().toLower();
}

/// Sums its inputs block by block.
class Mixer {
public:
    Mixer(const QList<MixInput>& inputs, int sampleRate) : m_format{sampleRate, 0} {
        for (const MixInput& input : inputs) {
            m_stems.push_back({media::Decoder(input.path.toStdString(), m_format), static_cast<float>(input.gain)});
            m_format = m_stems.back().decoder.Format();
        }
        m_block.resize(kBlockFrames * m_format.channels);
    }

    media::AudioFormat format() const { return m_format; }

    /// Empty when every input has ended.
    std::span<const float> nextBlock() {
        m_sum.assign(m_block.size(), 0);
        std::size_t longest = 0;
        for (Stem& stem : m_stems) {
            const std::size_t count = stem.decoder.Read(m_block) * m_format.channels;
            for (std::size_t i = 0; i < count; ++i)
                m_sum[i] += m_block[i] * stem.gain;
            longest = std::max(longest, count);
        }
        for (float& sample : m_sum)
            sample = std::clamp(sample, -1.0f, 1.0f);
        return std::span(m_sum).first(longest);
    }

private:
    struct Stem {
        media::Decoder decoder;
        float gain;
    };

    media::AudioFormat m_format;
    std::vector<Stem> m_stems;
    std::vector<float> m_block;
    std::vector<float> m_sum;
};

std::function<std::filesystem::path()> nextFreeName(const ExportTarget& target) {
    if (!target.nextFreePath)
        return {};
    return [&target] { return std::filesystem::path(target.nextFreePath().toStdString()); };
}

/// Writes the mix as it comes, or where its length is to be that of `frames`, one block behind, so that the length is
/// needed only for the last block: it is cut to that length, or silence follows it up to there.
void writeBlocks(Mixer& mixer, media::Encoder& encoder, const std::shared_future<qint64>& frames) {
    if (!frames.valid()) {
        for (auto block = mixer.nextBlock(); !block.empty(); block = mixer.nextBlock())
            encoder.Write(block);
        return;
    }
    std::vector<float> held;
    std::size_t written = 0;
    for (auto block = mixer.nextBlock(); !block.empty(); block = mixer.nextBlock()) {
        if (!held.empty())
            encoder.Write(held);
        written += held.size();
        held.assign(block.begin(), block.end());
    }
    const std::size_t channels = mixer.format().channels;
    const auto wanted = frames.get() > 0 ? static_cast<std::size_t>(frames.get()) * channels : written + held.size();
    held.resize(std::min(held.size(), wanted - std::min(wanted, written)));
    if (!held.empty())
        encoder.Write(held);
    const std::vector<float> silence(kBlockFrames * channels);
    for (written += held.size(); written < wanted; written += std::min(silence.size(), wanted - written))
        encoder.Write(std::span(silence).first(std::min(silence.size(), wanted - written)));
}

void writeMix(const QList<MixInput>& inputs, ExportTarget& target, const AudioExportOptions& options) {
    Mixer mixer(inputs, options.sampleRate > 0 ? options.sampleRate : exportSampleRateSetting());
    const media::EncoderOptions encoding{.wav_encoding = options.bitDepth >= 24 ? media::WavEncoding::kPcm24
                                                                                : media::WavEncoding::kPcm16,
                                         .bit_rate = options.bitRate > 0 ? options.bitRate : kDefaultBitRate,
                                         .may_replace = false,
                                         .next_free_name = nextFreeName(target),
                                         .rights = kExportRights};
    const std::filesystem::path path = target.path.toStdString();
    media::Encoder encoder = target.folder ? media::Encoder(*target.folder, path.filename(), mixer.format(), encoding)
                                           : media::Encoder(path, mixer.format(), encoding);
    writeBlocks(mixer, encoder, options.frames);
    target.path = QString::fromStdString(encoder.Finish().string());
}

} // namespace

int exportSampleRateSetting() {
    return Config::instance()->getSettingDownloadSampleRate().trimmed().toLower() == "48khz" ? 48000 : 44100;
}

int exportBitDepthSetting() {
    return Config::instance()->getSettingDownloadBitDepth().trimmed().startsWith("24") ? 24 : 16;
}

bool isExportFormat(const QString& format) {
    return format == "wav" || format == "mp3";
}

bool probeAudioFile(const QString& path, AudioProbeInfo* out, QString* error) try {
    const auto audio = media::Probe(path.toStdString()).audio;
    if (!audio)
        return refuse(error, QObject::tr("No audio stream was found."));
    *out = {formatOf(path), audio->format.sample_rate, audio->bits_per_sample < 24 ? 16 : 24, audio->bit_rate};
    return true;
} catch (const media::Error& failure) {
    return refuse(error, QObject::tr(failure.what()));
}

namespace {

struct Stream {
    int sampleRate = 0;
    qint64 frames = 0;
};

/// The file decoded at its own rate.
Stream decodedStream(const QString& path) {
    media::Decoder decoder(path.toStdString());
    std::vector<float> block(kBlockFrames * decoder.Format().channels);
    Stream stream{decoder.Format().sample_rate};
    for (std::size_t read = decoder.Read(block); read > 0; read = decoder.Read(block))
        stream.frames += static_cast<qint64>(read);
    return stream;
}

/// None where the song was removed, or replaced by what is no song: the track alone tells then.
std::optional<Stream> songStream(const QString& path) try {
    return decodedStream(path);
} catch (const std::exception&) {
    return std::nullopt;
}

qint64 songFrames(const QString& trackPath, const QString& songPath, int sampleRate) try {
    const Stream track = decodedStream(trackPath);
    // Where the song's file is still the song that was separated, it tells the length to the frame, which a track
    // made at a lower rate than the song's cannot.
    if (const std::optional<Stream> song = songStream(songPath);
        song && media::ResampledFrames(song->frames, song->sampleRate, track.sampleRate) == track.frames)
        return media::ResampledFrames(song->frames, song->sampleRate, sampleRate);
    // Made at a higher rate than the export's, as the noise remover's track is from a song at 44.1 kHz, the track tells
    // the song's length at the export's rate to the frame: only that length resamples to the track's.
    const qint64 estimate = media::ResampledFrames(track.frames, track.sampleRate, sampleRate);
    for (const qint64 frames : {estimate - 1, estimate + 1}) {
        if (track.sampleRate > sampleRate && frames >= 0 &&
            media::ResampledFrames(frames, sampleRate, track.sampleRate) == track.frames)
            return frames;
    }
    return estimate;
} catch (const std::exception&) {
    return 0;
}

} // namespace

std::shared_future<qint64> songFramesSoon(const QString& trackPath, const QString& songPath, int sampleRate) {
    return std::async(std::launch::async, songFrames, trackPath, songPath, sampleRate).share();
}

bool transcodeAudioFile(const QString& source, ExportTarget& target, const AudioExportOptions& options,
                        QString* error) {
    return mixAudioFiles({MixInput{source}}, target, options, error);
}

bool transcodeAudioFile(const QString& source, const QString& target, const AudioExportOptions& options,
                        QString* error) {
    return mixAudioFiles({MixInput{source}}, target, options, error);
}

bool mixAudioFiles(const QList<MixInput>& inputs, const QString& target, const AudioExportOptions& options,
                   QString* error) {
    ExportTarget only{target};
    return mixAudioFiles(inputs, only, options, error);
}

bool mixAudioFiles(const QList<MixInput>& inputs, ExportTarget& target, const AudioExportOptions& options,
                   QString* error) try {
    if (inputs.isEmpty())
        return refuse(error, QObject::tr("No stem files are available for mix export."));
    if (!isExportFormat(formatOf(target.path)))
        return refuse(error, QObject::tr("Unsupported export format."));
    writeMix(inputs, target, options);
    return true;
} catch (const std::exception& failure) {
    return refuse(error, QObject::tr(failure.what()));
}
