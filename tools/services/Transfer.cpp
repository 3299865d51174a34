#include "services/Transfer.h"

#include "platform/Environment.h"

#include <brotli/encode.h>
#include <httplib.h>
#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <sstream>
#include <tuple>

namespace fs = std::filesystem;

namespace services {
namespace {

using Clock = std::chrono::steady_clock;

struct Slice {
    std::uint64_t first = 0;
    std::uint64_t length = 0;
};

/// Reads "bytes=first-" and "bytes=first-last". A range that lies outside the file has length 0.
std::optional<Slice> ParseRange(std::string_view header, std::uint64_t size) {
    constexpr std::string_view kUnit = "bytes=";
    const auto dash = header.find('-');
    if (!header.starts_with(kUnit) || dash == std::string_view::npos)
        return std::nullopt;
    const auto first = platform::ParseUnsigned(header.substr(kUnit.size(), dash - kUnit.size()));
    if (!first)
        return std::nullopt;
    const auto last = platform::ParseUnsigned(header.substr(dash + 1));
    const std::uint64_t end = last && *last < size ? *last + 1 : size;
    return Slice{*first, end - std::min(end, *first)};
}

/// Gives a file reply its status and headers, and returns the part of the file to send.
Slice DescribeFile(const Request& request, const Fault& fault, Reply& reply) {
    using std::to_string;
    const std::uint64_t size = fs::file_size(reply.file);
    const auto stamp = static_cast<std::uint64_t>(fs::last_write_time(reply.file).time_since_epoch().count());
    if (const auto etag = fault.etag.value_or('"' + to_string(size) + '-' + to_string(stamp) + '"'); !etag.empty())
        reply.headers["ETag"] = etag;

    reply.headers["Accept-Ranges"] = fault.ignore_ranges ? "none" : "bytes";
    auto range = fault.ignore_ranges ? std::nullopt : ParseRange(request.Header("range"), size);
    if (!range)
        return {0, size};
    range->first += fault.shift_ranges_bytes;
    range->length = std::min(range->length, size - std::min(size, range->first));
    const std::string span = to_string(range->first) + '-' + to_string(range->first + range->length - 1);
    reply.status = range->length > 0 ? 206 : 416;
    reply.headers["Content-Range"] = "bytes " + (range->length > 0 ? span : "*") + '/' + to_string(size);
    return *range;
}

void NoteSent(const Fault& fault, std::uint64_t total) {
    if (!fault.most_sent_bytes)
        return;
    std::uint64_t most = *fault.most_sent_bytes;
    while (most < total && !fault.most_sent_bytes->compare_exchange_weak(most, total)) {
    }
}

/// Hands `body` and then its last byte to `add` in pieces, until `inflated_bytes` are handed; true with the last.
void InflatedPieces(const std::string& body, std::uint64_t inflated_bytes,
                    const std::function<void(std::string_view piece, bool last)>& add) {
    const std::string filler(1 << 20, body.empty() ? ' ' : body.back());
    std::uint64_t left = std::max<std::uint64_t>(inflated_bytes, body.size()) - body.size();
    add(body, left == 0);
    while (left > 0) {
        const std::uint64_t take = std::min<std::uint64_t>(filler.size(), left);
        left -= take;
        add(std::string_view(filler).substr(0, take), left == 0);
    }
}

/// As Compressed() below, for the encodings that zlib does not make: these are streamed whole through their encoder.
std::string StreamedBrotliOrZstd(const std::string& body, const Bomb& bomb) {
    std::string out;
    char block[1 << 16];
    if (bomb.encoding == "br") {
        const std::unique_ptr<BrotliEncoderState, void (*)(BrotliEncoderState*)> encoder(
            BrotliEncoderCreateInstance(nullptr, nullptr, nullptr), BrotliEncoderDestroyInstance);
        BrotliEncoderSetParameter(encoder.get(), BROTLI_PARAM_QUALITY, 4);
        InflatedPieces(body, bomb.inflated_bytes, [&](std::string_view piece, bool last) {
            auto* next_in = reinterpret_cast<const std::uint8_t*>(piece.data());
            std::size_t available_in = piece.size();
            const BrotliEncoderOperation operation = last ? BROTLI_OPERATION_FINISH : BROTLI_OPERATION_PROCESS;
            do {
                auto* next_out = reinterpret_cast<std::uint8_t*>(block);
                std::size_t available_out = sizeof block;
                if (!BrotliEncoderCompressStream(encoder.get(), operation, &available_in, &next_in, &available_out,
                                                 &next_out, nullptr))
                    throw std::runtime_error("Cannot compress.");
                out.append(block, sizeof block - available_out);
            } while (available_in > 0 || BrotliEncoderHasMoreOutput(encoder.get()) ||
                     (last && !BrotliEncoderIsFinished(encoder.get())));
        });
        return out;
    }
    const std::unique_ptr<ZSTD_CCtx, std::size_t (*)(ZSTD_CCtx*)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    InflatedPieces(body, bomb.inflated_bytes, [&](std::string_view piece, bool last) {
        ZSTD_inBuffer in{piece.data(), piece.size(), 0};
        std::size_t unflushed = 0;
        do {
            ZSTD_outBuffer out_buffer{block, sizeof block, 0};
            unflushed = ZSTD_compressStream2(context.get(), &out_buffer, &in, last ? ZSTD_e_end : ZSTD_e_continue);
            if (ZSTD_isError(unflushed))
                throw std::runtime_error("Cannot compress.");
            out.append(block, out_buffer.pos);
        } while (in.pos < in.size || (last && unflushed > 0));
    });
    return out;
}

/// StreamedBrotliOrZstd(), made once for each body and bomb, since it takes a while.
std::string BrotliOrZstd(const std::string& body, const Bomb& bomb) {
    static std::mutex mutex;
    static std::map<std::tuple<std::string, std::string, std::uint64_t>, std::string> made;
    const std::lock_guard lock(mutex);
    auto [place, is_new] = made.try_emplace({body, bomb.encoding, bomb.inflated_bytes});
    if (is_new)
        place->second = StreamedBrotliOrZstd(body, bomb);
    return place->second;
}

/// Deflates `input` in a stream of its own, which refers to nothing before it, up to the flush.
std::string Deflated(std::string_view input, int window_bits, int flush) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, window_bits, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("Cannot compress.");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    std::string out;
    int result = Z_OK;
    do {
        std::array<char, 1 << 16> block{};
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = block.size();
        result = deflate(&stream, flush);
        out.append(block.data(), block.size() - stream.avail_out);
    } while (result != Z_STREAM_ERROR && (stream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END)));
    deflateEnd(&stream);
    if (result == Z_STREAM_ERROR)
        throw std::runtime_error("Cannot compress.");
    return out;
}

