/*
 * Carries out one HTTP request on a thread of its own with libcurl and hands the reply over piece
 * by piece. run() calls exchange() once per address and follows redirects itself, so that the plan
 * can judge each target before it is contacted. Within an exchange, drive() turns the libcurl
 * loop, whose callbacks check the heads, bound the body and pass bytes to hand(). The taker is
 * told through onArrival and collects with take(); both sides share m_arrivals under m_mutex. When
 * too much waits, the thread pauses until take() or stop() wakes it.
 */
#include "app/HttpTransfer.h"

#include "platform/Handle.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// What may wait for the taker before the connection is read further.
constexpr std::size_t kHandoverBytes = 256 * 1024;
/// The longest that the loop sleeps before it looks at its limits and at a stop.
constexpr milliseconds kTurn{50};

using EasyHandle = platform::Handle<CURL, curl_easy_cleanup>;
using MultiHandle = platform::Handle<CURLM, curl_multi_cleanup>;
using HeaderList = platform::Handle<curl_slist, curl_slist_free_all>;

bool isSuccess(long status) {
    return status >= 200 && status <= 299;
}

bool isRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The casts matter because std::tolower() is undefined for a negative char, which a byte above 127
// can be.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

bool equalsNoCase(std::string_view text, std::string_view other) {
    return text.size() == other.size() && startsWithNoCase(text, other);
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

/// Whether every coding that a Content-Encoding or Transfer-Encoding line names is one of `known`. The value of the
/// line follows its name and its colon.
bool namesOnly(std::string_view line, std::initializer_list<std::string_view> known) {
    // With "gzip, br" and only gzip known, the first turn passes and the second returns false.
    // Empty entries, as after a trailing comma, are skipped, and trimmed() removes the line end
    // from the last one.
    std::string_view codings = line.substr(line.find(':') + 1);
    while (!codings.empty()) {
        const auto comma = codings.find(',');
        const std::string_view coding = trimmed(codings.substr(0, comma));
        const bool isKnown = std::any_of(known.begin(), known.end(),
                                         [coding](std::string_view name) { return equalsNoCase(coding, name); });
        if (!coding.empty() && !isKnown)
            return false;
        codings = comma == std::string_view::npos ? std::string_view() : codings.substr(comma + 1);
    }
    return true;
}

/// The address that `location` names, relative to `base`; empty when it names none.
std::string resolved(const std::string& base, std::string_view location) {
    const platform::Handle<CURLU, curl_url_cleanup> url(curl_url());
    char* result = nullptr;
    if (!url || curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_URL, std::string(location).c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &result, 0) != CURLUE_OK)
        return {};
    // libcurl allocated the text, so it is copied and then released with curl_free().
    std::string text = result;
    curl_free(result);
    return text;
}

bool curlIsReady() {
    // Transfers may start on several threads at once; a static local is initialised exactly once,
    // and the others wait for it.
    static const bool ready = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK;
    return ready;
}

} // namespace

// The state of one request and its reply, made anew by run() for each address. The libcurl
// callbacks receive it as their context, so it must stay in place until drive() has returned.
struct HttpTransfer::Exchange {
    HttpTransfer* transfer = nullptr;
    CURL* handle = nullptr;
    std::string url;
    bool post = false;

    qint64 headerBytes = 0;
    bool inBody = false;
    long status = 0;
    std::string location; ///< While the head is read its Location; then where a followed redirect goes, or empty.
    // Set when the reply's head is complete, before the first byte of its body is counted.
    qint64 limit = 0;
    qint64 bodyBytes = 0;
    bool tooLarge = false;
    bool unaskedEncoding = false; ///< Of the head being read.
    bool badStatus = false;       ///< A final reply's status outside 200 to 599, which libcurl reads from any digits.

    // Starts with the exchange, so the idle limit also covers the time until the first byte moves.
    Clock::time_point lastMove = Clock::now();
    qint64 movedBytes = 0;
};

// The thread starts inside the initialiser list, so the members that run() uses must be declared
// before m_thread.
HttpTransfer::HttpTransfer(Plan plan, std::function<void()> onArrival)
    : m_plan(std::move(plan)), m_onArrival(std::move(onArrival)), m_thread([this] { run(); }) {}

HttpTransfer::~HttpTransfer() {
    // Without the stop, the join would wait for the whole transfer. After the join onArrival
    // cannot be called any more.
    stop();
    m_thread.join();
}

HttpTransfer::Arrivals HttpTransfer::take() {
    const std::lock_guard lock(m_mutex);
    // Only the bytes are emptied. Status, announced length and outcome stay, so a later call
    // reports them again.
    Arrivals taken = m_arrivals;
    m_arrivals.bytes.clear();
    // Lets the next arrival call onArrival again; the notification below wakes a hand() that waits
    // for room.
    m_announced = false;
    m_taken.notify_all();
    return taken;
}

