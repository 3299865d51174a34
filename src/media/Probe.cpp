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

/// A length estimated from the bit rate takes the tags at the end of the file for sound.
double SecondsOfTags(AVFormatContext& input) {
    if (input.duration_estimation_method != AVFMT_DURATION_FROM_BITRATE || input.bit_rate <= 0 || !input.pb)
        return 0;
    const std::int64_t size = avio_size(input.pb);
    const std::int64_t tags = WhereEndTagsBegin(*input.pb);
    return size > 0 && tags >= 0 ? static_cast<double>(8 * (size - tags)) / static_cast<double>(input.bit_rate) : 0;
}

/// What a download that laid the file out to its full size wrote before it stopped, where the file's length is unknown
/// or estimated from the zeros after it: such a file is a song cut short where its zeros begin, as one that simply
/// ends there is. A length that the container states stays, as it does for a file that ends early. Nullopt for any
/// other file.
std::optional<std::int64_t> WrittenBytes(AVFormatContext& input) {
    const bool stated =
        input.duration != AV_NOPTS_VALUE && input.duration_estimation_method != AVFMT_DURATION_FROM_BITRATE;
    if (stated || !input.pb)
        return std::nullopt;
    const std::int64_t tags = WhereEndTagsBegin(*input.pb);
    if (tags <= 0)
        return std::nullopt;
    const std::int64_t written = WhereUnwrittenEndBegins(*input.pb, tags);
    return written > 0 && written < tags ? std::optional(written) : std::nullopt;
}

/// Its length as the container tells it, or estimates it.
std::optional<double> Seconds(AVFormatContext& input) {
    if (input.duration == AV_NOPTS_VALUE)
        return std::nullopt;
    return static_cast<double>(input.duration) / AV_TIME_BASE - SecondsOfTags(input);
}

} // namespace

FileInfo Probe(const std::filesystem::path& file) {
    const InputPtr input = OpenInput(file);
    FileInfo info{.cover = FirstAttachedPicture(*input)};
    if (const AVDictionaryEntry* title = av_dict_get(input->metadata, "title", nullptr, 0))
        info.title = title->value;
    const std::optional<std::int64_t> written = WrittenBytes(*input);
    info.duration_seconds = written ? Seconds(*OpenInput(file, written)) : Seconds(*input);
    if (const AVStream* stream = BestAudioStream(*input)) {
        const AVCodecParameters& codec = *stream->codecpar;
        info.audio = {{codec.sample_rate, codec.ch_layout.nb_channels},
                      BitsPerSample(codec),
                      codec.bit_rate > 0 ? codec.bit_rate : input->bit_rate};
    }
    return info;
}

} // namespace media
