/*
 * Decides which proxy, if any, a request to an address goes through. The address is parsed by
 * libcurl, and its host is held against this machine's own names and the exemption list before a
 * proxy variable is chosen. The chosen value is parsed in turn and rebuilt from its parts. An
 * empty result means that no proxy is used, also when the address or the proxy's value cannot be
 * read.
 */
#include "platform/HttpProxy.h"

#include "platform/Environment.h"
#include "platform/Handle.h"
#include "platform/LowerCase.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <optional>

namespace platform {
namespace {

using Url = Handle<CURLU, curl_url_cleanup>;

/// A part of the address, as it was written; empty when it has none.
std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // With no flags, libcurl neither decodes percent escapes nor fills in a default port, so a
    // missing port stays empty and an escaped login can go back into a URL unchanged.
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text)
        return {};
    std::string copy(text);
    curl_free(text);
    return copy;
}

/// Read by libcurl's own parser, which takes a scheme that it does not serve too.
Url Parsed(std::string_view address) {
    Url url(curl_url());
    if (!url ||
        curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return Url();
    return url;
}

/// Without the brackets of an IPv6 address.
std::string HostOf(CURLU* url) {
    std::string host = PartOf(url, CURLUPART_HOST);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    return host;
}

bool IsLoopbackAddress(const std::string& host) {
    std::array<unsigned char, 16> bytes{};
    if (inet_pton(AF_INET, host.c_str(), bytes.data()) == 1)
        return bytes[0] == 127;
    if (inet_pton(AF_INET6, host.c_str(), bytes.data()) != 1)
        return false;
    constexpr std::array<unsigned char, 16> kLoopback{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    constexpr std::array<unsigned char, 12> kMappedIpv4{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    return bytes == kLoopback ||
           (std::equal(kMappedIpv4.begin(), kMappedIpv4.end(), bytes.begin()) && bytes[12] == 127);
}

bool IsThisMachine(const std::string& host) {
    const std::string lower = ToLowerCopy(host);
    return lower == "localhost" || lower.starts_with("localhost.") || IsLoopbackAddress(host);
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

} // namespace

ProxyEnvironment ProxyEnvironment::Current() {
    return {EnvironmentValue("https_proxy"), EnvironmentValue("http_proxy"), EnvironmentValue("no_proxy")};
}

bool IsExemptFromProxy(std::string_view host, std::string_view no_proxy) {
    // Matched on whole labels from the right, so that "a.example" does not take in "ba.example".
    const std::string dotted_host = ToLowerCopy(host.starts_with('.') ? std::string(host) : '.' + std::string(host));
    while (!no_proxy.empty()) {
        const auto comma = no_proxy.find(',');
        // When no comma is left, its position is npos and the substring is the whole remaining
        // list.
        std::string domain = ToLowerCopy(std::string(Trimmed(no_proxy.substr(0, comma))));
        no_proxy = comma == std::string_view::npos ? std::string_view() : no_proxy.substr(comma + 1);
        // "*.example" becomes ".example", the same as the entry "example" after the steps below.
        if (domain.starts_with('*'))
            domain.erase(0, 1);
        if (domain.empty())
            continue;
        if (domain.ends_with('.') && !dotted_host.ends_with('.'))
            domain.pop_back();
        // The leading dots on both sides let "b.example" match the host itself and "a.b.example",
        // which is compared as ".a.b.example".
        if (!domain.starts_with('.'))
            domain.insert(0, 1, '.');
        if (dotted_host.ends_with(domain))
            return true;
    }
    return false;
}

std::string ProxyFor(std::string_view address, const ProxyEnvironment& environment) {
    const Url url = Parsed(address);
    const std::string host = url ? HostOf(url.get()) : std::string();
    if (host.empty() || IsThisMachine(host) || IsExemptFromProxy(host, environment.no_proxy))
        return {};
    const bool secure = ToLowerCopy(PartOf(url.get(), CURLUPART_SCHEME)) == "https";
    // The value for https serves https addresses alone; the one for http serves the others, and
    // https too when the first is empty.
    const std::string& named =
        secure && !environment.https_proxy.empty() ? environment.https_proxy : environment.http_proxy;
    if (named.empty())
        return {};

    // A proxy is named with its scheme: "host:port" alone reads as a scheme and a path, and is not used.
    const Url proxy = named.find("://") != std::string::npos ? Parsed(named) : Url();
    const std::string scheme = proxy ? ToLowerCopy(PartOf(proxy.get(), CURLUPART_SCHEME)) : std::string();
    // Taken without HostOf, since an IPv6 address needs its brackets when a port follows it.
    const std::string proxy_host = proxy ? PartOf(proxy.get(), CURLUPART_HOST) : std::string();
    if ((scheme != "http" && scheme != "socks5" && scheme != "socks5h") || proxy_host.empty())
        return {};
    std::string port = PartOf(proxy.get(), CURLUPART_PORT);
    // Only an http proxy gets a port here; a socks one without a port is returned without it.
    if (port.empty() && scheme == "http")
        port = "8080";
    const std::string user = PartOf(proxy.get(), CURLUPART_USER);
    const std::string password = PartOf(proxy.get(), CURLUPART_PASSWORD);
    // A password without a user is dropped.
    std::string login = user.empty() ? std::string() : user + (password.empty() ? "" : ":" + password) + "@";
    return scheme + "://" + login + proxy_host + (port.empty() ? "" : ":" + port);
}

} // namespace platform