void AppendBytes(std::string& out, std::uint32_t value, bool big_endian) {
    for (int index = 0; index < 4; ++index) {
        const int shift = big_endian ? 24 - 8 * index : 8 * index;
        out += static_cast<char>((value >> shift) & 0xFF);
    }
}

/// The body and then its last byte until `bomb.inflated_bytes`, compressed as the encoding says, in milliseconds
/// whatever its length, so that a test's clock times the client that inflates it and not the server. Each MiB of
/// the repeated byte is one run of deflate blocks that refers to nothing before it, made once and repeated; the
/// checksum of the whole is combined from those of its pieces.
std::string Compressed(const std::string& body, const Bomb& bomb) {
    if (bomb.encoding == "br" || bomb.encoding == "zstd")
        return BrotliOrZstd(body, bomb);
    constexpr std::uint64_t kPieceBytes = 1 << 20;
    const bool gzip = bomb.encoding == "gzip";
    const std::uint64_t filler_bytes = bomb.inflated_bytes - std::min<std::uint64_t>(bomb.inflated_bytes, body.size());
    const std::string piece(kPieceBytes, body.empty() ? ' ' : body.back());
    const std::string tail = piece.substr(0, filler_bytes % kPieceBytes);

    // The header and the body's blocks, none of them the last.
    std::string out = Deflated(body, gzip ? 16 + MAX_WBITS : MAX_WBITS, Z_FULL_FLUSH);
    const auto check_of = [gzip](std::string_view bytes) {
        const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
        const auto length = static_cast<uInt>(bytes.size());
        return gzip ? crc32(0, data, length) : adler32(1, data, length);
    };
    uLong check = check_of(body);
    const auto append = [&](const std::string& deflated, uLong piece_check, std::size_t piece_bytes) {
        out += deflated;
        const auto length = static_cast<z_off_t>(piece_bytes);
        check = gzip ? crc32_combine(check, piece_check, length) : adler32_combine(check, piece_check, length);
    };

    const std::string deflated_piece = Deflated(piece, -MAX_WBITS, Z_FULL_FLUSH);
    const uLong piece_check = check_of(piece);
    for (std::uint64_t made = kPieceBytes; made <= filler_bytes; made += kPieceBytes)
        append(deflated_piece, piece_check, piece.size());
    append(Deflated(tail, -MAX_WBITS, Z_FINISH), check_of(tail), tail.size()); // It holds the last block.
    AppendBytes(out, static_cast<std::uint32_t>(check), !gzip);
    if (gzip) // The inflated length, modulo 2^32.
        AppendBytes(out, static_cast<std::uint32_t>(body.size() + filler_bytes), false);
    return out;
}

