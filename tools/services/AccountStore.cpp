/*
 * Holds the accounts in memory and mirrors them in a JSON file. The constructor loads the file,
 * the lookups hand out pointers for changing accounts in place, and nothing reaches the disk until
 * Save() is called. Passwords are kept as salted slow hashes and tokens as plain digests, which
 * allows finding an account by its token.
 */
#include "services/AccountStore.h"

#include "platform/Crypto.h"
#include "platform/LowerCase.h"
#include "platform/WholeFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace services {

// The member names are the keys in the file, and loading requires every one of them: a file
// without a newly added member is refused.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PasswordHash, salt, hash)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Account, id, email, username, lastname, password, mailed_password,
                                   has_default_password, token_hashes)

namespace {

// Not stored with the hashes, so a change makes every saved password fail to match.
constexpr int kHashIterations = 100'000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kTokenBytes = 24;
constexpr std::size_t kSessionsKept = 32;

std::string Hashed(const std::string& password, const std::string& salt) {
    return platform::ToHex(platform::HashPassword(password, salt, kHashIterations));
}

std::string TokenHash(const std::string& token) {
    return platform::ToHex(platform::Sha256(token));
}

template <class Predicate> Account* Find(std::vector<Account>& accounts, const Predicate& matches) {
    const auto found = std::ranges::find_if(accounts, matches);
    // Points into the vector, so adding an account may invalidate it.
    return found == accounts.end() ? nullptr : &*found;
}

} // namespace

PasswordHash PasswordHash::Of(const std::string& password) {
    const std::string salt = platform::ToHex(platform::RandomBytes(kSaltBytes));
    return {salt, Hashed(password, salt)};
}

bool PasswordHash::Matches(const std::string& password) const {
    // The empty check keeps a used or never mailed password from matching anything.
    return !hash.empty() && hash == Hashed(password, salt);
}

std::string Account::NewToken() {
    // The oldest session makes room: the 33rd token pushes out the first.
    if (token_hashes.size() >= kSessionsKept)
        token_hashes.erase(token_hashes.begin());
    std::string token = platform::ToHex(platform::RandomBytes(kTokenBytes));
    token_hashes.push_back(TokenHash(token));
    return token;
}

void Account::RevokeToken(const std::string& token) {
    std::erase(token_hashes, TokenHash(token));
}

void Account::SetPassword(const std::string& text) {
    password = PasswordHash::Of(text);
    // Makes a mailed password good for one login only.
    mailed_password = {};
    has_default_password = false;
    token_hashes.clear();
}

AccountStore::AccountStore(std::filesystem::path file) : file_(std::move(file)) {
    try {
        // Without a file the store starts empty. Valid JSON of the wrong shape throws here as
        // well.
        nlohmann::json::parse(platform::ReadWholeFile(file_).value_or("[]")).get_to(accounts_);
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error("Cannot understand " + file_.string());
    }
}

Account* AccountStore::WithEmail(const std::string& email) {
    return Find(accounts_, [wanted = platform::ToLowerCopy(email)](const Account& account) {
        return platform::ToLowerCopy(account.email) == wanted;
    });
}

Account* AccountStore::WithToken(const std::string& token) {
    return Find(accounts_, [wanted = TokenHash(token)](const Account& account) {
        return std::ranges::count(account.token_hashes, wanted) > 0;
    });
}

Account& AccountStore::Add() {
    // Accounts are never removed, so the count plus one is a fresh id, starting at 1.
    return accounts_.emplace_back(Account{.id = static_cast<int>(accounts_.size()) + 1});
}

bool AccountStore::Save() const {
    return platform::ReplacePrivateFile(file_, nlohmann::json(accounts_).dump(2));
}

} // namespace services
