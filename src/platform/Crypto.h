#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// OpenSSL in the program's terms. All values are raw bytes. What depends on outside input answers with an empty
/// optional or false; what can only fail through a caller's mistake or a broken library throws std::runtime_error.
namespace platform {

inline constexpr std::size_t kAesKeyBytes = 32;
inline constexpr std::size_t kAesBlockBytes = 16;
inline constexpr std::size_t kGcmNonceBytes = 12;
inline constexpr std::size_t kGcmTagBytes = 16;
inline constexpr std::size_t kSigningKeyBytes = 32;
inline constexpr std::size_t kSignatureBytes = 64;

std::string RandomBytes(std::size_t count);
std::string Sha256(std::string_view bytes);

/// PBKDF2 with SHA-256.
std::string HashPassword(std::string_view password, std::string_view salt, int iterations);

std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// AES-256-GCM under a random nonce. The result is the nonce, the tag, then the ciphertext.
std::string SealAesGcm(std::string_view key, std::string_view plain, std::string_view associated = {});
std::optional<std::string> OpenAesGcm(std::string_view key, std::string_view sealed, std::string_view associated = {});

/// AES-256-CBC with PKCS#7 padding. Decryption takes only whole blocks with valid padding.
std::string EncryptAesCbc(std::string_view key, std::string_view iv, std::string_view plain);
std::optional<std::string> DecryptAesCbc(std::string_view key, std::string_view iv, std::string_view cipher);

/// Ed25519. A private key is any kSigningKeyBytes random bytes.
std::string PublicKeyOf(std::string_view private_key);
std::string Sign(std::string_view private_key, std::string_view message);
bool VerifySignature(std::string_view public_key, std::string_view message, std::string_view signature);

} // namespace platform