/// Writes a head, or chunks, that are bad as the fault says, and then the reply where they let a reply follow.
class FramingWriter {
public:
    FramingWriter(const Reply& reply, Fault fault, Pause pause) : fault_(std::move(fault)), pause_(std::move(pause)) {
        start_ =
            "HTTP/1.1 " + std::to_string(reply.status) + " Bad framing\r\nContent-Type: " + reply.content_type + "\r\n";
        if (fault_.bad_framing == BadFraming::endless_header_line)
            start_ += "X-Endless:";
        else if (fault_.bad_framing == BadFraming::endless_chunk_size)
            start_ += "Transfer-Encoding: chunked\r\n\r\n";
        else
            end_ =
                "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body;
    }

    static constexpr std::uint64_t kLines = 1'000'000;
    static constexpr std::string_view kLine = "X-Line: a\r\n";
    /// Enough for an endless head or chunk size to look endless to any client.
    static constexpr std::uint64_t kEndlessBytes = std::uint64_t{1} << 62;

    std::uint64_t Length() const {
        return fault_.bad_framing == BadFraming::million_header_lines
                   ? start_.size() + kLines * kLine.size() + end_.size()
                   : kEndlessBytes;
    }

    bool WriteBlock(std::uint64_t sent, httplib::DataSink& sink) {
        if (!pause_(Clock::now())) // The server is stopping.
            return false;
        std::string block;
        if (sent == 0)
            block = start_;
        else if (fault_.bad_framing == BadFraming::endless_header_line)
            block.assign(1 << 16, 'a');
        else if (fault_.bad_framing == BadFraming::endless_chunk_size)
            block.assign(1 << 16, '1');
        else if (lines_sent_ < kLines) {
            const std::uint64_t lines = std::min<std::uint64_t>(kLines - lines_sent_, 4096);
            for (std::uint64_t line = 0; line < lines; ++line)
                block += kLine;
            lines_sent_ += lines;
        } else
            block = end_;
        // Counted before it goes, so that a client which has read it never finds it left out.
        NoteSent(fault_, sent + block.size());
        return sink.write(block.data(), block.size());
    }

private:
    Fault fault_;
    Pause pause_;
    std::string start_;
    std::string end_;
    std::uint64_t lines_sent_ = 0;
};