void HttpTransfer::stop() {
    // Set before the lock is taken: a hand() that has just checked its condition is asleep by the
    // time of the notification and cannot miss it. The wake-up does the same for a loop that
    // sleeps in curl_multi_poll().
    m_stop = true;
    const std::lock_guard lock(m_mutex);
    m_taken.notify_all();
    if (m_multi)
        curl_multi_wakeup(static_cast<CURLM*>(m_multi));
}

void HttpTransfer::run() {
    if (!curlIsReady())
        return end(Outcome::Failed, "The network library cannot start.");
    // One multi handle serves all the addresses of the call, so libcurl can reuse a connection
    // that was kept open.
    const MultiHandle multi(curl_multi_init());
    if (!multi)
        return end(Outcome::Failed, "The network library cannot start.");
    {
        const std::lock_guard lock(m_mutex);
        m_multi = multi.get();
    }

    std::string url = m_plan.url;
    bool post = m_plan.post;
    Outcome outcome = Outcome::Failed;
    std::string failure;
    for (int redirects = 0;; ++redirects) {
        Exchange current{.transfer = this, .url = url, .post = post};
        outcome = exchange(current, failure);
        if (outcome != Outcome::Finished || current.location.empty())
            break;
        // Judged before the count, so a forbidden target is reported as such even when the
        // redirects are used up.
        if (!m_plan.allowsRedirect(url, current.location)) {
            outcome = Outcome::InsecureRedirect;
            break;
        }
        if (redirects == kMostRedirects) {
            outcome = Outcome::Failed;
            failure = "The server redirected too often.";
            break;
        }
        // After a 303, and after a 301 or 302 to a POST, the next request is a GET without a body.
        // A 307 or 308 repeats the method and the body.
        if (current.status == 303 || (post && (current.status == 301 || current.status == 302)))
            post = false;
        url = current.location;
    }
    {
        // Cleared under the lock before the handle is freed on return, so stop() cannot wake one
        // that is gone.
        const std::lock_guard lock(m_mutex);
        m_multi = nullptr;
    }
    end(outcome, failure);
}

HttpTransfer::Outcome HttpTransfer::exchange(Exchange& exchange, std::string& failure) {
    const EasyHandle easy(curl_easy_init());
    if (!easy) {
        failure = "The network library cannot start.";
        return Outcome::Failed;
    }
    exchange.handle = easy.get();
    HeaderList headers;
    // Appending returns the head of the list, so ownership is given up for the call and taken back
    // with its result.
    for (const std::string& header : m_plan.headers)
        headers.reset(curl_slist_append(headers.release(), header.c_str()));
    headers.reset(curl_slist_append(headers.release(), "Expect:")); // No wait for a go-ahead before the body.
    char errorText[CURL_ERROR_SIZE] = {};
    configure(exchange, headers.get(), errorText);

    bool timedOut = false;
    const std::optional<CURLcode> result = drive(exchange, timedOut, failure);
    // The callbacks' own findings come first, because libcurl reports a refusal by a callback
    // merely as a failed write or an abort.
    if (exchange.tooLarge)
        return Outcome::TooLarge;
    // The flag belongs to the latest head read, so it counts only once the reply's own head is
    // complete.
    if (exchange.unaskedEncoding && exchange.inBody)
        return Outcome::UnaskedEncoding;
    if (exchange.badStatus) {
        failure = "The server's reply has no valid status.";
        return Outcome::Failed;
    }
    if (timedOut)
        return Outcome::TimedOut;
    if (m_stop || !result)
        return Outcome::Failed;
    if (*result == CURLE_OK) // libcurl takes a connection that ends within the head for a reply without a body.
        return exchange.inBody ? Outcome::Finished : Outcome::CutShort;
    if (*result == CURLE_PARTIAL_FILE)
        return Outcome::CutShort;
    // libcurl refuses a header line that passes its own bound before it hands the line over.
    if (!exchange.inBody && *result == CURLE_OUT_OF_MEMORY)
        return Outcome::TooLarge;
    // The buffer holds the more detailed text, but libcurl does not fill it for every error.
    failure = errorText[0] != '\0' ? errorText : curl_easy_strerror(*result);
    return Outcome::Failed;
}

