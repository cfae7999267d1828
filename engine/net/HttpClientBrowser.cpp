#include "engine/net/HttpClient.h"
#include "engine/net/UrlScheme.h"

#include <cstdlib>
#include <emscripten.h>
#include <memory>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A blocking request, as the native client makes: the services call it from their worker threads,
// which are Web Workers here, where a synchronous request is allowed and stalls no frame. The answer
// is {status, body, error, finalUrl} as JSON in memory the caller frees.
// clang-format off
EM_JS(char*, recessHttpGet, (const char* address, int timeoutMs), {
    const answer = {status: 0, body: "", error: "", finalUrl: ""};
    try {
        const request = new XMLHttpRequest();
        request.open("GET", UTF8ToString(address), false);
        if (typeof WorkerGlobalScope !== "undefined") {
            request.timeout = timeoutMs; // a page's own synchronous requests may not set one
        }
        request.send();
        answer.status = request.status;
        answer.body = request.responseText;
        answer.finalUrl = request.responseURL;
    } catch (e) {
        answer.error = "request failed: " + e.name;
    }
    const text = JSON.stringify(answer);
    const bytes = lengthBytesUTF8(text) + 1;
    const memory = _malloc(bytes);
    stringToUTF8(text, memory, bytes);
    return memory;
});
// clang-format on

HttpClient::Result fromAnswer(const nlohmann::json& answer, const std::string& requested,
                              const HttpClient::Options& options) {
    const long status = answer.value("status", 0L);
    if (const std::string error = answer.value("error", ""); !error.empty() || status == 0) {
        return HttpClient::Result::failure(
            0, error.empty() ? "no response (network unreachable or the request was refused)" : error);
    }
    // The browser follows redirects itself; as natively, a redirect may only lead to https.
    if (const std::string finalUrl = answer.value("finalUrl", requested);
        finalUrl != requested && !hasAllowedScheme(finalUrl, true)) {
        return HttpClient::Result::failure(status, "redirect refused (https only)");
    }
    if (status < 200 || status > 299) {
        return HttpClient::Result::failure(status, "HTTP status " + std::to_string(status));
    }
    std::string body = answer.value("body", "");
    if (body.size() > options.maxBodyBytes) {
        return HttpClient::Result::failure(status, "body larger than " +
                                                       std::to_string(options.maxBodyBytes) + " bytes");
    }
    HttpClient::Result result;
    result.ok = true;
    result.status = status;
    result.body = std::move(body);
    return result;
}

} // namespace

// The browser has no stop for a synchronous request; its timeout bounds the wait instead.
HttpClient::Result HttpClient::get(const std::string& url, std::stop_token) const {
    if (std::string refusal = schemeRefusal(url, options_.httpsOnly); !refusal.empty()) {
        return Result::failure(0, std::move(refusal));
    }
    const std::unique_ptr<char, decltype(&std::free)> answer(
        recessHttpGet(url.c_str(), static_cast<int>(options_.totalTimeout.count())), std::free);
    const nlohmann::json parsed = nlohmann::json::parse(answer.get(), nullptr, false);
    if (parsed.is_discarded()) {
        return Result::failure(0, "request failed: unreadable answer");
    }
    return fromAnswer(parsed, url, options_);
}

} // namespace engine
