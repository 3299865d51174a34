#pragma once

#include <QObject>

class QNetworkReply;

/// A time limit on a running reply, whose child it is: at the limit the reply is aborted and deleted later.
class QReplyTimeout : public QObject {
    Q_OBJECT

public:
    QReplyTimeout(QNetworkReply* reply, int milliseconds);

signals:
    /// Follows the reply's own `finished`.
    void timeout();

private slots:
    void onTimeout();
};
