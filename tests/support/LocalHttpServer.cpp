/*
 * A small HTTP or HTTPS server on the loopback address that answers from a table the test fills.
 * The constructor binds a free port and starts one thread, which accepts a client, reads its
 * request head, counts the path, sends the stored response or a 404, and closes the connection
 * before it takes the next. The table and the counters are shared with the test's thread under one
 * mutex. The waits on a client check the stop token or have a time limit, so the destructor can
 * join the thread.
 */
#include "tests/support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <tuple>
#include <unistd.h>

namespace engine::test {
namespace {

// The longest time one poll waits, and so about how late an idle thread notices a stop request.
constexpr int pollMilliseconds = 20;
// Checked before each read, so a head may pass it by less than one 4096-byte buffer.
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
    // The bind to port 0 lets the system choose, and getsockname then reads the choice back. On
    // failure the port is 0, but the descriptor may still be open, so it is returned for the
    // caller to close.
    if (fd < 0 || ::bind(fd, raw, sizeof(address)) != 0 || ::getsockname(fd, raw, &length) != 0) {
        return {fd, 0};
    }
    return {fd, ntohs(address.sin_port)};
}

bool pollReadable(int fd) {
    pollfd entry{fd, POLLIN, 0};
    // A timeout and a failed poll both count as not readable. A closed connection counts as
    // readable, and the following read reports the end.
    return ::poll(&entry, 1, pollMilliseconds) > 0;
}

// One accepted client, plain or over TLS.
struct Connection {
    int fd = -1;
    SSL* ssl = nullptr;

    // TLS may already have decrypted bytes that wait inside the SSL object. The socket shows
    // nothing for them, so polling alone could miss the rest of a request.
    bool readable() const { return (ssl != nullptr && SSL_pending(ssl) > 0) || pollReadable(fd); }
    ssize_t receive(char* data, std::size_t size) const {
        return ssl != nullptr ? SSL_read(ssl, data, static_cast<int>(size)) : ::recv(fd, data, size, 0);
    }
    ssize_t send(const char* data, std::size_t size) const {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
        // SIGPIPE could end the test program.
        return ssl != nullptr ? SSL_write(ssl, data, static_cast<int>(size))
                              : ::send(fd, data, size, MSG_NOSIGNAL);
    }
};

// Reads until the end of the request head; GET requests carry no body.
std::string readRequestHead(const Connection& client, const std::stop_token& stop) {
    std::string request;
    std::array<char, 4096> buffer{};
    // The search covers all the text so far, so a blank line split over two reads is still found.
    while (!stop.stop_requested() && request.find("\r\n\r\n") == std::string::npos &&
           request.size() < maxRequestBytes) {
        if (!client.readable()) {
            continue;
        }
        const ssize_t got = client.receive(buffer.data(), buffer.size());
        if (got <= 0) {
            // The client closed or the read failed. What has arrived is returned, and it may be
            // incomplete.
            break;
        }
        request.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return request;
}

std::string requestPath(const std::string& head) {
    const std::size_t start = head.find(' ');
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, which gives "/a". With no space at all,
    // start + 1 wraps to 0, the second search fails as well, and the result is empty.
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
    // Without this header the client learns where the body ends only from the closing of the
    // connection, which the response announces in either case.
    if (response.sendContentLength) {
        text += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    }
    text += "Connection: close\r\n\r\n" + response.body;
    return text;
}

void sendAll(const Connection& client, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        // One send may take only part of the text, so the loop goes on from the first byte not yet
        // sent.
        const ssize_t put = client.send(text.data() + sent, text.size() - sent);
        if (put <= 0) {
            return; // the client gave up, as it does past its size limit
        }
        sent += static_cast<std::size_t>(put);
    }
}

// Waits for the client to close its side, so closing ours cannot reset a response still in flight.
void drainUntilClosed(const Connection& client, const std::stop_token& stop) {
    std::array<char, 4096> buffer{};
    // A client that keeps its side open holds the server for two seconds at most.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!stop.stop_requested() && std::chrono::steady_clock::now() < until) {
        if (client.readable() && client.receive(buffer.data(), buffer.size()) <= 0) {
            return;
        }
    }
}

void waitUnlessStopped(std::chrono::milliseconds delay, const std::stop_token& stop) {
    const auto until = std::chrono::steady_clock::now() + delay;
    while (!stop.stop_requested() && std::chrono::steady_clock::now() < until) {
        // Short sleeps let a stop request cut a long delay short within about 5 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// A stalled handshake must not hold the server past its stop.
void limitBlocking(int fd) {
    timeval limit{};
    // Applies to each blocking read or write on the socket, not to the handshake as a whole.
    limit.tv_sec = 2;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
}

} // namespace

struct LocalHttpServer::Tls {
    // Creating the context can fail and leave this null; the TLS constructor checks it before use.
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
};

LocalHttpServer::Certificate LocalHttpServer::Certificate::generate(const std::filesystem::path& folder) {
    Certificate made{folder / "server-cert.pem", folder / "server-key.pem"};
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
        " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
        made.keyFile.string() + "' -out '" + made.certificateFile.string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        // Empty paths tell the caller that no certificate was made, for example because the
        // openssl program is not installed.
        return {};
    }
    return made;
}