class BodyWriter {
public:
    BodyWriter(const Reply& reply, Slice slice, Fault fault, Pause pause)
        : length_(slice.length), fault_(std::move(fault)), pause_(std::move(pause)) {
        if (reply.file.empty())
            source_ = std::make_shared<std::istringstream>(reply.body);
        else
            source_ = std::make_shared<std::ifstream>(reply.file, std::ios::binary);
        source_->seekg(static_cast<std::streamoff>(slice.first));
        if (fault_.endless) {
            length_ = std::numeric_limits<std::uint64_t>::max();
            filler_ = reply.body.empty() ? ' ' : reply.body.back();
        }
    }

    /// False drops the connection.
    bool WriteBlock(std::uint64_t sent, httplib::DataSink& sink) {
        if (sent == length_) {
            sink.done();
            return true;
        }
        if (sent == fault_.cut_after_bytes || (sent == fault_.stall_after_bytes && !pause_(kForever)))
            return false;

        std::string block(BlockEnd(sent) - sent, '\0');
        if (fault_.bytes_per_second > 0) {
            const std::chrono::microseconds due((sent + block.size()) * 1'000'000 / fault_.bytes_per_second);
            if (!pause_(start_ + due))
                return false;
        }
        if (fault_.endless && !pause_(Clock::now())) // The server is stopping.
            return false;
        if (!Read(block))
            return false;
        NoteSent(fault_, sent + block.size()); // Before it goes, as above.
        return sink.write(block.data(), block.size());
    }

private:
    bool Read(std::string& block) {
        source_->read(block.data(), std::ssize(block));
        if (!fault_.endless)
            return static_cast<bool>(*source_);
        std::fill(block.begin() + source_->gcount(), block.end(), filler_);
        source_->clear();
        return true;
    }

    std::uint64_t BlockEnd(std::uint64_t sent) const {
        constexpr std::uint64_t kBlockBytes = 1 << 16;
        std::uint64_t end = std::min(length_, sent + kBlockBytes);
        if (fault_.bytes_per_second > 0) // A slow line trickles, however small the file.
            end = std::min(end, sent + 1 + fault_.bytes_per_second / 50);
        for (const auto& stop : {fault_.cut_after_bytes, fault_.stall_after_bytes}) {
            if (stop && *stop > sent)
                end = std::min(end, *stop);
        }
        return end;
    }

    std::shared_ptr<std::istream> source_;
    std::uint64_t length_;
    Fault fault_;
    Pause pause_;
    char filler_ = ' ';
    Clock::time_point start_ = Clock::now();
};

} // namespace

void Transfer(const Request& request, Reply reply, const Fault& fault, const Pause& pause,
              httplib::Response& response) {
    if (!reply.file.empty() && !fs::is_regular_file(reply.file))
        reply = Reply::Status(404);
    if (fault.bomb) {
        reply.body = Compressed(reply.body, *fault.bomb);
        reply.headers["Content-Encoding"] = fault.bomb->encoding;
    }
    if (fault.bad_framing != BadFraming::none) {
        const auto writer = std::make_shared<FramingWriter>(reply, fault, pause);
        response.status = 100;
        response.set_content_provider(writer->Length(), "application/octet-stream",
                                      [writer](auto sent, auto, auto& sink) { return writer->WriteBlock(sent, sink); });
        return;
    }
    const Slice slice = reply.file.empty() ? Slice{0, reply.body.size()} : DescribeFile(request, fault, reply);

    response.status = reply.status;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    if (slice.length == 0 && !fault.endless)
        return;

    const auto writer = std::make_shared<BodyWriter>(reply, slice, fault, pause);
    if (fault.hide_size || fault.endless) {
        response.set_chunked_content_provider(
            reply.content_type, [writer](std::size_t sent, auto& sink) { return writer->WriteBlock(sent, sink); });
    } else {
        response.set_content_provider(slice.length, reply.content_type,
                                      [writer](auto sent, auto, auto& sink) { return writer->WriteBlock(sent, sink); });
    }
}

} // namespace services
