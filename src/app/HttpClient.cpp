/*
 * Runs web requests for callers on a Qt thread, while an HttpTransfer does the network work on its
 * own thread. HttpCall turns a request into a transfer plan, is woken by a queued call when
 * something arrives, and gathers the body in memory or writes it to the sink. Every ending but an
 * abort or the destruction of the call goes through finish(), which drops the transfer and then
 * runs the handler from the event loop. The calling thread therefore needs a running event loop,
 * which sendAndWait() supplies itself.
 */
#include "app/HttpClient.h"

#include "app/HttpTransfer.h"
#include "platform/HttpProxy.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QIODevice>
#include <QLocale>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

bool isSuccess(int status) {
    return status >= 200 && status <= 299;
}

// Ignores case, as HTTP header names do, so a caller's "accept-language" also holds back the
// default one.
bool namesHeader(const HttpRequest& request, const QByteArray& name) {
    return std::any_of(request.headers.begin(), request.headers.end(),
                       [&name](const auto& header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
}

// Copies the request into standard types, since the plan is used on the transfer's thread. The
// proxy environment is captured once, so a redirect is judged by the same settings as the first
// address.
HttpTransfer::Plan toPlan(const HttpRequest& request) {
    HttpTransfer::Plan plan{.post = request.method == HttpRequest::Post,
                            .url = request.url.toEncoded().toStdString(),
                            .body = request.body.toStdString(),
                            .timeLimit = request.timeLimit,
                            .idleLimit = request.idleLimit,
                            .followRedirects = request.followRedirects,
                            .allowsRedirect = HttpClient::allowsRedirect,
                            .proxyFor = [environment = platform::ProxyEnvironment::Current()](
                                            const std::string& url) { return platform::ProxyFor(url, environment); },
                            // A body that goes into a file is kept as it was sent: there is nothing to inflate.
                            .asksForEncodings = request.sink == nullptr,
                            .hasSink = request.sink != nullptr,
                            .heldBodyLimit = request.heldBodyLimit,
                            .sinkBodyLimit = request.sinkBodyLimit};
    for (const auto& [name, value] : request.headers)
        plan.headers.push_back((name + ": " + value).toStdString());
    if (!namesHeader(request, "Accept-Language"))
        plan.headers.push_back("Accept-Language: " +
                               HttpClient::acceptLanguage(QLocale::system().name()).toStdString());
    return plan;
}

} // namespace

// The context becomes the parent, so destroying it ends the call. A refused address also goes
// through finish(), so the handler still runs later and not within this constructor.
HttpCall::HttpCall(HttpRequest request, QObject* context, HttpHandler onFinished)
    : QObject(context), m_request(std::move(request)), m_onFinished(std::move(onFinished)) {
    if (HttpClient::isAllowed(m_request.url))
        start();
    else
        finish(tr("The service is not available."), 0);
}

HttpCall::~HttpCall() {
    dropTransfer();
}

// A finish() that is already queued finds no handler and reports nothing. Dropping the transfer
// waits for its thread to end.
void HttpCall::abort() {
    m_onFinished = nullptr;
    dropTransfer();
    deleteLater();
}

bool HttpCall::bodySent() const {
    return m_bodySent || (m_transfer && m_transfer->bodySent());
}

void HttpCall::start() {
    // Queued to this object's thread; one that arrives after the object has gone is dropped with it. By name, so that
    // what crosses the threads is made and read within Qt.
    m_transfer = std::make_unique<HttpTransfer>(
        toPlan(m_request), [this] { QMetaObject::invokeMethod(this, "takeArrivals", Qt::QueuedConnection); });
}

void HttpCall::takeArrivals() {
    // A queued wake-up can arrive after finish() or abort() has dropped the transfer.
    if (!m_transfer)
        return;
    const HttpTransfer::Arrivals arrivals = m_transfer->take();
    const auto size = static_cast<qint64>(arrivals.bytes.size());
    if (size > 0) {
        // The transfer decides per reply: an error page is held in memory even when the request
        // has a sink. A short write ends the call with the device's error.
        if (!arrivals.intoSink)
            m_body.append(arrivals.bytes.data(), static_cast<int>(size));
        else if (m_request.sink->write(arrivals.bytes.data(), size) != size)
            return finish(m_request.sink->errorString(), arrivals.status);
        if (isSuccess(arrivals.status)) {
            m_receivedBytes += size;
            emit sProgress(m_receivedBytes, arrivals.announced);
        }
    }

    using Outcome = HttpTransfer::Outcome;
    switch (arrivals.outcome) {
    case Outcome::Running:
        return;
    case Outcome::Finished:
        return finish(isSuccess(arrivals.status) ? QString()
                                                 : tr("The server answered with status %1.").arg(arrivals.status),
                      arrivals.status);
    case Outcome::CutShort:
        return finish(tr("The transfer was cut short."), arrivals.status);
    case Outcome::TooLarge:
        // The pieces taken before the limit was passed are dropped, so the response carries no
        // partial body.
        m_body.clear();
        return finish(tr("The server's reply is too large."), arrivals.status);
    case Outcome::UnaskedEncoding:
        m_body.clear();
        return finish(tr("The server's reply is in an encoding that was not asked for."), arrivals.status);
    case Outcome::TimedOut:
        return finish(tr("The request timed out."), arrivals.status);
    case Outcome::InsecureRedirect:
        return finish(tr("The server redirected to an insecure address."), arrivals.status);
    case Outcome::Failed:
        return finish(QString::fromStdString(arrivals.failure), arrivals.status);
    }
}

void HttpCall::finish(const QString& error, int status) {
    // Comes first, so that m_bodySent is final before it is copied into the response below.
    dropTransfer();
    // Queued, so that a handler may run a dialog or delete the context while no transfer is on the stack.
    QTimer::singleShot(0, this, [this, response = HttpResponse{status, m_body, error, m_bodySent}] {
        // The handler may delete the context and this call with it. It is therefore moved to a
        // local, and deleteLater() is called before it runs.
        const HttpHandler onFinished = std::exchange(m_onFinished, nullptr);
        deleteLater();
        if (onFinished)
            onFinished(response);
    });
}

// Remembers whether the body went out, which could not be asked once the transfer is gone. The
// transfer is destroyed at the end of the statement, which stops its thread and joins it.
void HttpCall::dropTransfer() {
    if (const std::unique_ptr<HttpTransfer> transfer = std::exchange(m_transfer, nullptr))
        m_bodySent = m_bodySent || transfer->bodySent();
}

bool HttpClient::isAllowed(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const bool isLoopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    return url.scheme() == "https" || (url.scheme() == "http" && isLoopback);
}

QString HttpClient::acceptLanguage(const QString& localeName) {
    if (localeName == "C")
        return "en,*";
    QString languages = localeName;
    // "de_DE" becomes "de-DE" and then "de-DE,en,*", while "en_US" gives "en-US,*" without a
    // second English entry.
    languages.replace('_', '-');
    if (!languages.startsWith("en-"))
        languages += ",en";
    return languages + ",*";
}

bool HttpClient::allowsRedirect(const std::string& from, const std::string& to) {
    const QUrl source(QString::fromStdString(from));
    const QUrl target(QString::fromStdString(to));
    const bool losesEncryption = source.scheme() == "https" && target.scheme() != "https";
    return !losesEncryption && isAllowed(target);
}

HttpCall* HttpClient::send(HttpRequest request, QObject* context, HttpHandler onFinished) {
    return new HttpCall(std::move(request), context, std::move(onFinished));
}

HttpResponse HttpClient::sendAndWait(HttpRequest request, const std::stop_token& stop) {
    // This error stands unless the handler replaces it, so it is what a stop returns.
    HttpResponse result{.error = HttpCall::tr("The request was cancelled.")};
    if (stop.stop_requested())
        return result;

    QEventLoop loop;
    // The quit is queued because a stop may come from another thread. One requested before exec()
    // waits in the queue and ends the loop as soon as it starts.
    const std::stop_callback onStop(stop, [&loop] { QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection); });
    const QPointer<HttpCall> call = send(std::move(request), &loop, [&](const HttpResponse& response) {
        result = response;
        loop.quit();
    });
    loop.exec();
    // After a stop the call is still under way and is asked directly. It is a child of the loop
    // and ends with it on return.
    if (call)
        result.bodySent = call->bodySent();
    return result;
}
