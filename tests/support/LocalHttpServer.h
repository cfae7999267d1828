#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace engine::test {

// A tiny HTTP/1.1 server on 127.0.0.1 with a free port, answering scripted responses by path, one
// connection at a time. Unknown paths get 404. It counts the requests it receives. With a
// certificate it speaks HTTPS only.
class LocalHttpServer {
public:
    // A certificate for 127.0.0.1 and its key (PEM files). The certificate is its own authority,
    // so a client trusts it by taking the certificate file as its CA file.
    struct Certificate {
        std::filesystem::path certificateFile;
        std::filesystem::path keyFile;
        // Made with the openssl tool into `folder`; empty paths when that failed.
        static Certificate generate(const std::filesystem::path& folder);
    };

    struct Response {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        bool sendContentLength = true;      // false: the body ends when the connection closes
        std::chrono::milliseconds delay{0}; // wait before answering (cut short when the server stops)
    };

    LocalHttpServer();
    explicit LocalHttpServer(const Certificate& certificate);
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;
    ~LocalHttpServer();

    void respond(const std::string& path, Response response);
    std::string url(std::string_view path) const;
    int port() const { return port_; }

    int requestCount() const;
    int requestCount(const std::string& path) const;
    // Waits until at least `count` requests have arrived; false when time ran out first.
    bool waitForRequests(int count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

    // A loopback port that nothing listens on, for refused connections.
    static int closedPort();

private:
    struct Tls;
    void start();
    void serve(std::stop_token stop);
    void handle(int fd, const std::stop_token& stop);
    Response lookUp(const std::string& path);

    int listener_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Response> responses_;
    std::map<std::string, int> counts_;
    int total_ = 0;
    std::shared_ptr<Tls> tls_; // null: plain HTTP
    std::jthread thread_;      // last: starts once the socket is listening
};

} // namespace engine::test
