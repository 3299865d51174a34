#pragma once

#include "platform/Handle.h"

#include <curl/curl.h>

#include <string>

namespace curl_downloader {

struct RequestOptions;

constexpr int kHttpPartialContent = 206;

/// libcurl's process-wide set-up, tried once.
class CurlGlobal {
public:
    static const CurlGlobal& Instance();
    CurlGlobal(const CurlGlobal&) = delete;
    CurlGlobal& operator=(const CurlGlobal&) = delete;

    std::string FailureText() const { return "libcurl global initialization failed: " + error; }

    bool initialized = false;
    std::string error;

private:
    CurlGlobal();
    ~CurlGlobal();
};

using CurlEasyHandle = platform::Handle<CURL, curl_easy_cleanup>;

/// A handle with the options that probes and transfers share. Null, with `error` set, when there is none to be had.
CurlEasyHandle OpenRequest(const RequestOptions& options, std::string& error);

/// The status of the latest response; 0 before the first.
int HttpStatus(CURL* handle);

} // namespace curl_downloader
