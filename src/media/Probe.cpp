#include "media/Probe.h"

#include "media/Ffmpeg.h"
#include "media/FileBytes.h"

#include <optional>
#include <span>

namespace media {
namespace {

int BitsPerSample(const AVCodecParameters& codec) {
    if (codec.bits_per_raw_sample > 0)
        return codec.bits_per_raw_sample;
    return codec.bits_per_coded_sample > 0 ? codec.bits_per_coded_sample : av_get_bits_per_sample(codec.codec_id);
}

std::string FirstAttachedPicture(const AVFormatContext& input) {
    for (const AVStream* stream : std::span(input.streams, input.nb_streams)) {
        if (stream->disposition & AV_DISPOSITION_ATTACHED_PIC)
            return {stream->attached_pic.data, stream->attached_pic.data + stream->attached_pic.size};
    }
    return {};
}

/// Where the song's bytes end, where the container's length is unknown or estimated from all of the file's bytes:
/// before the tags at the end of the file, and before the zeros that a download that laid the file out to its full size
/// left where it never wrote. Read as though the file ended there, a laid-out file is a song cut short where its zeros
/// begin, as one that simply ends there is, and none of the tags counts as sound, as the decoder reads it. A length
/// that the container states stays, as it does for a file that ends early. Nullopt where nothing follows the song.
std::optional<std::int64_t> SongBytes(AVFormatContext& input) {
    const bool stated =
        input.duration != AV_NOPTS_VALUE && input.duration_estimation_method != AVFMT_DURATION_FROM_BITRATE;
    if (stated || !input.pb)
        return std::nullopt;
    const std::int64_t tags = WhereEndTagsBegin(*input.pb);
    if (tags <= 0)
        return std::nullopt;
    const std::int64_t song = WhereUnwrittenEndBegins(*input.pb, tags);
    return song > 0 && song < avio_size(input.pb) ? std::optional(song) : std::nullopt;
}

/// Its length as the container tells it, or estimates it.
std::optional<double> Seconds(const AVFormatContext& input) {
    if (input.duration == AV_NOPTS_VALUE)
        return std::nullopt;
    return static_cast<double>(input.duration) / AV_TIME_BASE;
}

} // namespace

FileInfo Probe(const std::filesystem::path& file) {
    const InputPtr input = OpenInput(file);
    FileInfo info{.cover = FirstAttachedPicture(*input)};
    if (const AVDictionaryEntry* title = av_dict_get(input->metadata, "title", nullptr, 0))
        info.title = title->value;
    const std::optional<std::int64_t> song = SongBytes(*input);
    info.duration_seconds = song ? Seconds(*OpenInput(file, song)) : Seconds(*input);
    if (const AVStream* stream = BestAudioStream(*input)) {
        const AVCodecParameters& codec = *stream->codecpar;
        info.audio = {{codec.sample_rate, codec.ch_layout.nb_channels},
                      BitsPerSample(codec),
                      codec.bit_rate > 0 ? codec.bit_rate : input->bit_rate};
    }
    return info;
}

} // namespace media