// libcurl keeps the pointers to the headers, the error buffer, the body and the exchange without
// copying what they point to. All of them must outlive drive(). Redirect following is not switched
// on here, since run() does it.
void HttpTransfer::configure(Exchange& exchange, curl_slist* headers, char* errorText) const {
    CURL* handle = exchange.handle;
    curl_easy_setopt(handle, CURLOPT_URL, exchange.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L); // A stop does not wait for a name lookup.
    // Only the proxy that the plan names, and libcurl's own reading of the environment is off.
    const std::string proxy = m_plan.proxyFor ? m_plan.proxyFor(exchange.url) : std::string();
    curl_easy_setopt(handle, CURLOPT_PROXY, proxy.c_str());
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "");
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Mozilla/5.0");
    // Inflated piece by piece into the body's callback, which bounds it as it grows. Without it libcurl sends no
    // Accept-Encoding and inflates nothing.
    if (m_plan.asksForEncodings)
        curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    if (exchange.post) {
        // The size is given explicitly, so a body may contain zero bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_plan.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, m_plan.body.data());
    }

    using HeaderCallback = std::size_t (*)(char*, std::size_t, std::size_t, void*);
    // curl_easy_setopt() is variadic and would not convert a lambda, so each one is first turned
    // into a function pointer. Returning another count than was offered makes libcurl fail the
    // transfer.
    const HeaderCallback onHeaderLine = [](char* line, std::size_t, std::size_t bytes, void* context) {
        auto* current = static_cast<Exchange*>(context);
        return current->transfer->onHeader(*current, {line, bytes}) ? bytes : 0;
    };
    const HeaderCallback onBodyBytes = [](char* bytes, std::size_t, std::size_t size, void* context) {
        auto* current = static_cast<Exchange*>(context);
        return current->transfer->onBody(*current, {bytes, size}) ? size : 0;
    };
    using ProgressCallback = int (*)(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    const ProgressCallback onProgress = [](void* context, curl_off_t, curl_off_t downloaded, curl_off_t uploadTotal,
                                           curl_off_t uploaded) {
        auto* current = static_cast<Exchange*>(context);
        return current->transfer->onProgress(*current, downloaded, uploadTotal, uploaded) ? 0 : 1;
    };
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, onHeaderLine);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &exchange);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, onBodyBytes);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &exchange);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &exchange);
    // Without this libcurl does not call the progress function, which notices a stop, movement and
    // the sent body.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
}

// Runs the transfer until libcurl reports its result. Comes back empty when a limit, a stop or an
// error of the multi handle ended the loop first; the caller tells these apart by the flags and
// the failure text.
std::optional<CURLcode> HttpTransfer::drive(Exchange& exchange, bool& timedOut, std::string& failure) {
    auto* multi = static_cast<CURLM*>(m_multi);
    if (const CURLMcode code = curl_multi_add_handle(multi, exchange.handle); code != CURLM_OK) {
        failure = curl_multi_strerror(code);
        return std::nullopt;
    }
    std::optional<CURLcode> result;
    while (!result && !exchange.tooLarge && !m_stop) {
        int running = 0;
        if (const CURLMcode code = curl_multi_perform(multi, &running); code != CURLM_OK) {
            failure = curl_multi_strerror(code);
            break;
        }
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE)
                result = message->data.result;
        }
        if (result)
            break;
        const Clock::time_point now = Clock::now();
        milliseconds wait = kTurn;
        // The time limit counts from m_start, across all redirects, and the idle limit from the
        // last movement. With 10 s allowed and 9.98 s gone, 20 ms are left, so the loop sleeps 20
        // ms and not 50.
        for (const auto& [limit, from] :
             {std::pair{m_plan.timeLimit, m_start}, {m_plan.idleLimit, exchange.lastMove}}) {
            if (limit.count() <= 0)
                continue;
            const auto left = std::chrono::duration_cast<milliseconds>(from + limit - now);
            timedOut = timedOut || left.count() <= 0;
            wait = std::min(wait, left);
        }
        if (timedOut)
            break;
        curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::max(wait, milliseconds{1}).count()), nullptr);
    }
    // Must happen before exchange() frees the easy handle, and it also breaks off a transfer that
    // is not done.
    curl_multi_remove_handle(multi, exchange.handle);
    return result;
}

