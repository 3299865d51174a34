#include "platform/Installer.h"

#include "platform/Crypto.h"
#include "platform/Process.h"
#include "platform/WholeFile.h"

namespace platform {
namespace {

std::optional<std::string> ReadVerifiedProgram(const std::filesystem::path& file, std::string_view public_key) {
    const auto key = FromBase64(public_key);
    auto bytes = ReadWholeFile(file);
    if (!key || !bytes || bytes->size() <= kSignatureBytes)
        return std::nullopt;
    const std::string signature = bytes->substr(bytes->size() - kSignatureBytes);
    bytes->resize(bytes->size() - kSignatureBytes);
    if (!VerifySignature(*key, *bytes, signature))
        return std::nullopt;
    return bytes;
}

} // namespace

bool IsSignedInstaller(const std::filesystem::path& file, std::string_view public_key) {
    return ReadVerifiedProgram(file, public_key).has_value();
}

bool LaunchInstaller(const std::filesystem::path& file, std::string_view public_key) {
    const auto program = ReadVerifiedProgram(file, public_key);
    return program && StartDetachedImage(*program, file.parent_path());
}

} // namespace platform
