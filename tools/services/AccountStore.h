#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace services {

/// A password as it is kept: salted and hashed.
struct PasswordHash {
    std::string salt;
    std::string hash; ///< Empty matches nothing.

    static PasswordHash Of(const std::string& password);
    bool Matches(const std::string& password) const;
};

struct Account {
    int id = 0;
    std::string email;
    std::string username;
    std::string lastname;
    PasswordHash password;
    PasswordHash mailed_password;      ///< The default password of the last reset mail, until it is used.
    bool has_default_password = false; ///< The notice is open.
    std::vector<std::string> token_hashes;

    std::string NewToken();
    void RevokeToken(const std::string& token);

    /// Ends the notice and every session.
    void SetPassword(const std::string& text);
};

/// The accounts, in one JSON file that holds neither a password nor a token. Not thread-safe.
class AccountStore {
public:
    /// Throws std::runtime_error for a file that it cannot understand, which it would otherwise overwrite.
    explicit AccountStore(std::filesystem::path file);

    /// Both are null when there is none. Addresses are compared without regard to case.
    Account* WithEmail(const std::string& email);
    Account* WithToken(const std::string& token);

    Account& Add();
    [[nodiscard]] bool Save() const;

private:
    std::filesystem::path file_;
    std::vector<Account> accounts_;
};

} // namespace services
