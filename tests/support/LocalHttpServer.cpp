#include "tests/support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <array>
#include <cstdint>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <tuple>
#include <unistd.h>

namespace engine::test {
namespace {

constexpr int pollMilliseconds = 20;
constexpr std::size_t maxRequestBytes = 64 * 1024;

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Binds a loopback socket to a free port and returns it with the port chosen.
std::pair<int, int> bindLoopback() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    sockaddr* raw = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof(address);
    if (fd < 0 || ::bind(fd, raw, sizeof(address)) != 0 || ::getsockname(fd, raw, &length) != 0) {
        return {fd, 0};
    }
    return {fd, ntohs(address.sin_port)};
}

bool readable(int fd) {
    pollfd entry{fd, POLLIN, 0};
    return ::poll(&entry, 1, pollMilliseconds) > 0;
}

// Reads until the end of the request head; GET requests carry no body.
std::string readRequestHead(int client, const std::stop_token& stop) {
    std::string request;
    std::array<char, 4096> buffer{};
    while (!stop.stop_requested() && request.find("\r\n\r\n") == std::string::npos &&
           request.size() < maxRequestBytes) {
        if (!readable(client)) {
            continue;
        }
        const ssize_t got = ::recv(client, buffer.data(), buffer.size(), 0);
        if (got <= 0) {
            break;
        }
        request.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return request;
}

std::string requestPath(const std::string& head) {
    const std::size_t start = head.find(' ');
    const std::size_t end = head.find(' ', start + 1);
    if (start == std::string::npos || end == std::string::npos) {
        return {};
    }
    return head.substr(start + 1, end - start - 1);
}

std::string_view reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

std::string responseText(const LocalHttpServer::Response& response) {
    std::string text = "HTTP/1.1 " + std::to_string(response.status) + " " +
                       std::string(reasonPhrase(response.status)) + "\r\n";
    for (const auto& [name, value] : response.headers) {
        text += name + ": " + value + "\r\n";
    }
    if (response.sendContentLength) {
        text += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    }
    text += "Connection: close\r\n\r\n" + response.body;
    return text;
}

void sendAll(int client, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t put = ::send(client, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (put <= 0) {
            return; // the client gave up, as it does past its size limit
        }
        sent += static_cast<std::size_t>(put);
    }
}

// Waits for the client to close its side, so closing ours cannot reset a response still in flight.
void drainUntilClosed(int client, const std::stop_token& stop) {
    std::array<char, 4096> buffer{};
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!stop.stop_requested() && std::chrono::steady_clock::now() < until) {
        if (readable(client) && ::recv(client, buffer.data(), buffer.size(), 0) <= 0) {
            return;
        }
    }
}

void waitUnlessStopped(std::chrono::milliseconds delay, const std::stop_token& stop) {
    const auto until = std::chrono::steady_clock::now() + delay;
    while (!stop.stop_requested() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace

LocalHttpServer::LocalHttpServer() {
    std::tie(listener_, port_) = bindLoopback();
    if (port_ != 0 && ::listen(listener_, 16) == 0) {
        thread_ = std::jthread([this](std::stop_token stop) { serve(std::move(stop)); });
    }
}

LocalHttpServer::~LocalHttpServer() {
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
    if (listener_ >= 0) {
        ::close(listener_);
    }
}

void LocalHttpServer::respond(const std::string& path, Response response) {
    std::lock_guard lock(mutex_);
    responses_[path] = std::move(response);
}

std::string LocalHttpServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

int LocalHttpServer::requestCount() const {
    std::lock_guard lock(mutex_);
    return total_;
}

int LocalHttpServer::requestCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto found = counts_.find(path);
    return found == counts_.end() ? 0 : found->second;
}

bool LocalHttpServer::waitForRequests(int count, std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (requestCount() < count) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

int LocalHttpServer::closedPort() {
    const auto [fd, port] = bindLoopback();
    if (fd >= 0) {
        ::close(fd);
    }
    return port;
}

void LocalHttpServer::serve(std::stop_token stop) {
    while (!stop.stop_requested()) {
        if (!readable(listener_)) {
            continue;
        }
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client >= 0) {
            handle(client, stop);
            ::close(client);
        }
    }
}

void LocalHttpServer::handle(int client, const std::stop_token& stop) {
    const std::string path = requestPath(readRequestHead(client, stop));
    if (path.empty()) {
        return;
    }
    const Response response = lookUp(path);
    waitUnlessStopped(response.delay, stop);
    sendAll(client, responseText(response));
    ::shutdown(client, SHUT_WR);
    drainUntilClosed(client, stop);
}

LocalHttpServer::Response LocalHttpServer::lookUp(const std::string& path) {
    std::lock_guard lock(mutex_);
    ++total_;
    ++counts_[path];
    const auto found = responses_.find(path);
    if (found != responses_.end()) {
        return found->second;
    }
    Response missing;
    missing.status = 404;
    missing.body = "not found";
    return missing;
}

} // namespace engine::test
