#include "models/downloader/CurlHandles.h"

#include "models/downloader/DownloadOptions.h"
#include "platform/HttpProxy.h"

namespace curl_downloader {
namespace {

constexpr const char* kAllowedProtocols = "http,https";

void ApplyCommonCurlOptions(CURL* handle, const RequestOptions& options) {
    curl_easy_setopt(handle, CURLOPT_URL, options.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, options.follow_redirects ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 30L); // The default from libcurl 8.3 on; before, a loop never ends.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, long{options.connect_timeout_seconds});
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, options.verify_peer ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, options.verify_host ? 2L : 0L);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, options.user_agent.c_str());
    // The program's one rule for a proxy, for the address asked for, which libcurl keeps through the redirects that it
    // follows. An empty list of exemptions keeps libcurl from reading its own.
    const std::string proxy = platform::ProxyFor(options.url, platform::ProxyEnvironment::Current());
    curl_easy_setopt(handle, CURLOPT_PROXY, proxy.c_str());
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "");
    if (options.timeout_seconds > 0)
        curl_easy_setopt(handle, CURLOPT_TIMEOUT, long{options.timeout_seconds});
    if (options.low_speed_limit > 0 && options.low_speed_time_seconds > 0) {
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, long{options.low_speed_limit});
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, long{options.low_speed_time_seconds});
    }
}

} // namespace

const CurlGlobal& CurlGlobal::Instance() {
    static const CurlGlobal instance;
    return instance;
}

CurlGlobal::CurlGlobal() {
    const CURLcode code = curl_global_init(CURL_GLOBAL_ALL);
    initialized = code == CURLE_OK;
    if (!initialized)
        error = curl_easy_strerror(code);
}

CurlGlobal::~CurlGlobal() {
    if (initialized)
        curl_global_cleanup();
}

CurlEasyHandle OpenRequest(const RequestOptions& options, std::string& error) {
    const CurlGlobal& global = CurlGlobal::Instance();
    CurlEasyHandle handle(global.initialized ? curl_easy_init() : nullptr);
    if (handle)
        ApplyCommonCurlOptions(handle.get(), options);
    else
        error = global.initialized ? "Failed to create CURL easy handle." : global.FailureText();
    return handle;
}

int HttpStatus(CURL* handle) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

} // namespace curl_downloader
