#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QPointer>
#include <QQueue>
#include <QTimer>

class HttpCall;
struct HttpResponse;

struct AnalyticsMessage {
    QJsonObject message;
    QDateTime time; ///< When it was queued.
};

/// Delivers the messages of GAnalytics, one at a time and in order. One that is refused is tried again at each tick
/// of the timer until it is four hours old.
class GAnalyticsWorker : public QObject {
    Q_OBJECT

public:
    explicit GAnalyticsWorker(QObject* parent);

    void enqueueMessage(const QJsonObject& message, const QDateTime& time = QDateTime::currentDateTime());

private:
    friend class GAnalytics;

    void postMessage();
    void postMessageFinished(const HttpResponse& response);

    QQueue<AnalyticsMessage> messageQueue;
    QTimer timer; ///< Runs for as long as sending is on.
    QString measurementId;
    QString apiSecret;
    QPointer<HttpCall> m_post;
};
