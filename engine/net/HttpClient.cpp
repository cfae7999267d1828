/*
 * Fetches one document over HTTP with libcurl and turns each outcome into a Result. get() checks
 * the scheme, makes sure libcurl is initialised, configures a fresh handle and blocks in
 * curl_easy_perform. Meanwhile libcurl calls onWrite and onProgress, which reach the body, size
 * limit and stop token through a Transfer on the stack of get(). Each call has its own handle,
 * Transfer and error buffer and only reads options_, so concurrent calls share nothing but the
 * global initialisation.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/UrlScheme.h"

#include <array>
#include <curl/curl.h>
#include <memory>

namespace engine {
namespace {

// libcurl wants one global initialisation before any handle exists; a function-local static makes
// it happen once, from whichever thread asks first.
struct CurlGlobal {
    CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    CurlGlobal() = default;
    CurlGlobal(const CurlGlobal&) = delete;
    CurlGlobal& operator=(const CurlGlobal&) = delete;
    ~CurlGlobal() {
        // Cleanup must pair with a successful initialisation, so a failed one is left alone.
        if (code == CURLE_OK) {
            curl_global_cleanup();
        }
    }
};

// The outcome of the first attempt is kept: after a failure, later requests are refused too, with
// no second try.
bool curlReady() {
    static const CurlGlobal global;
    return global.code == CURLE_OK;
}

// State shared with the libcurl callbacks, which receive its address as a void pointer. It has to
// stay in place while the transfer runs.
struct Transfer {
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
    std::stop_token stop;
};

std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Enforces the limit on the bytes received, which also covers a response that announces no
    // length. With a limit of 10 and 8 bytes held, a chunk of 3 makes 11, so none of it is
    // appended.
    if (transfer->body.size() + bytes > transfer->limit) {
        transfer->tooLarge = true;
        return 0; // a short count makes libcurl abort the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// A non-zero return makes libcurl abort with CURLE_ABORTED_BY_CALLBACK, which transferError()
// reports as cancelled.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stop.stop_requested() ? 1 : 0;
}

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// curl_easy_setopt is variadic and converts nothing, so Value must be exactly the type the option
// expects. That is why callers pass 1L and cast to long or curl_off_t.
template <typename Value> bool set(CURL* curl, CURLoption option, Value value) {
    return curl_easy_setopt(curl, option, value) == CURLE_OK;
}

// False when libcurl refuses any option: a request without its peer checks must never go out.
bool configure(CURL* curl, const std::string& url, const HttpClient::Options& options, Transfer& transfer,
               char* errorBuffer) {
    const bool trust = options.caFile.empty() || set(curl, CURLOPT_CAINFO, options.caFile.c_str());
    return trust && set(curl, CURLOPT_URL, url.c_str()) && set(curl, CURLOPT_HTTPGET, 1L) &&
           set(curl, CURLOPT_NOSIGNAL, 1L) && set(curl, CURLOPT_USERAGENT, "Recess") &&
           set(curl, CURLOPT_ERRORBUFFER, errorBuffer) &&
           set(curl, CURLOPT_PROTOCOLS_STR, options.httpsOnly ? "https" : "http,https") &&
           set(curl, CURLOPT_SSL_VERIFYPEER, 1L) && set(curl, CURLOPT_SSL_VERIFYHOST, 2L) &&
           set(curl, CURLOPT_FOLLOWLOCATION, 1L) && set(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https") &&
           set(curl, CURLOPT_MAXREDIRS, options.maxRedirects) &&
           set(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count())) &&
           set(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count())) &&
           set(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes)) &&
           set(curl, CURLOPT_WRITEFUNCTION, onWrite) && set(curl, CURLOPT_WRITEDATA, &transfer) &&
           set(curl, CURLOPT_NOPROGRESS, 0L) && set(curl, CURLOPT_XFERINFOFUNCTION, onProgress) &&
           set(curl, CURLOPT_XFERINFODATA, &transfer);
}

std::string transferError(CURLcode code, const Transfer& transfer, std::size_t limit, const char* detail) {
    // Has to come first: an abort from onWrite reaches here as a general write error, and only the
    // flag tells that the size was the cause.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        return "body larger than " + std::to_string(limit) + " bytes";
    }
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        return "cancelled";
    }
    if (code == CURLE_UNSUPPORTED_PROTOCOL) {
        return "redirect refused (https only)"; // the first address was checked before the transfer
    }
    // The detail names the step that failed; the generic text only says which kind of failure.
    return detail[0] != '\0' ? std::string(detail) : std::string(curl_easy_strerror(code));
}

} // namespace

HttpClient::Result HttpClient::get(const std::string& url, std::stop_token stop) const {
    // Checked before libcurl is touched, so a refused address never causes any network traffic.
    if (std::string refusal = schemeRefusal(url, options_.httpsOnly); !refusal.empty()) {
        return Result::failure(0, std::move(refusal));
    }
    if (!curlReady()) {
        return Result::failure(0, "network library failed to initialise");
    }
    CurlHandle curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        return Result::failure(0, "network library failed to create a request");
    }
    Transfer transfer;
    transfer.limit = options_.maxBodyBytes;
    transfer.stop = std::move(stop);
    // Zero-filled, so transferError() finds an empty string when libcurl wrote no detail.
    std::array<char, CURL_ERROR_SIZE> errorBuffer{};
    if (!configure(curl.get(), url, options_, transfer, errorBuffer.data())) {
        return Result::failure(0, "network library refused the request settings");
    }

    const CURLcode code = curl_easy_perform(curl.get());
    // Read before the code is judged, because a failed transfer may already have a response: a
    // body that grows too large after a 200 is reported as a failure with status 200. Without a
    // response it stays 0.
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (code != CURLE_OK) {
        return Result::failure(status,
                               transferError(code, transfer, options_.maxBodyBytes, errorBuffer.data()));
    }
    // libcurl counts a 404 or 500 as a completed transfer, so the status needs its own test. The
    // body of such an answer is dropped.
    if (status < 200 || status > 299) {
        return Result::failure(status, "HTTP status " + std::to_string(status));
    }
    Result result;
    result.ok = true;
    result.status = status;
    result.body = std::move(transfer.body);
    return result;
}

} // namespace engine
