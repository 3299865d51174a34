/*
 * Starts a single-shot timer for a running reply and aborts the reply if it still runs when the
 * timer fires.
 */
#include "app/QReplyTimeout.h"

#include <QNetworkReply>
#include <QTimer>

QReplyTimeout::QReplyTimeout(QNetworkReply* reply, int milliseconds) : QObject(reply) {
    if (reply && reply->isRunning())
        QTimer::singleShot(milliseconds, Qt::PreciseTimer, this, &QReplyTimeout::onTimeout);
}

void QReplyTimeout::onTimeout() {
    auto* reply = static_cast<QNetworkReply*>(parent());
    if (!reply->isRunning())
        return;
    reply->abort();
    // Deletion waits for the event loop, so this child still exists to emit its signal.
    reply->deleteLater();
    emit timeout();
}
