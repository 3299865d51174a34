/*
 * Encodes interleaved float samples into an audio file that gets its name only when complete.
 * Building an Encoder::Stream picks container and codec, opens the draft and writes the header.
 * Write resamples into pending_, from where whole blocks go through the quantiser, the codec and
 * the container into the draft, by way of NewIo's callbacks. Finish pushes out what these stages
 * still hold, in that order, and publishes the draft. It ends the stream, so Write must not follow
 * it.
 */
#include "media/Encoder.h"

#include "media/Ffmpeg.h"
#include "media/Resampler.h"
#include "platform/DraftFile.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

namespace fs = std::filesystem;

namespace media {
namespace {

constexpr int kBlockFrames = 4096;

constexpr int kIoBufferBytes = 1 << 16;
constexpr int kNameAttempts = 16;

struct FreeIo {
    void operator()(AVIOContext* io) const {
        // The library may have replaced the buffer that NewIo allocated, so the context's current
        // one is freed, and first, because freeing the context does not free it.
        av_freep(static_cast<void*>(&io->buffer));
        avio_context_free(&io);
    }
};
using IoPtr = std::unique_ptr<AVIOContext, FreeIo>;

/// FFmpeg's code for a failure of the file.
int CodeOf(const std::error_code& error) {
    // A negative position can arrive without an error code; EIO then keeps the result from being
    // 0, which would read as success.
    return AVERROR(error ? error.value() : EIO);
}

/// FFmpeg's writes and seeks, on the file itself. The generic parameter fits both the older and the newer form of
/// the write callback.
IoPtr NewIo(platform::DraftFile& file) {
    auto* buffer =
        static_cast<unsigned char*>(Require(av_malloc(kIoBufferBytes), "Failed to create the audio stream."));
    const auto write = [](void* opaque, auto* data, int size) -> int {
        const std::error_code error = static_cast<platform::DraftFile*>(opaque)->Write(
            std::span(reinterpret_cast<const std::uint8_t*>(data), static_cast<std::size_t>(size)));
        return error ? CodeOf(error) : size;
    };
    const auto seek = [](void* opaque, std::int64_t offset, int whence) -> std::int64_t {
        auto& draft = *static_cast<platform::DraftFile*>(opaque);
        std::error_code error;
        const std::int64_t position =
            whence & AVSEEK_SIZE ? draft.Size(error) : draft.Seek(offset, whence & ~AVSEEK_FORCE, error);
        return position < 0 ? CodeOf(error) : position;
    };
    AVIOContext* io = avio_alloc_context(buffer, kIoBufferBytes, 1, &file, nullptr, write, seek);
    if (!io)
        av_free(buffer);
    return IoPtr(Require(io, "Failed to create the audio stream."));
}

/// The folder of a file that is to be written, opened once when the file begins.
class TargetFolder {
public:
    explicit TargetFolder(const fs::path& file) : path_(file.has_parent_path() ? file.parent_path() : fs::path(".")) {}
    explicit TargetFolder(const platform::HeldFolder& folder) : held_(folder) {}

    /// Throws std::system_error.
    const platform::HeldFolder& Open() {
        // Later calls return the handle of the first, so path_ is opened only once. The
        // constructor that takes a held folder leaves path_ empty and unused.
        if (!held_)
            held_.emplace(path_);
        return *held_;
    }

private:
    fs::path path_;
    std::optional<platform::HeldFolder> held_;
};

/// The file in which the target grows, made when it is opened and written only through FFmpeg's context on it;
/// removed unless it has been published.
class Draft {
public:
    Draft(TargetFolder folder, const fs::path& name, unsigned rights)
        : folder_(std::move(folder)), name_(name.filename()), rights_(rights) {}

    AVIOContext* Open() {
        try {
            file_ = std::make_unique<platform::DraftFile>(folder_.Open(), rights_);
        } catch (const std::system_error& failure) {
            Check(AVERROR(failure.code().value()));
        }
        io_ = NewIo(*file_);
        return io_.get();
    }

