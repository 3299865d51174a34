#pragma once

#include <string>
#include <string_view>

/// The proxy of a web call, as the environment names it: `https_proxy`, or else `http_proxy`, both in lower case,
/// for an HTTPS address, and `http_proxy` for a plain one; never for an address of this machine, nor for a host
/// that `no_proxy` names. Every part of the program that calls out takes its proxy from here and hands it to libcurl
/// itself, so that libcurl reads nothing of the environment.
namespace platform {

struct ProxyEnvironment {
    std::string https_proxy;
    std::string http_proxy;
    std::string no_proxy;

    /// Any thread; read once for a call, so that its redirects go the same way.
    static ProxyEnvironment Current();
};

/// "http://host:port", "socks5://host:port" or "socks5h://host:port", with the proxy's login where it names one;
/// empty for a direct connection, and for an address that cannot be read. An HTTP proxy without a port is at 8080,
/// and one of another scheme is not used.
std::string ProxyFor(std::string_view url, const ProxyEnvironment& environment);

/// Whether `no_proxy`, a list of host names and domains split by commas, names the host. "a.example" and
/// ".a.example" both name a.example and every host below it; a leading "*" is dropped.
bool IsExemptFromProxy(std::string_view host, std::string_view no_proxy);

} // namespace platform
