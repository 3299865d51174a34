/*
 * Seals and opens model containers; both sides hash the model key and bind the magic to the
 * ciphertext.
 */
#include "worker/EncryptedModelContainer.h"

#include "platform/Crypto.h"

namespace zqm::EncryptedModelContainer {
namespace {

constexpr std::string_view kMagic = "ZQMENC01";
// The magic takes 8 of the 36 bytes, leaving 28 for nonce and tag.
static_assert(kHeaderBytes == kMagic.size() + platform::kGcmNonceBytes + platform::kGcmTagBytes);

} // namespace

bool Recognises(std::string_view bytes) {
    return bytes.size() >= kHeaderBytes && bytes.starts_with(kMagic);
}

std::string Seal(std::string_view model, std::string_view model_key) {
    return platform::SealAesGcm(platform::Sha256(model_key), model, kMagic).insert(0, kMagic);
}

std::optional<std::string> Open(std::string_view container, std::string_view model_key) {
    if (!Recognises(container))
        return std::nullopt;
    // What follows the magic is exactly what SealAesGcm returned in Seal.
    return platform::OpenAesGcm(platform::Sha256(model_key), container.substr(kMagic.size()), kMagic);
}

} // namespace zqm::EncryptedModelContainer
