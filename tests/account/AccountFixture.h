#pragma once

#include "account/User.h"
#include "app/Config.h"
#include "support/Qt.h"
#include "support/TestServices.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <string>

namespace test {

inline constexpr char kEmail[] = "ada@example.com";
inline constexpr char kPassword[] = "first-secret";

class AccountFixture : public testing::Test {
protected:
    static User& user() { return *User::instance(); }
    static Config& config() { return *Config::instance(); }

    /// Creates the account at the service and returns its token.
    static QString createAccount(const QString& email = kEmail);
    /// Creates the account and logs in as a user who has the password remembered.
    static void signIn();

    void answer(const std::string& path, const services::Reply& reply, int times = -1);
    void stall(const std::string& path);
    std::size_t count(const std::string& path) { return m_services.server().Requests(path).size(); }
    services::Request last(const std::string& path);

    TestServices m_services;
};

} // namespace test
