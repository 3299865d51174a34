#include "platform/HttpProxy.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HttpProxy, TakesTheProxyThatTheEnvironmentNamesButNeverForThisMachine) {
    const platform::ProxyEnvironment both{"http://secure.example:3128", "http://plain.example:3128", ""};
    const platform::ProxyEnvironment plainOnly{"", "http://plain.example", ""};
    const auto only = [](const char* proxy) { return platform::ProxyEnvironment{proxy, "", ""}; };
    struct Case {
        const char* address;
        platform::ProxyEnvironment environment;
        std::string proxy;
    };
    const Case cases[] = {
        {"https://a.example/x", both, "http://secure.example:3128"},
        {"https://a.example/x", plainOnly, "http://plain.example:8080"},
        {"http://a.example/x", both, "http://plain.example:3128"},
        {"https://a.example/x", only("http://user:secret@p.example:3128"), "http://user:secret@p.example:3128"},
        {"https://a.example/x", only("socks5h://p.example:1080"), "socks5h://p.example:1080"},
        {"https://a.example/x", only("socks5://p.example"), "socks5://p.example"},
        {"https://a.example/x", only("https://p.example:3128"), ""}, // Not a kind that was taken.
        {"https://a.example/x", only("p.example:3128"), ""},         // Read as a scheme and a path.
        {"https://a.example/x", {}, ""},
        {"https://127.0.0.1:9/x", both, ""},
        {"https://127.0.0.2/x", both, ""},
        {"http://localhost:9/x", both, ""},
        {"https://[::1]:9/x", both, ""},
        {"https://[::ffff:127.0.0.1]/x", both, ""},
        {"https://LOCALHOST/x", both, ""},
        {"not an address", both, ""},
    };
    for (const auto& [address, environment, proxy] : cases)
        EXPECT_EQ(platform::ProxyFor(address, environment), proxy) << address;
}

TEST(HttpProxy, NoProxyNamesAHostAndEveryHostBelowIt) {
    for (const char* noProxy : {"a.example", ".a.example", "*.a.example", "x.example, A.EXAMPLE ", "a.example."}) {
        EXPECT_TRUE(platform::IsExemptFromProxy("a.example", noProxy)) << noProxy;
        EXPECT_TRUE(platform::IsExemptFromProxy("b.a.example", noProxy)) << noProxy;
        EXPECT_FALSE(platform::IsExemptFromProxy("ba.example", noProxy)) << noProxy;
        EXPECT_FALSE(platform::IsExemptFromProxy("example", noProxy)) << noProxy;
    }
    for (const char* noProxy : {"", "*", ",", "a.example:443"})
        EXPECT_FALSE(platform::IsExemptFromProxy("a.example", noProxy)) << noProxy;
}

} // namespace
