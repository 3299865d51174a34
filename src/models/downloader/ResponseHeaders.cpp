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

/// The number at the start of `text`, which it leaves after the number; nothing when none is there.
std::optional<std::int64_t> TakeNumber(std::string_view& text) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || number > static_cast<std::uint64_t>(INT64_MAX))
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return static_cast<std::int64_t>(number);
}

bool TakeText(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected))
        return false;
    text.remove_prefix(expected.size());
    return true;
}

/// A range unit's name ignores letter case.
bool TakeUnit(std::string_view& text) {
    constexpr std::string_view kUnit = "bytes ";
    if (LowerCased(text.substr(0, kUnit.size())) != kUnit)
        return false;
    text.remove_prefix(kUnit.size());
    return true;
}

std::optional<ContentRange> ParseContentRange(std::string_view text) {
    ContentRange range;
    const std::optional<std::int64_t> first = TakeUnit(text) ? TakeNumber(text) : std::nullopt;
    const std::optional<std::int64_t> last = first && TakeText(text, "-") ? TakeNumber(text) : std::nullopt;
    if (!last || !TakeText(text, "/") || *last < *first)
        return std::nullopt;
    range.first = *first;
    range.last = *last;
    if (text != "*") {
        const std::optional<std::int64_t> total = TakeNumber(text);
        if (!total || !text.empty() || *total <= *last)
            return std::nullopt;
        range.total = *total;
    }
    return range;
}

std::int64_t ParseContentRangeTotal(std::string_view range) {
    const std::size_t slash = range.find('/');
    return slash == std::string_view::npos ? -1 : ParseSize(range.substr(slash + 1));
}

} // namespace

void ResponseHeaders::CollectHeader(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        values_.erase("content-length"); // It measured the body of a redirect.
        content_ranges_.clear();
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        const std::string name = LowerCased(Trimmed(line.substr(0, colon)));
        const std::string value(Trimmed(line.substr(colon + 1)));
        if (name == "content-range")
            content_ranges_.push_back(value);
        values_[name] = value;
    }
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

std::optional<ContentRange> ResponseHeaders::OnlyContentRange() const {
    return content_ranges_.size() == 1 ? ParseContentRange(content_ranges_.front()) : std::nullopt;
}

bool ValidatorsAgree(std::string_view first, std::string_view second) {
    return first.empty() || second.empty() || first == second;
}

} // namespace curl_downloader