    /// The name that the file took, below its folder's path.
    fs::path Publish(bool may_replace, const std::function<fs::path()>& next_free_name) {
        fs::path name = name_;
        for (int attempt = 1;; ++attempt) {
            const std::error_code error = file_->Publish(name, may_replace);
            if (!error)
                return folder_.Open().Path() / name;
            // Only a taken name is worth another try. With 16 attempts in all, next_free_name is
            // asked at most 15 times.
            const bool retry = error == std::errc::file_exists && next_free_name && attempt < kNameAttempts;
            if (retry)
                name = next_free_name().filename();
            if (!retry || name.empty())
                Check(CodeOf(error));
        }
    }

private:
    TargetFolder folder_;
    fs::path name_;
    unsigned rights_;
    // io_ keeps the bare address of this object, so it must stay in place while io_ lives.
    std::unique_ptr<platform::DraftFile> file_;
    IoPtr io_; // Last, so that it goes before its file.
};

OutputPtr NewOutput(const fs::path& file) {
    SilenceLibraryLog();
    // Only the extension takes part: song.flac is guessed as audio.flac. A container without a
    // default audio codec, or one that does not write through an AVIOContext, is refused.
    const AVOutputFormat* container = av_guess_format(nullptr, ("audio" + file.extension().string()).c_str(), nullptr);
    if (!container || container->audio_codec == AV_CODEC_ID_NONE || (container->flags & AVFMT_NOFILE))
        throw Error("Unsupported export format.");
    AVFormatContext* output = nullptr;
    Check(avformat_alloc_output_context2(&output, container, nullptr, nullptr));
    return OutputPtr(output);
}

bool IsWav(const AVFormatContext& output) {
    return std::string_view(output.oformat->name) == "wav";
}

AVCodecID CodecFor(const AVFormatContext& output, WavEncoding encoding) {
    // Indexed by WavEncoding, so the order must match: kPcm24 is 1 and gives S24LE.
    constexpr std::array kWavCodecs{AV_CODEC_ID_PCM_S16LE, AV_CODEC_ID_PCM_S24LE, AV_CODEC_ID_PCM_F32LE};
    return IsWav(output) ? kWavCodecs[static_cast<int>(encoding)] : output.oformat->audio_codec;
}

/// The encoding that loses least.
AVSampleFormat BestSampleFormat(const AVCodec& kind) {
    // Tried in this order, whatever order the codec lists them in; one that offers none of the
    // four, such as a codec for 16-bit samples only, gets its own first.
    for (const AVSampleFormat wanted : {AV_SAMPLE_FMT_FLTP, AV_SAMPLE_FMT_FLT, AV_SAMPLE_FMT_S32, AV_SAMPLE_FMT_S32P}) {
        for (const AVSampleFormat* offered = kind.sample_fmts; *offered != AV_SAMPLE_FMT_NONE; ++offered) {
            if (*offered == wanted)
                return wanted;
        }
    }
    return kind.sample_fmts[0];
}

int ClosestSampleRate(const AVCodec& kind, int rate) {
    if (!kind.supported_samplerates)
        return rate;
    int closest = kind.supported_samplerates[0];
    for (const int* offered = kind.supported_samplerates; *offered != 0; ++offered) {
        // The comparison is strict, so of two equally near rates the one listed first wins. From
        // 48000, 44100 and 32000, a wish for 96000 gets 48000.
        if (std::abs(*offered - rate) < std::abs(closest - rate))
            closest = *offered;
    }
    return closest;
}

CodecPtr OpenEncoder(const AVFormatContext& output, AudioFormat format, const EncoderOptions& options) {
    const AVCodecID id = CodecFor(output, options.wav_encoding);
    const AVCodec* kind = Require(avcodec_find_encoder(id), "The audio encoder is not available.");
    CodecPtr codec(Require(avcodec_alloc_context3(kind), "Failed to create the audio encoder."));
    if (id == AV_CODEC_ID_MP3)
        format.channels = std::min(format.channels, 2);
    codec->ch_layout = SampleLayout::Of(format).channels;
    codec->sample_fmt = BestSampleFormat(*kind);
    codec->sample_rate = ClosestSampleRate(*kind, format.sample_rate);
    // Timestamps count samples, which is why Encode adds the number of frames to pts.
    codec->time_base = {1, codec->sample_rate};
    if (options.bit_rate > 0)
        codec->bit_rate = options.bit_rate;
    // Such containers keep the codec's header data in their own header, so the flag must be set
    // before the codec is opened.
    if (output.oformat->flags & AVFMT_GLOBALHEADER)
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(codec.get(), kind, nullptr));
    return codec;
}

} // namespace

class Encoder::Stream {
public:
    // Members are built in the order of their declaration: codec_ needs output_, stored_ reads the
    // opened codec, and resampler_ needs stored_. The draft is opened last, in WriteHeader, so a
    // refused format or codec creates no file.
    Stream(TargetFolder folder, const fs::path& file, AudioFormat format, const EncoderOptions& options)
        : draft_(std::move(folder), file, options.rights),
          may_replace_(options.may_replace),
          next_free_name_(options.next_free_name),
          output_(NewOutput(file)),
          codec_(OpenEncoder(*output_, format, options)),
          stored_{codec_->sample_rate, codec_->ch_layout.nb_channels},
          resampler_(format, stored_),
          input_channels_(format.channels),
          block_frames_(codec_->frame_size > 0 ? codec_->frame_size : kBlockFrames) {
        PrepareFrame();
        WriteHeader();
    }

    void Write(std::span<const float> samples) {
        while (!samples.empty()) {
            // Taking 4096 input frames at a time keeps pending_ small however long samples is. The
            // caller's channels count here, which can differ from those of stored_, as with six
            // channels into MP3.
            const std::size_t count = std::min<std::size_t>(samples.size(), kBlockFrames * input_channels_);
            resampler_.Process(samples.first(count), pending_);
            samples = samples.subspan(count);
            EncodePending(block_frames_);
        }
    }

