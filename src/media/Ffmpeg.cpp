#include "media/Ffmpeg.h"

#include <array>
#include <cstring>
#include <mutex>

namespace media {
namespace {

thread_local ChecksumFailures* t_checksum_failures = nullptr;

/// The Ogg demuxer passes over a page whose checksum fails, and says so only in its log; at times twice, when it reads
/// the page once more from the same place.
void CountChecksumFailures(void* context, int level, const char* format, va_list arguments) {
    if (t_checksum_failures && context && std::strcmp(format, "CRC mismatch!\n") == 0) {
        if (*static_cast<const AVClass**>(context) == avformat_get_class()) {
            AVIOContext* bytes = static_cast<AVFormatContext*>(context)->pb;
            const std::int64_t place = bytes ? avio_tell(bytes) : -1;
            if (place < 0 || place != t_checksum_failures->last_place)
                ++t_checksum_failures->pages;
            t_checksum_failures->last_place = place;
        }
    }
    av_log_default_callback(context, level, format, arguments);
}

} // namespace

ChecksumFailureCount::ChecksumFailureCount(ChecksumFailures& failures) : previous_(t_checksum_failures) {
    t_checksum_failures = &failures;
}

ChecksumFailureCount::~ChecksumFailureCount() {
    t_checksum_failures = previous_;
}

void CloseOutput::operator()(AVFormatContext* output) const {
    if (!(output->flags & AVFMT_FLAG_CUSTOM_IO))
        avio_closep(&output->pb);
    avformat_free_context(output);
}

int Check(int result) {
    if (result >= 0)
        return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(result, text.data(), text.size());
    throw Error(text.data());
}

FramePtr NewFrame() {
    return FramePtr(Require(av_frame_alloc(), "Failed to allocate FFmpeg frame."));
}

PacketPtr NewPacket() {
    return PacketPtr(Require(av_packet_alloc(), "Failed to allocate FFmpeg packet."));
}

SampleLayout SampleLayout::Of(AudioFormat format) {
    if (format.channels < 1 || format.sample_rate < 1)
        throw Error("Unsupported audio format.");
    SampleLayout layout{.sample_rate = format.sample_rate};
    av_channel_layout_default(&layout.channels, format.channels);
    return layout;
}

SampleLayout SampleLayout::Of(const AVFrame& frame) {
    SampleLayout layout = Of(AudioFormat{frame.sample_rate, frame.ch_layout.nb_channels});
    layout.encoding = static_cast<AVSampleFormat>(frame.format);
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_NATIVE)
        layout.channels = frame.ch_layout;
    return layout;
}

bool SampleLayout::operator==(const SampleLayout& other) const {
    return encoding == other.encoding && sample_rate == other.sample_rate &&
           av_channel_layout_compare(&channels, &other.channels) == 0;
}

ConverterPtr NewConverter(SampleLayout from, SampleLayout to) {
    constexpr const char* kFailure = "Failed to initialize the audio converter.";
    SwrContext* context = nullptr;
    swr_alloc_set_opts2(&context, &to.channels, to.encoding, to.sample_rate, &from.channels, from.encoding,
                        from.sample_rate, 0, nullptr);
    ConverterPtr converter(Require(context, kFailure));

    // Left to itself the library lets a float downmix exceed full scale, and plays mono 3 dB lower on two speakers.
    av_opt_set_double(context, "rematrix_maxval", 1.0, 0);
    if (from.channels.nb_channels == 1 && to.channels.nb_channels == 2)
        Check(swr_set_matrix(context, std::array{1.0, 1.0}.data(), 1));

    if (swr_init(context) < 0)
        throw Error(kFailure);
    return converter;
}

std::string FileUrl(const std::filesystem::path& file) {
    return "file:" + file.string();
}

InputPtr OpenInput(const std::filesystem::path& file, std::optional<std::int64_t> bytes) {
    SilenceLibraryLog();
    if (std::error_code missing; std::filesystem::is_other(file, missing))
        Check(AVERROR_INVALIDDATA); // Opening a FIFO or a device could block for good.
    if (bytes && *bytes < 1)
        Check(AVERROR_INVALIDDATA); // To the part of a file, an end of 0 is no end.

    // A playlist that poses as a song must not reach the network. A part of a file is read through a window on it.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", bytes ? "subfile,file" : "file", 0);
    const std::string url =
        bytes ? "subfile,,start,0,end," + std::to_string(*bytes) + ",,:" + FileUrl(file) : FileUrl(file);
    AVFormatContext* context = nullptr;
    const int result = avformat_open_input(&context, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    Check(result);

    InputPtr input(context);
    Check(avformat_find_stream_info(context, nullptr));
    return input;
}

AVStream* BestAudioStream(AVFormatContext& input) {
    const int index = av_find_best_stream(&input, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    return index < 0 ? nullptr : input.streams[index];
}

void SilenceLibraryLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        av_log_set_level(AV_LOG_QUIET);
        av_log_set_callback(CountChecksumFailures);
    });
}

} // namespace media
