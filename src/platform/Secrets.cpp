#include "platform/Secrets.h"

#include "platform/Crypto.h"
#include "platform/Folders.h"
#include "platform/Handle.h"
#include "platform/ProcessState.h"
#include "platform/WholeFile.h"

#include <libsecret/secret.h>

#include <mutex>

namespace platform {
namespace {

constexpr std::string_view kSealedPrefix = "sealed1:";

const SecretSchema kKeyringSchema{"app.sonaro.SettingsKey", SECRET_SCHEMA_NONE, {}};

std::optional<std::string> DecodeKey(std::string_view text) {
    auto key = FromBase64(text);
    return key && key->size() == kAesKeyBytes ? key : std::nullopt;
}

std::optional<std::string> KeyFromKeyring() {
    const Handle<gchar, secret_password_free> text(
        secret_password_lookup_sync(&kKeyringSchema, nullptr, nullptr, nullptr));
    return text ? DecodeKey(text.get()) : std::nullopt;
}

bool StoreInKeyring(const std::string& text) {
    return secret_password_store_sync(&kKeyringSchema, SECRET_COLLECTION_DEFAULT, "Sonaro settings key", text.c_str(),
                                      nullptr, nullptr, nullptr);
}

std::optional<std::string> FindOrMakeKey() {
    // The file comes first: a keyring that appears later must not orphan what was sealed without it.
    const std::filesystem::path file = LocalDataFolder() / "Sonaro" / "settings.key";
    if (auto key = DecodeKey(ReadWholeFile(file).value_or("")))
        return key;
    if (auto key = KeyFromKeyring())
        return key;

    std::string key = RandomBytes(kAesKeyBytes);
    const std::string text = ToBase64(key);
    if (StoreInKeyring(text) || ReplacePrivateFile(file, text))
        return key;
    return std::nullopt;
}

/// Found or made at the first use after the start, or after the process state was forgotten.
std::optional<std::string> UserKey() {
    static std::mutex mutex;
    static ProcessWide<std::optional<std::optional<std::string>>> found; // Empty until looked for.
    const std::scoped_lock lock(mutex);
    std::optional<std::optional<std::string>>& key = *found;
    return key ? *key : key.emplace(FindOrMakeKey());
}

} // namespace

std::string SealSecret(std::string_view secret) {
    if (secret.empty())
        return {};
    const auto key = UserKey();
    return key ? std::string(kSealedPrefix) + ToBase64(SealAesGcm(*key, secret)) : "";
}

std::string UnsealSecret(std::string_view stored) {
    if (!stored.starts_with(kSealedPrefix))
        return std::string(stored);
    const auto sealed = FromBase64(stored.substr(kSealedPrefix.size()));
    const auto key = UserKey();
    return sealed && key ? OpenAesGcm(*key, *sealed).value_or("") : "";
}

} // namespace platform