    fs::path Finish() {
        // The order matters: the resampler's tail may fill more blocks, the block after them may
        // be short, the null frame then drains the codec, and only after that can the trailer be
        // written.
        resampler_.Flush(pending_);
        EncodePending(1);
        Send(nullptr);
        Check(av_write_trailer(output_.get()));
        avio_flush(output_->pb);
        // Writes are buffered, so a full disk may show only here; checking before Publish keeps a
        // broken file from getting its name.
        Check(output_->pb->error);
        return draft_.Publish(may_replace_, next_free_name_);
    }

private:
    void PrepareFrame() {
        frame_->format = codec_->sample_fmt;
        frame_->ch_layout = codec_->ch_layout;
        frame_->sample_rate = codec_->sample_rate;
        frame_->nb_samples = block_frames_;
        frame_->pts = 0;
        Check(av_frame_get_buffer(frame_.get(), 0));
        // Both sides have the same rate and channels, so this changes only the encoding and gives
        // as many frames as it takes.
        quantiser_ = NewConverter(SampleLayout::Of(stored_), SampleLayout::Of(*frame_));
    }

    void WriteHeader() {
        AVStream* stream = Require(avformat_new_stream(output_.get(), nullptr), "Failed to create the audio stream.");
        Check(avcodec_parameters_from_context(stream->codecpar, codec_.get()));
        stream->time_base = codec_->time_base;
        // Must be set before the header is written, because that is where room for the larger
        // sizes is reserved.
        if (IsWav(*output_))
            Check(av_opt_set(output_->priv_data, "rf64", "auto", 0));
        output_->pb = draft_.Open();
        // The context belongs to draft_; the flag makes CloseOutput leave it alone.
        output_->flags |= AVFMT_FLAG_CUSTOM_IO;
        Check(avformat_write_header(output_.get(), nullptr));
    }

    /// Encodes block after block for as long as `least_frames` are pending.
    void EncodePending(int least_frames) {
        std::span<const float> rest = pending_;
        // With 10000 frames pending and blocks of 4096, Write encodes two and keeps 1808; Finish,
        // which passes 1, sends such a rest as a short last block. With least_frames at 0 the loop
        // would not end.
        while (std::ssize(rest) >= least_frames * stored_.channels) {
            const auto block = rest.first(std::min<std::size_t>(rest.size(), block_frames_ * stored_.channels));
            Encode(block);
            rest = rest.subspan(block.size());
        }
        pending_.erase(pending_.begin(), pending_.end() - std::ssize(rest));
    }

    void Encode(std::span<const float> block) {
        const int frames = static_cast<int>(block.size()) / stored_.channels;
        const auto* plane = reinterpret_cast<const std::uint8_t*>(block.data());
        // The encoder may still refer to the buffer of the previous frame; the frame then gets a
        // fresh one, so that samples in use stay unchanged.
        Check(av_frame_make_writable(frame_.get()));
        frame_->nb_samples = Check(swr_convert(quantiser_.get(), frame_->extended_data, frames, &plane, frames));
        Send(frame_.get());
        frame_->pts += frames;
    }

    void Send(const AVFrame* frame) {
        Check(avcodec_send_frame(codec_.get(), frame));
        // One frame may give no packet or several. EAGAIN means that the codec wants the next
        // frame, EOF that the drain begun by a null frame is complete.
        for (;;) {
            const int result = avcodec_receive_packet(codec_.get(), packet_.get());
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
                return;
            Check(result);
            // The container may have changed its stream's time base when the header was written,
            // so the codec's cannot be assumed.
            av_packet_rescale_ts(packet_.get(), codec_->time_base, output_->streams[0]->time_base);
            Check(av_interleaved_write_frame(output_.get(), packet_.get()));
        }
    }

    Draft draft_; // First, so that FFmpeg lets go of the file before it is closed.
    bool may_replace_;
    std::function<fs::path()> next_free_name_;
    OutputPtr output_;
    CodecPtr codec_;
    AudioFormat stored_;
    Resampler resampler_;
    int input_channels_;
    int block_frames_;
    ConverterPtr quantiser_;
    FramePtr frame_ = NewFrame();
    PacketPtr packet_ = NewPacket();
    // Interleaved floats in the format stored_; less than one block remains between calls of
    // Write.
    std::vector<float> pending_;
};

Encoder::Encoder(const fs::path& file, AudioFormat format, const EncoderOptions& options)
    : stream_(std::make_unique<Stream>(TargetFolder(file), file, format, options)) {}

Encoder::Encoder(const platform::HeldFolder& folder, const fs::path& name, AudioFormat format,
                 const EncoderOptions& options)
    : stream_(std::make_unique<Stream>(TargetFolder(folder), name, format, options)) {}

Encoder::Encoder(Encoder&&) noexcept = default;
Encoder& Encoder::operator=(Encoder&&) noexcept = default;
Encoder::~Encoder() = default;

void Encoder::Write(std::span<const float> samples) {
    stream_->Write(samples);
}

fs::path Encoder::Finish() {
    return stream_->Finish();
}

} // namespace media
