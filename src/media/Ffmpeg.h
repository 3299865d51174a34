#pragma once

#include "media/Audio.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

/// FFmpeg's handles and errors in C++ terms. Private to this folder.
namespace media {

template <auto Free> struct FreeWith {
    template <class T> void operator()(T* handle) const { Free(&handle); }
};

struct CloseOutput {
    void operator()(AVFormatContext* output) const;
};

using CodecPtr = std::unique_ptr<AVCodecContext, FreeWith<avcodec_free_context>>;
using ConverterPtr = std::unique_ptr<SwrContext, FreeWith<swr_free>>;
using FramePtr = std::unique_ptr<AVFrame, FreeWith<av_frame_free>>;
using InputPtr = std::unique_ptr<AVFormatContext, FreeWith<avformat_close_input>>;
using OutputPtr = std::unique_ptr<AVFormatContext, CloseOutput>;
using PacketPtr = std::unique_ptr<AVPacket, FreeWith<av_packet_free>>;

/// Passes a result through, or throws FFmpeg's text for a negative one.
int Check(int result);

/// Passes a handle through, or throws the text for a null one.
template <class T> T* Require(T* handle, const char* failure) {
    if (!handle)
        throw Error(failure);
    return handle;
}

FramePtr NewFrame();
PacketPtr NewPacket();

/// One side of a conversion.
struct SampleLayout {
    /// Interleaved floats in the usual order of that many channels.
    static SampleLayout Of(AudioFormat format);
    static SampleLayout Of(const AVFrame& frame);

    bool operator==(const SampleLayout& other) const;

    AVChannelLayout channels{}; ///< Never in a custom order, so it owns no memory.
    AVSampleFormat encoding = AV_SAMPLE_FMT_FLT;
    int sample_rate = 0;
};

ConverterPtr NewConverter(SampleLayout from, SampleLayout to);

/// The address under which FFmpeg opens exactly this file, whatever its name looks like.
std::string FileUrl(const std::filesystem::path& file);

/// Opens the file and reads its stream information; where `bytes` is given, only its first bytes, as though the file
/// ended there.
InputPtr OpenInput(const std::filesystem::path& file, std::optional<std::int64_t> bytes = std::nullopt);

/// Null when there is none.
AVStream* BestAudioStream(AVFormatContext& input);

/// Failures reach the user as errors, so FFmpeg's own remarks stay off the console.
void SilenceLibraryLog();

struct ChecksumFailures {
    std::int64_t pages = 0;
    std::int64_t last_place = -1; ///< In the file, where the last of them was reported.
};

/// While it lives, counts in `failures` each page that a demuxer passes over on this thread because its checksum
/// failed, which the demuxer does not report as an error. Needs SilenceLibraryLog, which every opening of an input
/// calls.
class ChecksumFailureCount {
public:
    explicit ChecksumFailureCount(ChecksumFailures& failures);
    ~ChecksumFailureCount();
    ChecksumFailureCount(const ChecksumFailureCount&) = delete;
    ChecksumFailureCount& operator=(const ChecksumFailureCount&) = delete;

private:
    ChecksumFailures* previous_;
};

} // namespace media