LocalHttpServer::LocalHttpServer() {
    start();
}

LocalHttpServer::LocalHttpServer(const Certificate& certificate) : tls_(std::make_shared<Tls>()) {
    SSL_CTX* context = tls_->context.get();
    if (context == nullptr ||
        SSL_CTX_use_certificate_file(context, certificate.certificateFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(context, certificate.keyFile.c_str(), SSL_FILETYPE_PEM) != 1) {
        return; // no listener: every request fails to connect
    }
    start();
}

void LocalHttpServer::start() {
    std::tie(listener_, port_) = bindLoopback();
    // If binding or listening fails, no thread starts, and the destructor then has only the
    // descriptor to close.
    if (port_ != 0 && ::listen(listener_, 16) == 0) {
        thread_ = std::jthread([this](std::stop_token stop) { serve(std::move(stop)); });
    }
}

LocalHttpServer::~LocalHttpServer() {
    // The thread is joined before the listener is closed; otherwise it could poll a descriptor
    // that no longer exists or has been reused.
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
    if (listener_ >= 0) {
        ::close(listener_);
    }
}

void LocalHttpServer::respond(const std::string& path, Response response) {
    // The server's thread may be looking up a response now, so a test can also change the table
    // while the server runs.
    std::lock_guard lock(mutex_);
    responses_[path] = std::move(response);
}

std::string LocalHttpServer::url(std::string_view path) const {
    // The path is appended unchanged, so it must begin with a slash.
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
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

// Waits for the total over all paths. A request is counted before its delay and its response, so
// true means that requests arrived, not that their clients have been answered.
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
    // The socket is bound but never listens, and is closed at once, so connecting to its port
    // finds no server there. The result is 0 if the binding failed.
    const auto [fd, port] = bindLoopback();
    if (fd >= 0) {
        ::close(fd);
    }
    return port;
}

void LocalHttpServer::serve(std::stop_token stop) {
    while (!stop.stop_requested()) {
        if (!pollReadable(listener_)) {
            continue;
        }
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client >= 0) {
            // Clients are served one at a time, so a response with a delay also holds back the
            // clients that connect after it.
            handle(client, stop);
            ::close(client);
        }
    }
}

void LocalHttpServer::handle(int fd, const std::stop_token& stop) {
    Connection client{fd, nullptr};
    // Frees the TLS state on every return. SSL_set_fd does not hand over the descriptor, so
    // closing it remains the job of serve().
    std::unique_ptr<SSL, decltype(&SSL_free)> ssl(nullptr, SSL_free);
    if (tls_) {
        limitBlocking(fd);
        ssl.reset(SSL_new(tls_->context.get()));
        if (!ssl || SSL_set_fd(ssl.get(), fd) != 1 || SSL_accept(ssl.get()) != 1) {
            // OpenSSL keeps its errors in a queue per thread; clearing it stops this failure from
            // being reported against a later connection.
            ERR_clear_error();
            return; // a client that does not trust us gives up in the handshake
        }
        client.ssl = ssl.get();
    }
    const std::string path = requestPath(readRequestHead(client, stop));
    // A request without a readable path is neither counted nor answered.
    if (path.empty()) {
        return;
    }
    const Response response = lookUp(path);
    waitUnlessStopped(response.delay, stop);
    sendAll(client, responseText(response));
    if (client.ssl != nullptr) {
        // Tells the client that the TLS stream is complete. It has to come before the socket's
        // write side closes below, as it sends a message of its own.
        SSL_shutdown(client.ssl);
    }
    ::shutdown(fd, SHUT_WR);
    drainUntilClosed(client, stop);
}

LocalHttpServer::Response LocalHttpServer::lookUp(const std::string& path) {
    std::lock_guard lock(mutex_);
    // Counted before the lookup, so requests that end in a 404 count as well.
    ++total_;
    ++counts_[path];
    const auto found = responses_.find(path);
    if (found != responses_.end()) {
        // Returns a copy, so the lock is not held during the delay and the sending, and a change
        // to the table in the meantime does not affect this response.
        return found->second;
    }
    Response missing;
    missing.status = 404;
    missing.body = "not found";
    return missing;
}

} // namespace engine::test
