#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace curl_downloader {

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
    /// The offset of the first byte that a range reply carries; -1 when it does not say.
    std::int64_t ContentRangeFirst() const;

private:
    std::unordered_map<std::string, std::string> values_;
};

/// Whether two ETag or two Last-Modified values can belong to one file. An absent value contradicts nothing.
bool ValidatorsAgree(std::string_view first, std::string_view second);

} // namespace curl_downloader
