#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace services {

using Fields = std::map<std::string, std::string>;

struct Request {
    std::string method;
    std::string path;   ///< Decoded, without the query.
    std::string target; ///< As it was sent.
    Fields parameters;  ///< Of the query and of a form body, decoded.
    Fields headers;     ///< Names in lower case.
    std::string body;

    std::string Parameter(const std::string& name) const {
        return parameters.contains(name) ? parameters.at(name) : "";
    }
    std::string Header(const std::string& name) const { return headers.contains(name) ? headers.at(name) : ""; }
};

struct Reply {
    int status = 200;
    std::string body;
    std::string content_type = "application/json";
    Fields headers;
    std::filesystem::path file; ///< Sent in place of `body`, with ranges and an ETag; 404 when it is missing.

    static Reply Json(std::string text) { return {.body = std::move(text)}; }
    static Reply Status(int status) { return {.status = status, .body = "error page", .content_type = "text/plain"}; }
    static Reply Redirect(const std::string& url) { return {.status = 302, .headers = {{"Location", url}}}; }
    static Reply File(std::filesystem::path file) {
        return {.content_type = "application/octet-stream", .file = std::move(file)};
    }
};

/// A head or a framing of chunks that never ends or never stops growing, for a client's bounds on them.
enum class BadFraming { none, endless_header_line, million_header_lines, endless_chunk_size };

/// A body sent compressed, as Content-Encoding says, that inflates to far more than is sent.
struct Bomb {
    std::string encoding = "gzip"; ///< Or "deflate", "br" or "zstd".
    /// The reply's body and then its last byte again and again, up to this length, before compression. The body is
    /// sent whole: 0 sends it compressed as it is.
    std::uint64_t inflated_bytes = std::uint64_t{1} << 30;
};

/// How a test wants requests to go wrong. The fields combine.
struct Fault {
    std::function<bool(const Request&)> when; ///< Empty: every request.
    int times = -1;                           ///< How many requests it hits; negative: all.
    std::optional<Reply> reply;               ///< Sent without asking the route.
    bool stall = false;                       ///< No answer until the faults are cleared.
    std::optional<std::uint64_t> stall_after_bytes;
    std::optional<std::uint64_t> cut_after_bytes;
    std::uint64_t bytes_per_second = 0;   ///< For each connection; 0: no limit.
    std::optional<std::string> etag;      ///< Empty text: none is sent.
    bool ignore_ranges = false;           ///< A range is answered with 200 and the whole file.
    std::uint64_t shift_ranges_bytes = 0; ///< A range is answered from this much further on, as Content-Range says.
    bool hide_size = false;               ///< No Content-Length.
    /// After the reply's body its last byte follows again and again, without a Content-Length, until the client
    /// leaves or the server stops.
    bool endless = false;
    std::optional<Bomb> bomb;
    /// In place of the reply: sent as the body of an interim answer, which a client skips to read what follows as
    /// the reply's head.
    BadFraming bad_framing = BadFraming::none;
    /// Where given, the most bytes of body that went out in one reply under this fault, counting a block as it is
    /// handed to the connection.
    std::shared_ptr<std::atomic<std::uint64_t>> most_sent_bytes;
};

} // namespace services
