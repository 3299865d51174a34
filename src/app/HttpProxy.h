#pragma once

#include <QByteArray>
#include <QUrl>

#include <string>

/// The proxy of a web call, as the environment names it: `https_proxy`, or else `http_proxy`, both in lower case,
/// for an HTTPS address, and `http_proxy` for a plain one; never for an address of this machine, nor for a host
/// that `no_proxy` names.
namespace HttpProxy {

struct Environment {
    QByteArray httpsProxy;
    QByteArray httpProxy;
    QByteArray noProxy;

    /// Any thread; read once for a call, so that its redirects go the same way.
    static Environment current();
};

/// "http://host:port", "socks5://host:port" or "socks5h://host:port", with the proxy's login where it names one;
/// empty for a direct connection. An HTTP proxy without a port is at 8080, and one of another scheme is not used.
std::string forAddress(const QUrl& url, const Environment& environment);

/// Whether `no_proxy`, a list of host names and domains split by commas, names the host. "a.example" and
/// ".a.example" both name a.example and every host below it; a leading "*" is dropped.
bool isExempt(const QString& host, const QByteArray& noProxy);

} // namespace HttpProxy
