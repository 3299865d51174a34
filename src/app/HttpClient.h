#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <stop_token>
#include <string>

class QIODevice;

struct HttpRequest {
    enum Method { Get, Post };

    static constexpr qint64 kHeldBodyBytes = qint64{1} << 20; ///< Far above any JSON that the services send.
    static constexpr qint64 kSinkBodyBytes = qint64{1} << 30;

    Method method = Get;
    QUrl url;
    std::map<QByteArray, QByteArray> headers;
    QByteArray body;
    std::chrono::milliseconds timeLimit{}; ///< For the whole call; 0 is none.
    std::chrono::milliseconds idleLimit{}; ///< For a stretch in which no data moves; 0 is none.
    bool followRedirects = false;          ///< The headers travel along, so not for a request with a token.
    QIODevice* sink = nullptr;             ///< Takes a successful reply's body as it arrives. Must outlive the call.
    /// The most of a body that is held in memory: every body but the one that goes into the sink. A longer reply, or
    /// one that announces more, fails the call, and nothing of it is kept.
    qint64 heldBodyLimit = kHeldBodyBytes;
    qint64 sinkBodyLimit = kSinkBodyBytes; ///< The same for the body that goes into the sink.
};

struct HttpResponse {
    int status = 0;        ///< 0 when no answer came.
    QByteArray body;       ///< Also of an error status. Empty when it went into the sink.
    QString error;         ///< Empty exactly when a whole reply with a status from 200 to 299 arrived.
    bool bodySent = false; ///< The request's body went out whole; whatever became of it, the server may have it.

    bool ok() const { return error.isEmpty(); }
};

using HttpHandler = std::function<void(const HttpResponse&)>;

class HttpTransfer;

/// One request under way. It deletes itself once it has ended: keep it in a QPointer.
class HttpCall : public QObject {
    Q_OBJECT

public:
    HttpCall(HttpRequest request, QObject* context, HttpHandler onFinished);
    ~HttpCall() override;

    /// Ends the call; neither its handler nor its sink is used again.
    void abort();

    bool bodySent() const;

signals:
    /// Of a successful reply only. `total` is -1 while it is unknown.
    void sProgress(qint64 received, qint64 total);

private slots:
    /// On the call's thread: takes what the transfer has brought since the last time.
    void takeArrivals();

private:
    void start();
    void finish(const QString& error, int status);
    void dropTransfer();

    HttpRequest m_request;
    HttpHandler m_onFinished;
    QByteArray m_body;
    qint64 m_receivedBytes = 0;
    bool m_bodySent = false;
    std::unique_ptr<HttpTransfer> m_transfer;
};

/// Every web call of the program but the download of model packages goes through here.
namespace HttpClient {

/// HTTPS, or plain HTTP to this machine. A request to any other address, such as that of a service which the
/// deployment does not name, sends nothing and fails at once.
bool isAllowed(const QUrl& url);

/// The Accept-Language that every request carries unless it names its own, for a locale's name ("de_DE"): the
/// locale's language and country, then English unless that is the language, then any ("de-DE,en,*").
QString acceptLanguage(const QString& localeName);

/// Whether a redirect may lead from the first address to the second: to an allowed one, and never from HTTPS to an
/// address without it.
bool allowsRedirect(const std::string& from, const std::string& to);

/// The handler runs once, later, on the calling thread; unless the call is aborted or `context` is destroyed first.
HttpCall* send(HttpRequest request, QObject* context, HttpHandler onFinished);

/// Blocks in a local event loop. A stop, requested from any thread, ends it at once with an error, and the response
/// tells whether the body had gone out by then.
HttpResponse sendAndWait(HttpRequest request, const std::stop_token& stop = {});

} // namespace HttpClient
