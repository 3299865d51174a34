#include "app/HttpClient.h"

#include "app/QReplyTimeout.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <utility>

namespace {

/// What Qt may hold of a reply that has not been read yet. Each arrival is read at once, so this bounds Qt's buffer.
constexpr qint64 kReadBufferBytes = 256 * 1024;

bool isSuccess(int status) {
    return status >= 200 && status <= 299;
}

QNetworkRequest toNetworkRequest(const HttpRequest& request) {
    QNetworkRequest result(request.url);
    for (const auto& [name, value] : request.headers)
        result.setRawHeader(name, value);
    result.setTransferTimeout(static_cast<int>(request.idleLimit.count()));
    if (request.followRedirects)
        result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    return result;
}

} // namespace

HttpCall::HttpCall(HttpRequest request, QObject* context, HttpHandler onFinished)
    : QObject(context), m_request(std::move(request)), m_onFinished(std::move(onFinished)) {
    if (HttpClient::isAllowed(m_request.url))
        start();
    else
        finish(tr("The service is not available."));
}

HttpCall::~HttpCall() {
    dropReply();
}

void HttpCall::abort() {
    m_onFinished = nullptr;
    dropReply();
    deleteLater();
}

void HttpCall::start() {
    // A manager for each call: calls share no cookies, and any thread may make one.
    auto* manager = new QNetworkAccessManager(this);
    const QNetworkRequest request = toNetworkRequest(m_request);
    m_reply = m_request.method == HttpRequest::Post ? manager->post(request, m_request.body) : manager->get(request);
    m_reply->setReadBufferSize(kReadBufferBytes);
    if (m_request.timeLimit.count() > 0)
        new QReplyTimeout(m_reply, static_cast<int>(m_request.timeLimit.count()));

    // Reported once Qt has handed the body to its socket. A stop can end a wait just before that report while the body
    // still goes out; the window is well under a millisecond.
    connect(m_reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        if (total > 0 && sent == total)
            m_bodySent = true;
    });
    connect(m_reply, &QNetworkReply::redirected, this, &HttpCall::onRedirected);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpCall::checkAnnouncedSize);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpCall::drain);
    connect(m_reply, &QNetworkReply::finished, this, &HttpCall::onReplyFinished);
}

void HttpCall::onRedirected(const QUrl& target) {
    const bool losesEncryption = m_request.url.scheme() == "https" && target.scheme() != "https";
    if (losesEncryption || !HttpClient::isAllowed(target))
        return finish(tr("The server redirected to an insecure address."));
    m_request.url = target;
    emit m_reply->redirectAllowed();
}

void HttpCall::checkAnnouncedSize() {
    const QVariant announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && announced.toLongLong() > bodyLimit())
        failAsTooLarge();
}

qint64 HttpCall::bodyLimit() const {
    return goesIntoSink() ? m_request.sinkBodyLimit : m_request.heldBodyLimit;
}

bool HttpCall::goesIntoSink() const {
    return m_request.sink && isSuccess(status());
}

void HttpCall::failAsTooLarge() {
    m_body.clear();
    finish(tr("The server's reply is too large."));
}

void HttpCall::drain() {
    const QByteArray bytes = m_reply->isOpen() ? m_reply->readAll() : QByteArray();
    const bool intoSink = goesIntoSink();
    if ((intoSink ? m_receivedBytes : m_body.size()) + bytes.size() > bodyLimit())
        return failAsTooLarge();
    if (!intoSink)
        m_body += bytes;
    else if (m_request.sink->write(bytes) != bytes.size())
        return finish(m_request.sink->errorString());
    if (!isSuccess(status()))
        return;

    // Qt's own progress signal leaves out reports that follow each other closely, even the last one before a stall.
    m_receivedBytes += bytes.size();
    const QVariant total = m_reply->header(QNetworkRequest::ContentLengthHeader);
    emit sProgress(m_receivedBytes, total.isValid() ? total.toLongLong() : -1);
}

void HttpCall::onReplyFinished() {
    drain();
    if (!m_reply)
        return;
    if (m_reply->error() == QNetworkReply::OperationCanceledError) // Only the two limits cancel a connected reply.
        finish(tr("The request timed out."));
    else if (m_reply->error() != QNetworkReply::NoError)
        finish(m_reply->errorString());
    else if (isSuccess(status()) && isCutShort())
        finish(tr("The transfer was cut short."));
    else
        finish(isSuccess(status()) ? QString() : tr("The server answered with status %1.").arg(status()));
}

bool HttpCall::isCutShort() const {
    // Qt inflates a compressed body, whose length then differs from the one announced.
    const QVariant announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
    return announced.isValid() && m_reply->rawHeader("Content-Encoding").isEmpty() &&
           m_receivedBytes < announced.toLongLong();
}

void HttpCall::finish(const QString& error) {
    // Queued, so that a handler may run a dialog or delete the context without Qt's network code on the stack.
    QTimer::singleShot(0, this, [this, response = HttpResponse{status(), m_body, error, m_bodySent}] {
        const HttpHandler onFinished = std::exchange(m_onFinished, nullptr);
        deleteLater();
        if (onFinished)
            onFinished(response);
    });
    dropReply();
}

void HttpCall::dropReply() {
    if (QNetworkReply* reply = std::exchange(m_reply, nullptr)) {
        reply->disconnect(this);
        reply->abort();
    }
}

int HttpCall::status() const {
    return m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
}

bool HttpClient::isAllowed(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const bool isLoopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    return url.scheme() == "https" || (url.scheme() == "http" && isLoopback);
}

HttpCall* HttpClient::send(HttpRequest request, QObject* context, HttpHandler onFinished) {
    return new HttpCall(std::move(request), context, std::move(onFinished));
}

HttpResponse HttpClient::sendAndWait(HttpRequest request, const std::stop_token& stop) {
    HttpResponse result{.error = HttpCall::tr("The request was cancelled.")};
    if (stop.stop_requested())
        return result;

    QEventLoop loop;
    const std::stop_callback onStop(stop, [&loop] { QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection); });
    const QPointer<HttpCall> call = send(std::move(request), &loop, [&](const HttpResponse& response) {
        result = response;
        loop.quit();
    });
    loop.exec();
    if (call)
        result.bodySent = call->bodySent();
    return result;
}
