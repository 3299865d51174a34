#pragma once

#include <QtGlobal>

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/// One request's exchange with its server, run by libcurl on a thread of its own. Whatever the framing of a reply
/// (a length, chunks, or the connection's end; compressed or not), what it takes is bounded as it comes off the
/// connection: the header block and each of its lines, and the body as it inflates. Past a bound it stops at once.
class HttpTransfer {
public:
    static constexpr qint64 kHeaderLineBytes = 16 * 1024;
    static constexpr qint64 kHeaderBlockBytes = 64 * 1024; ///< Of every head of the reply together.
    static constexpr int kMostRedirects = 50;

    struct Plan {
        bool post = false;
        std::string url;
        std::vector<std::string> headers; ///< "Name: value".
        std::string body;
        std::chrono::milliseconds timeLimit{}; ///< 0 is none.
        std::chrono::milliseconds idleLimit{}; ///< 0 is none.
        bool followRedirects = false;
        /// Says whether a redirect may go from the first address to the second.
        std::function<bool(const std::string& from, const std::string& to)> allowsRedirect;
        /// The proxy for an address, as libcurl takes it; empty for a direct connection. Asked at every redirect.
        std::function<std::string(const std::string& url)> proxyFor;
        /// Asks for gzip and deflate, which are inflated as they arrive; otherwise the body is taken as it comes.
        /// Either way, a reply in an encoding that was not asked for fails before its body is read.
        bool asksForEncodings = true;
        bool hasSink = false;
        qint64 heldBodyLimit = 0;
        qint64 sinkBodyLimit = 0;
    };

    enum class Outcome : quint8 {
        Running,
        Finished,
        CutShort,
        TooLarge,
        UnaskedEncoding,
        TimedOut,
        InsecureRedirect,
        Failed
    };

    /// What has arrived since the last take.
    struct Arrivals {
        std::string bytes;
        int status = 0;        ///< Of the reply whose body these are; 0 before one came.
        qint64 announced = -1; ///< Its Content-Length; -1 when it has none.
        bool intoSink = false;
        Outcome outcome = Outcome::Running; ///< Once not Running, nothing follows.
        std::string failure;                ///< libcurl's text, for Failed.
    };

    /// `onArrival` runs on the transfer's thread when there is something to take and nothing was announced since the
    /// last take; it must not block.
    HttpTransfer(Plan plan, std::function<void()> onArrival);
    /// Stops the transfer and waits for its thread, which ends within one turn of its loop.
    ~HttpTransfer();

    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    /// Any thread.
    Arrivals take();
    void stop();
    bool bodySent() const { return m_bodySent; }

private:
    struct Exchange;

    void run();
    /// One request and its reply, without following a redirect.
    Outcome exchange(Exchange& exchange, std::string& failure);
    void configure(Exchange& exchange, curl_slist* headers, char* errorText) const;
    /// Runs the exchange until it ends, passes a bound or a limit, or is stopped. libcurl's result where it ended.
    std::optional<CURLcode> drive(Exchange& exchange, bool& timedOut, std::string& failure);
    bool onHeader(Exchange& exchange, std::string_view line);
    bool onBody(Exchange& exchange, std::string_view bytes);
    bool onProgress(Exchange& exchange, qint64 downloaded, qint64 uploadTotal, qint64 uploaded);
    /// Waits while the taker is behind; false when the transfer is to stop.
    bool hand(std::string_view bytes);
    void announce();
    void end(Outcome outcome, const std::string& failure);

    const Plan m_plan;
    const std::function<void()> m_onArrival;
    /// The time limit holds for the whole call, redirects included.
    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();

    std::mutex m_mutex;
    std::condition_variable m_taken;
    Arrivals m_arrivals;
    bool m_announced = false;

    std::atomic<bool> m_bodySent{false};
    std::atomic<bool> m_stop{false};
    void* m_multi = nullptr; ///< Under the mutex, for a wake-up from another thread.
    std::thread m_thread;
};
