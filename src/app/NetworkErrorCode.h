#pragma once

#include <QObject>

class NetworkErrorCode : public QObject {
    Q_OBJECT

public:
    static NetworkErrorCode* instance();

    /// The translated name of a result code of libcurl, an HTTP error status or a download error of our own.
    QString errorText(int code) const;

private:
    NetworkErrorCode() = default;
};
