#pragma once

#include <chrono>
#include <cstddef>
#include <stop_token>
#include <string>
#include <utility>

namespace engine {

// Blocking GET of a small text document. Peers are always verified; only http and https addresses
// are taken, and redirects are followed to https only, so a redirect can never downgrade a request.
// One instance may be used from several threads at once.
class HttpClient {
public:
    struct Options {
        std::chrono::milliseconds connectTimeout{5000};
        std::chrono::milliseconds totalTimeout{15000};
        std::size_t maxBodyBytes = 1024 * 1024;
        long maxRedirects = 5;
        // Refuse plain http, for documents whose origin must be proven.
        bool httpsOnly = false;
        // Certificate authorities to trust instead of the system's (a PEM file); empty: the system's.
        std::string caFile;
    };

    struct Result {
        bool ok = false;   // transfer finished and the status is 2xx
        long status = 0;   // 0 when no response arrived
        std::string body;  // empty unless ok
        std::string error; // one line, empty when ok; carries no query string or credentials

        static Result failure(long status, std::string why) {
            Result result;
            result.status = status;
            result.error = std::move(why);
            return result;
        }
    };

    HttpClient() : HttpClient(Options{}) {}
    explicit HttpClient(Options options) : options_(options) {}

    // Requesting a stop on `stop` aborts a transfer in progress (within about a second).
    Result get(const std::string& url, std::stop_token stop = {}) const;

    const Options& options() const { return options_; }

private:
    Options options_;
};

} // namespace engine
