/*
 * Wraps OpenSSL for random bytes, hashing, text encodings, AES and Ed25519, with bytes passed in
 * as views and returned as strings. Both AES modes run through one Cipher object, whose steps
 * share a context and a success flag; GCM also exchanges a tag and associated data around the run.
 * Require and Required turn a failed call into an exception, while decoding, decrypting and
 * verifying report bad input through their return value. OpenSSL objects sit in owning handles, so
 * that an exception frees them too.
 */
#include "platform/Crypto.h"

#include "platform/Handle.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace platform {
namespace {

using KeyPtr = Handle<EVP_PKEY, EVP_PKEY_free>;
using DigestPtr = Handle<EVP_MD_CTX, EVP_MD_CTX_free>;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

[[noreturn]] void Fail(const char* operation) {
    throw std::runtime_error(std::string(operation) + " failed.");
}

void Require(bool done, const char* operation) {
    if (!done)
        Fail(operation);
}

// Bridges the two ways of reporting failure: Cipher::Run answers with an optional, and the
// encrypting functions, for which no result is an error, throw through here.
std::string Required(std::optional<std::string> bytes, const char* operation) {
    if (!bytes)
        Fail(operation);
    return std::move(*bytes);
}

/// One pass of a cipher. After a step has failed, the later ones do nothing and Run gives no result.
class Cipher {
public:
    enum Direction { kDecrypt, kEncrypt };

    // OpenSSL takes the key and the IV as bare pointers and reads as many bytes as the cipher
    // wants, so both lengths are compared first; a short key would otherwise be read past its end.
    // A mismatch leaves the object in the failed state instead of throwing.
    Cipher(const EVP_CIPHER* kind, Direction direction, std::string_view key, std::string_view iv)
        : good_(context_ && Length(key) == EVP_CIPHER_get_key_length(kind) &&
                Length(iv) == EVP_CIPHER_get_iv_length(kind) &&
                EVP_CipherInit_ex(context_.get(), kind, nullptr, In(key), In(iv), direction) == 1) {}

    // Must come before Run. The null output tells OpenSSL that these bytes are authenticated but
    // not encrypted.
    void Associate(std::string_view bytes) {
        int ignored = 0;
        if (good_ && !bytes.empty())
            good_ = EVP_CipherUpdate(context_.get(), nullptr, &ignored, In(bytes), Length(bytes)) == 1;
    }

    // The request decides when to call this: a decryption sets the expected tag before Run, whose
    // final step checks it, and an encryption can fetch the tag only after Run. The tag's size on
    // entry is the length asked for.
    bool ExchangeTag(int request, std::string& tag) {
        return good_ = good_ && EVP_CIPHER_CTX_ctrl(context_.get(), request, Length(tag), tag.data()) == 1;
    }

    std::optional<std::string> Run(std::string_view input) {
        constexpr std::size_t kStepBytes = 1 << 24; // OpenSSL counts in int; a model may be larger.
        // The extra block leaves room for padding. Encrypting 20 bytes in CBC mode gives 16 from
        // the update and 16 from the final step: 32, within the 36 reserved.
        std::string output(input.size() + kAesBlockBytes, '\0');
        std::size_t size = 0;
        int produced = 0;
        // The offset counts bytes taken in and size counts bytes given out. They can differ, since
        // CBC holds back an incomplete block until a later call. Empty input skips the loop and
        // still reaches the final step.
        for (std::size_t offset = 0; good_ && offset < input.size(); offset += kStepBytes, size += produced) {
            const std::string_view step = input.substr(offset, kStepBytes);
            good_ = EVP_CipherUpdate(context_.get(), Out(output) + size, &produced, In(step), Length(step)) == 1;
        }
        // When decrypting, this is where a wrong GCM tag or bad CBC padding shows. The output
        // gathered so far is then dropped, so no caller sees unverified GCM plaintext.
        good_ = good_ && EVP_CipherFinal_ex(context_.get(), Out(output) + size, &produced) == 1;
        if (!good_)
            return std::nullopt;
        output.resize(size + produced);
        return output;
    }

private:
    // Declared before good_, because members are initialised in this order and the constructor
    // uses the context to compute good_.
    Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context_{EVP_CIPHER_CTX_new()};
    bool good_;
};

KeyPtr SigningKey(std::string_view private_key) {
    KeyPtr key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, In(private_key), private_key.size()));
    Require(key != nullptr, "Loading the signing key");
    return key;
}

} // namespace

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), Length(bytes)) == 1, "Drawing random bytes");
    return bytes;
}

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_sha256(), nullptr) == 1, "SHA-256");
    return digest;
}

