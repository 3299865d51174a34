#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace curl_downloader {

/// "bytes <first>-<last>/<total>", with a total of -1 for "*".
struct ContentRange {
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::int64_t total = -1;

    std::int64_t Length() const { return last - first + 1; }
};

/// The headers of a response and of the redirects that led to it. A later value replaces an earlier one.
class ResponseHeaders {
public:
    void CollectHeader(std::string_view line);

    /// `name` is in lower case. Empty when the header is absent.
    std::string Value(const std::string& name) const;

    /// -1 when the last response does not say.
    std::int64_t ContentLength() const;
    /// The size of the whole file by Content-Range; -1 when it does not say.
    std::int64_t ContentRangeTotal() const;
    /// The last response's Content-Range, when it has exactly one and that one parses whole.
    std::optional<ContentRange> OnlyContentRange() const;

private:
    std::unordered_map<std::string, std::string> values_;
    std::vector<std::string> content_ranges_; ///< Of the last response, each as it came.
};

/// Whether two ETag or two Last-Modified values can belong to one file. An absent value contradicts nothing.
bool ValidatorsAgree(std::string_view first, std::string_view second);

} // namespace curl_downloader
