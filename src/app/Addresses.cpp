#include "app/Addresses.h"

#include <QRegularExpression>

bool isUrl(const QString& text) {
    static const QRegularExpression start(R"(^((http|https|ftp)://|www\.)\w)",
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::UseUnicodePropertiesOption);
    const QString word = text.trimmed();
    return !word.contains('\n') && !word.contains(' ') && start.match(word).hasMatch();
}

QString withoutLogins(QString text) {
    // Up to the authority's last "@", as a parser of addresses reads it.
    static const QRegularExpression login(R"(([A-Za-z][A-Za-z0-9+.-]*://)[^/?#\s"']*@)");
    return text.replace(login, "\\1");
}

bool isValidEmail(const QString& text) {
    static const QRegularExpression address(R"(\A[A-Za-z0-9._-]+@[A-Za-z0-9_-]+(\.[A-Za-z0-9_-]+)+\z)");
    return address.match(text).hasMatch();
}
