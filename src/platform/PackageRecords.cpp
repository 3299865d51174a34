#include "platform/PackageRecords.h"

#include "platform/LowerCase.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <optional>

namespace platform {
namespace {

/// Runs one of ICU's calls that write into a buffer and say how long the result is, once more with room for it when
/// the first guess was too short.
template <class Call> std::optional<std::u16string> withRoomFor(std::size_t guess, const Call& call) {
    std::u16string result(guess, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    std::int32_t length = call(result.data(), static_cast<std::int32_t>(result.size()), status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        status = U_ZERO_ERROR;
        result.resize(static_cast<std::size_t>(length));
        length = call(result.data(), length, status);
    }
    if (U_FAILURE(status))
        return std::nullopt;
    result.resize(static_cast<std::size_t>(length));
    return result;
}

std::optional<std::u16string> fromUtf8(std::string_view name) {
    return withRoomFor(name.size(), [&](UChar* out, std::int32_t room, UErrorCode& status) {
        std::int32_t length = 0;
        u_strFromUTF8(out, room, &length, name.data(), static_cast<std::int32_t>(name.size()), &status);
        return length;
    });
}

std::optional<std::string> toUtf8(const std::u16string& text) {
    std::string result(text.size() * 3, '\0');
    UErrorCode status = U_ZERO_ERROR;
    std::int32_t length = 0;
    u_strToUTF8(result.data(), static_cast<std::int32_t>(result.size()), &length, text.data(),
                static_cast<std::int32_t>(text.size()), &status);
    if (U_FAILURE(status))
        return std::nullopt;
    result.resize(static_cast<std::size_t>(length));
    return result;
}

std::optional<std::u16string> decomposed(const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfd = unorm2_getNFDInstance(&status);
    if (U_FAILURE(status))
        return std::nullopt;
    return withRoomFor(text.size() * 2 + 4, [&](UChar* out, std::int32_t room, UErrorCode& call_status) {
        return unorm2_normalize(nfd, text.data(), static_cast<std::int32_t>(text.size()), out, room, &call_status);
    });
}

std::optional<std::u16string> caseFolded(const std::u16string& text) {
    return withRoomFor(text.size() * 2 + 4, [&](UChar* out, std::int32_t room, UErrorCode& status) {
        return u_strFoldCase(out, room, text.data(), static_cast<std::int32_t>(text.size()), U_FOLD_CASE_DEFAULT,
                             &status);
    });
}

std::u16string withoutIgnorables(const std::u16string& text) {
    std::u16string kept;
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        UChar32 code_point = 0;
        U16_NEXT(text.data(), at, text.size(), code_point);
        if (!u_hasBinaryProperty(code_point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
            kept.append(text, start, at - start);
    }
    return kept;
}

/// NFD(fold(name)), as the kernel folds a name: each code point is mapped to the decomposition of its folding, and the
/// result put in canonical order. Unicode's canonical caseless form decomposes first as well, which puts a
/// ypogegrammeni (U+0345) after the accents that follow it before it folds to an iota; the kernel does not, and so
/// takes "a\u0345\u0301" and "a\u0301\u0345" for two names.
std::optional<std::string> folded(std::string_view name) {
    std::optional<std::u16string> text = fromUtf8(name);
    if (text)
        text = caseFolded(*text);
    if (text)
        text = decomposed(withoutIgnorables(*text));
    return text ? toUtf8(*text) : std::nullopt;
}

} // namespace

std::string FileSystemSpelling(std::string_view name) {
    std::string spelling = folded(name).value_or(ToLowerCopy(std::string(name)));
    // npos + 1 is 0: a name of dots and blanks only.
    return spelling.erase(spelling.find_last_not_of(". ") + 1);
}

bool IsPackageRecordName(std::string_view name, std::string_view package) {
    const std::string entry = FileSystemSpelling(name);
    const std::string folder = FileSystemSpelling(package);
    return std::ranges::any_of(kPackageRecords,
                               [&](const PackageRecord& record) { return record.IsBorneBy(entry, folder); });
}

} // namespace platform