bool HttpTransfer::onHeader(Exchange& exchange, std::string_view line) {
    // Not reset between heads, so interim answers and a proxy's head count towards the same bound.
    exchange.headerBytes += static_cast<qint64>(line.size());
    if (static_cast<qint64>(line.size()) > kHeaderLineBytes || exchange.headerBytes > kHeaderBlockBytes) {
        exchange.tooLarge = true;
        return false;
    }
    // A new head begins, and what an earlier one said about address and encoding does not apply to
    // it.
    if (startsWithNoCase(line, "HTTP/")) {
        exchange.location.clear();
        exchange.unaskedEncoding = false;
    } else if (constexpr std::string_view kLocation = "location:"; startsWithNoCase(line, kLocation)) {
        exchange.location = trimmed(line.substr(kLocation.size()));
    } else if (startsWithNoCase(line, "content-encoding:")) {
        const bool asked = m_plan.asksForEncodings ? namesOnly(line, {"identity", "gzip", "x-gzip", "deflate"})
                                                   : namesOnly(line, {"identity"});
        exchange.unaskedEncoding = exchange.unaskedEncoding || !asked;
    } else if (startsWithNoCase(line, "transfer-encoding:")) {
        exchange.unaskedEncoding = exchange.unaskedEncoding || !namesOnly(line, {"identity", "chunked"});
    }
    // libcurl delivers one line at a time, and an empty one ends the head. Everything below runs
    // on the complete head.
    if (line != "\r\n" && line != "\n")
        return true;

    long status = 0;
    curl_easy_getinfo(exchange.handle, CURLINFO_RESPONSE_CODE, &status);
    // An interim answer, or a proxy's answer to the request for a tunnel (no reply of the server has a status yet):
    // the reply's own head follows.
    if (status / 100 == 1 || status == 0)
        return true;
    if (status < 200 || status > 599) {
        exchange.badStatus = true;
        return false;
    }
    // Set even if the reply is refused below, since exchange() needs it to report the unasked
    // encoding.
    exchange.inBody = true;
    if (exchange.unaskedEncoding) // Before a byte of it is inflated.
        return false;
    exchange.status = status;
    const bool followed = m_plan.followRedirects && isRedirect(status) && !exchange.location.empty();
    exchange.location = followed ? resolved(exchange.url, exchange.location) : std::string();
    if (followed && exchange.location.empty()) // An address that cannot be read cannot be judged safe.
        exchange.location = "invalid:";
    curl_off_t announced = -1;
    curl_easy_getinfo(exchange.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);

    // The sink gets only the final, successful reply. The body of an error status is held in
    // memory under the smaller default limit.
    const bool intoSink = m_plan.hasSink && isSuccess(status) && exchange.location.empty();
    exchange.limit = intoSink ? m_plan.sinkBodyLimit : m_plan.heldBodyLimit;
    // Refuses an oversized reply before its body is read. An unknown length is -1 and passes;
    // onBody() then does the bounding.
    if (announced > exchange.limit) {
        exchange.tooLarge = true;
        return false;
    }
    // A redirect that is followed stays hidden from the taker, who sees the status of the final
    // reply only.
    if (exchange.location.empty()) {
        const std::lock_guard lock(m_mutex);
        m_arrivals.status = static_cast<int>(status);
        m_arrivals.announced = announced;
        m_arrivals.intoSink = intoSink;
    }
    return true;
}

// Counts the bytes as libcurl delivers them, after inflating. With a limit of 1,048,576 and
// 1,048,000 received, a piece of 1,000 makes 1,049,000 and is refused whole.
bool HttpTransfer::onBody(Exchange& exchange, std::string_view bytes) {
    exchange.bodyBytes += static_cast<qint64>(bytes.size());
    if (exchange.bodyBytes > exchange.limit) {
        exchange.tooLarge = true;
        return false;
    }
    return !exchange.location.empty() || hand(bytes); // The body of a redirect that is followed is dropped.
}

bool HttpTransfer::onProgress(Exchange& exchange, qint64 downloaded, qint64 uploadTotal, qint64 uploaded) {
    // A request without a body has a total of 0 and never sets the flag. Once set, it stays so
    // through later redirects.
    if (uploadTotal > 0 && uploaded == uploadTotal)
        m_bodySent = true;
    if (downloaded + uploaded != exchange.movedBytes) {
        exchange.movedBytes = downloaded + uploaded;
        exchange.lastMove = Clock::now();
    }
    return !m_stop;
}

bool HttpTransfer::hand(std::string_view bytes) {
    std::unique_lock lock(m_mutex);
    // The check comes before the append, so the buffer can pass the bound by one piece. While this
    // waits, nothing more is read from the connection.
    m_taken.wait(lock, [this] { return m_stop || m_arrivals.bytes.size() < kHandoverBytes; });
    if (m_stop)
        return false;
    m_arrivals.bytes += bytes;
    // announce() takes the same mutex, which must not be locked twice by one thread.
    lock.unlock();
    announce();
    return true;
}

void HttpTransfer::announce() {
    {
        const std::lock_guard lock(m_mutex);
        // Only the first arrival since the last take() calls onArrival; three pieces in a row
        // cause one call, and one take() fetches them all.
        if (std::exchange(m_announced, true))
            return;
    }
    // Called without the lock, so that the callback may itself call take().
    m_onArrival();
}

void HttpTransfer::end(Outcome outcome, const std::string& failure) {
    {
        // Outcome and failure are set together, so the taker never sees one without the other. If
        // an announcement is still pending, its take() brings the last bytes and the outcome at
        // once.
        const std::lock_guard lock(m_mutex);
        m_arrivals.outcome = outcome;
        m_arrivals.failure = failure;
    }
    announce();
}
