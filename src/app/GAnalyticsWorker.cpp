/*
 * Queues usage events as JSON and posts them one by one to the analytics server. Each tick of the
 * timer calls postMessage(), which drops expired messages from the head of the queue and posts the
 * next one. After a success postMessageFinished() removes that message and posts the next at once,
 * so a backlog drains without waiting for more ticks. After a failure the message stays at the
 * head for a later tick.
 */
#include "app/GAnalyticsWorker.h"

#include "app/DeploymentSetting.h"
#include "app/HttpClient.h"

#include <QCoreApplication>
#include <QJsonDocument>

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::milliseconds kMessageLife = 4h;
constexpr auto kPostLimit = 30s;

// Both sides are in milliseconds: the limit is 14,400,000, and a message of exactly that age is
// still sent.
bool hasExpired(const AnalyticsMessage& message) {
    return message.time.msecsTo(QDateTime::currentDateTime()) > kMessageLife.count();
}

QByteArray userAgent() {
    return (QCoreApplication::applicationName() + '/' + QCoreApplication::applicationVersion()).toUtf8();
}

} // namespace

GAnalyticsWorker::GAnalyticsWorker(QObject* parent) : QObject(parent) {
    timer.setInterval(30s);
    connect(&timer, &QTimer::timeout, this, &GAnalyticsWorker::postMessage);
}

void GAnalyticsWorker::enqueueMessage(const QJsonObject& message, const QDateTime& time) {
    messageQueue.enqueue({message, time});
}

void GAnalyticsWorker::postMessage() {
    // One post at a time, because postMessageFinished() removes whatever is at the head, which
    // must still be the message that was sent.
    if (m_post)
        return;
    while (!messageQueue.isEmpty() && hasExpired(messageQueue.head()))
        messageQueue.dequeue();
    if (messageQueue.isEmpty())
        return;

    const QString path = QString("/mp/collect?measurement_id=%1&api_secret=%2").arg(measurementId, apiSecret);
    m_post = HttpClient::send({.method = HttpRequest::Post,
                               .url = deploymentSetting(&platform::Deployment::analytics_server) + path,
                               .headers = {{"Content-Type", "application/json; charset=utf-8"},
                                           {"User-Agent", userAgent()},
                                           {"Connection", messageQueue.size() > 1 ? "keep-alive" : "close"}},
                               .body = QJsonDocument(messageQueue.head().message).toJson(QJsonDocument::Compact),
                               .timeLimit = kPostLimit},
                              this, [this](const HttpResponse& response) { postMessageFinished(response); });
    // This object outlives the application; the call's network thread must not.
    connect(qApp, &QCoreApplication::aboutToQuit, m_post, &HttpCall::abort);
}

void GAnalyticsWorker::postMessageFinished(const HttpResponse& response) {
    // The finished call may still exist while its handler runs, and postMessage() would then
    // return without sending.
    m_post.clear();
    if (!response.ok())
        return;
    messageQueue.dequeue();
    postMessage();
}
