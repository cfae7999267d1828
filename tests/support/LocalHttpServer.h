#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace engine::test {

// A tiny HTTP/1.1 server on 127.0.0.1 with a free port, answering scripted responses by path, one
// connection at a time. Unknown paths get 404. It counts the requests it receives.
class LocalHttpServer {
public:
    struct Response {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        bool sendContentLength = true;      // false: the body ends when the connection closes
        std::chrono::milliseconds delay{0}; // wait before answering (cut short when the server stops)
    };

    LocalHttpServer();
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
    void serve(std::stop_token stop);
    void handle(int client, const std::stop_token& stop);
    Response lookUp(const std::string& path);

    int listener_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Response> responses_;
    std::map<std::string, int> counts_;
    int total_ = 0;
    std::jthread thread_; // last: starts once the socket is listening
};

} // namespace engine::test
