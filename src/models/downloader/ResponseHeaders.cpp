#include "models/downloader/ResponseHeaders.h"

#include "models/downloader/AsciiText.h"

#include <charconv>

namespace curl_downloader {
namespace {

std::int64_t ParseSize(std::string_view text) {
    std::int64_t size = -1;
    text = Trimmed(text);
    std::from_chars(text.data(), text.data() + text.size(), size);
    return size < 0 ? -1 : size;
}

std::int64_t ParseContentRangeTotal(std::string_view range) {
    const std::size_t slash = range.find('/');
    return slash == std::string_view::npos ? -1 : ParseSize(range.substr(slash + 1));
}

} // namespace

void ResponseHeaders::CollectHeader(std::string_view line) {
    if (line.starts_with("HTTP/"))
        values_.erase("content-length"); // It measured the body of a redirect.
    else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos)
        values_[LowerCased(Trimmed(line.substr(0, colon)))] = Trimmed(line.substr(colon + 1));
}

std::string ResponseHeaders::Value(const std::string& name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? std::string() : found->second;
}

std::int64_t ResponseHeaders::ContentLength() const {
    return ParseSize(Value("content-length"));
}

std::int64_t ResponseHeaders::ContentRangeTotal() const {
    return ParseContentRangeTotal(Value("content-range"));
}

std::int64_t ResponseHeaders::ContentRangeFirst() const {
    constexpr std::string_view kUnit = "bytes ";
    const std::string range = Value("content-range");
    const std::size_t dash = range.find('-');
    if (!range.starts_with(kUnit) || dash == std::string::npos)
        return -1;
    return ParseSize(std::string_view(range).substr(kUnit.size(), dash - kUnit.size()));
}

bool ValidatorsAgree(std::string_view first, std::string_view second) {
    return first.empty() || second.empty() || first == second;
}

} // namespace curl_downloader
