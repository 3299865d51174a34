#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// A ".dat" model: the magic "ZQMENC01", a nonce, a tag, then the model under AES-256-GCM. The key is the SHA-256 of
/// the deployment's `modelKey`, and the magic is the associated data.
namespace zqm::EncryptedModelContainer {

inline constexpr std::size_t kHeaderBytes = 36;

/// The first kHeaderBytes of a file are enough to tell.
bool Recognises(std::string_view bytes);

std::string Seal(std::string_view model, std::string_view model_key);

/// Nothing when the key is wrong or the container is damaged.
std::optional<std::string> Open(std::string_view container, std::string_view model_key);

} // namespace zqm::EncryptedModelContainer
