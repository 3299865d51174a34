/*
 * Picks the proxy for a web address from the proxy variables of the environment. forAddress()
 * rules out hosts that need a direct connection, chooses a variable by the address's scheme and
 * reduces its value to scheme, login, host and port. An empty result means a direct connection.
 */
#include "app/HttpProxy.h"

#include <QHostAddress>
#include <QList>

namespace {

bool isThisMachine(const QString& host) {
    return host == "localhost" || host.startsWith("localhost.") || QHostAddress(host).isLoopback();
}

} // namespace

HttpProxy::Environment HttpProxy::Environment::current() {
    return {qgetenv("https_proxy"), qgetenv("http_proxy"), qgetenv("no_proxy")};
}

bool HttpProxy::isExempt(const QString& host, const QByteArray& noProxy) {
    // Matched on whole labels from the right, so that "a.example" does not take in "ba.example".
    const QString dottedHost = host.startsWith('.') ? host : '.' + host;
    for (const QByteArray& entry : noProxy.split(',')) {
        QString domain = QString::fromLocal8Bit(entry.trimmed());
        if (domain.startsWith('*'))
            domain.remove(0, 1);
        if (domain.isEmpty())
            continue;
        // A final dot in the entry alone is dropped, so "a.example." still matches the host
        // "a.example".
        if (domain.endsWith('.') && !dottedHost.endsWith('.'))
            domain.chop(1);
        if (!domain.startsWith('.'))
            domain.prepend('.');
        if (dottedHost.endsWith(domain, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

std::string HttpProxy::forAddress(const QUrl& url, const Environment& environment) {
    const QString host = url.host();
    if (host.isEmpty() || isThisMachine(host) || isExempt(host, environment.noProxy))
        return {};
    QByteArray named = url.scheme() == "https" ? environment.httpsProxy : QByteArray();
    if (named.isEmpty())
        named = environment.httpProxy;
    if (named.isEmpty())
        return {};

    QUrl proxy(QString::fromLocal8Bit(named));
    const QString scheme = proxy.scheme().isEmpty() ? QString("http") : proxy.scheme();
    if ((scheme != "http" && scheme != "socks5" && scheme != "socks5h") || proxy.host().isEmpty())
        return {};
    proxy.setScheme(scheme);
    // Only a missing port becomes 8080; one that is named stays. A SOCKS address is left without a
    // port if it names none.
    if (scheme == "http")
        proxy.setPort(proxy.port(8080));
    proxy.setPath({});
    proxy.setQuery(QString());
    proxy.setFragment({});
    return proxy.toEncoded().toStdString();
}