std::string HashPassword(std::string_view password, std::string_view salt, int iterations) {
    std::string hash(SHA256_DIGEST_LENGTH, '\0');
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the length goes with the pointer.
    const int result = PKCS5_PBKDF2_HMAC(password.data(), Length(password), In(salt), Length(salt), iterations,
                                         EVP_sha256(), Length(hash), Out(hash));
    Require(result == 1, "PBKDF2");
    return hash;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // The byte is unsigned so that the shift gives an index from 0 to 15; 0xAF becomes "af".
    for (const unsigned char byte : bytes)
        text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // Each group of three bytes, the last perhaps incomplete, takes four characters, and
    // EVP_EncodeBlock also writes a terminating zero. Four bytes need 8 + 1 = 9 places; the resize
    // then drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(Out(bytes), In(text), Length(text));
    // EVP_DecodeBlock counts padding as decoded zero bytes, so these are cut off: "TQ==" decodes
    // to 3 bytes, of which 1 is kept. Its error result of -1 is below any padding count and gives
    // no value.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (size < padding)
        return std::nullopt;
    bytes.resize(size - padding);
    return bytes;
}

std::string SealAesGcm(std::string_view key, std::string_view plain, std::string_view associated) {
    const std::string nonce = RandomBytes(kGcmNonceBytes);
    Cipher cipher(EVP_aes_256_gcm(), Cipher::kEncrypt, key, nonce);
    cipher.Associate(associated);
    const std::string encrypted = Required(cipher.Run(plain), "AES-GCM encryption");
    std::string tag(kGcmTagBytes, '\0');
    Require(cipher.ExchangeTag(EVP_CTRL_GCM_GET_TAG, tag), "AES-GCM encryption");
    return nonce + tag + encrypted;
}

std::optional<std::string> OpenAesGcm(std::string_view key, std::string_view sealed, std::string_view associated) {
    // Also keeps the substr calls below from throwing. Exactly 28 bytes pass: 12 of nonce, 16 of
    // tag and an empty ciphertext.
    if (sealed.size() < kGcmNonceBytes + kGcmTagBytes)
        return std::nullopt;
    Cipher cipher(EVP_aes_256_gcm(), Cipher::kDecrypt, key, sealed.substr(0, kGcmNonceBytes));
    std::string tag(sealed.substr(kGcmNonceBytes, kGcmTagBytes));
    // The result can be ignored, since a failure stays in the cipher and Run then returns nothing.
    cipher.ExchangeTag(EVP_CTRL_GCM_SET_TAG, tag);
    cipher.Associate(associated);
    return cipher.Run(sealed.substr(kGcmNonceBytes + kGcmTagBytes));
}

std::string EncryptAesCbc(std::string_view key, std::string_view iv, std::string_view plain) {
    return Required(Cipher(EVP_aes_256_cbc(), Cipher::kEncrypt, key, iv).Run(plain), "AES-CBC encryption");
}

std::optional<std::string> DecryptAesCbc(std::string_view key, std::string_view iv, std::string_view cipher) {
    return Cipher(EVP_aes_256_cbc(), Cipher::kDecrypt, key, iv).Run(cipher);
}

std::string PublicKeyOf(std::string_view private_key) {
    std::string key(kSigningKeyBytes, '\0');
    std::size_t size = key.size();
    Require(EVP_PKEY_get_raw_public_key(SigningKey(private_key).get(), Out(key), &size) == 1, "Deriving the key");
    return key;
}

std::string Sign(std::string_view private_key, std::string_view message) {
    const KeyPtr key = SigningKey(private_key);
    const DigestPtr context(EVP_MD_CTX_new());
    std::string signature(kSignatureBytes, '\0');
    std::size_t size = signature.size();
    // No digest is named because Ed25519 does its own hashing and takes the message in a single
    // call.
    Require(context && EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
                EVP_DigestSign(context.get(), Out(signature), &size, In(message), message.size()) == 1,
            "Signing");
    return signature;
}

bool VerifySignature(std::string_view public_key, std::string_view message, std::string_view signature) {
    const KeyPtr key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, In(public_key), public_key.size()));
    const DigestPtr context(EVP_MD_CTX_new());
    // Compared with 1 because OpenSSL reports a mismatch as 0 and may report other errors as
    // negative values, which would count as true. A key that does not load also gives false.
    return key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), In(signature), signature.size(), In(message), message.size()) == 1;
}

} // namespace platform
