/*
 * Runs the client against a server on the local machine and checks which transfers succeed, which
 * are refused and what the result then says. A test registers responses by path, asks for one of
 * them through a client and reads the status, body and error. The TLS fixture gives its server a
 * certificate made on the spot, so that the same kind of request can be tried with and without its
 * authority being known.
 */
#include "engine/net/HttpClient.h"

#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace engine {
namespace {

using test::LocalHttpServer;

// Small enough that bodies of exactly this size and one byte more are cheap to send. The expected
// messages in the table of refusals spell out 1024, so they have to change together with it.
constexpr std::size_t bodyLimit = 1024;

// Builds a fresh client for each call. The total of five seconds must stay above the four second
// delay in the stop request test, or the timeout could end that transfer instead of the
// cancellation.
HttpClient client() {
    HttpClient::Options options;
    options.connectTimeout = std::chrono::seconds(2);
    options.totalTimeout = std::chrono::seconds(5);
    options.maxBodyBytes = bodyLimit;
    return HttpClient(options);
}

LocalHttpServer::Response ok(std::string body) {
    LocalHttpServer::Response response;
    response.body = std::move(body);
    return response;
}

LocalHttpServer::Response redirectTo(std::string location) {
    LocalHttpServer::Response response;
    response.status = 302;
    response.headers = {{"Location", std::move(location)}};
    return response;
}

TEST(HttpClientTest, GetsTheBodyOfASuccessfulResponse) {
    LocalHttpServer server;
    server.respond("/doc", ok(std::string(bodyLimit, 'x')));

    const HttpClient::Result result = client().get(server.url("/doc"));

    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, std::string(bodyLimit, 'x')); // exactly at the limit is still taken
    EXPECT_TRUE(result.error.empty());
}

TEST(HttpClientTest, RefusesWhatItMustNotFetch) {
    LocalHttpServer server;
    LocalHttpServer::Response huge = ok(std::string(bodyLimit + 1, 'x'));
    LocalHttpServer::Response hugeUnannounced = huge;
    // Without an announced length the size can be known only by counting the bytes as they arrive.
    hugeUnannounced.sendContentLength = false;
    LocalHttpServer::Response failing = ok("oops");
    failing.status = 500;
    server.respond("/huge", huge);
    server.respond("/huge-unannounced", hugeUnannounced);
    server.respond("/fail", failing);
    server.respond("/to-http", redirectTo(server.url("/target")));
    server.respond("/to-file", redirectTo("file:///etc/hostname"));
    // The redirect target really exists, so a client that followed the redirect would reach it and
    // show up in the request count at the end.
    server.respond("/target", ok("reached"));

    // The error is a fragment looked for inside the message, not the whole text. Status 0 stands
    // for the cases in which no HTTP response arrived, while a refused body or redirect keeps the
    // status the server sent.
    struct Case {
        const char* name;
        std::string url;
        long status;
        const char* error;
    };
    const Case cases[] = {
        {"server error", server.url("/fail"), 500, "HTTP status 500"},
        {"missing document", server.url("/nothing"), 404, "HTTP status 404"},
        {"body over the limit", server.url("/huge"), 200, "body larger than 1024 bytes"},
        {"unannounced body over the limit", server.url("/huge-unannounced"), 200,
         "body larger than 1024 bytes"},
        {"redirect to http", server.url("/to-http"), 302, "redirect refused"},
        {"redirect to file", server.url("/to-file"), 302, "redirect refused"},
        {"connection refused", "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/", 0,
         "connect"},
        {"file scheme", "file:///etc/hostname", 0, "scheme not allowed"},
        {"ftp scheme", "ftp://127.0.0.1/x", 0, "scheme not allowed"},
        {"no scheme", "127.0.0.1:" + std::to_string(server.port()) + "/target", 0, "scheme not allowed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpClient::Result result = client().get(c.url);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.status, c.status);
        // Holds for the failing response with its "oops" and for the oversized bodies too: a
        // failed result carries no partial or error body.
        EXPECT_TRUE(result.body.empty());
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
    EXPECT_EQ(server.requestCount("/target"), 0); // no redirect was followed, no bare address guessed
}

TEST(HttpClientTest, SchemeIsMatchedWithoutRegardToCase) {
    LocalHttpServer server;
    server.respond("/doc", ok("fine"));
    // Replaces the first four characters, so the server's address has to begin with a lower case
    // "http".
    const std::string url = "HTTP" + server.url("/doc").substr(4);

    EXPECT_TRUE(client().get(url).ok);
}

TEST(HttpClientTest, GivesUpAfterTheTotalTimeout) {
    LocalHttpServer server;
    LocalHttpServer::Response slow = ok("late");
    // Fifteen times the limit of 200 milliseconds, so the answer cannot arrive before the client
    // gives up.
    slow.delay = std::chrono::seconds(3);
    server.respond("/slow", slow);
    HttpClient::Options options;
    options.totalTimeout = std::chrono::milliseconds(200);

    const HttpClient::Result result = HttpClient(options).get(server.url("/slow"));

    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("timed out"), std::string::npos) << result.error;
}

TEST(HttpClientTest, AStopRequestCutsATransferShort) {
    LocalHttpServer server;
    LocalHttpServer::Response slow = ok("late");
    slow.delay = std::chrono::seconds(4);
    server.respond("/slow", slow);
    std::stop_source stop;
    // Waits until the server has seen the request, so the stop comes during the transfer and not
    // before it. The thread is declared after the server and the stop source it refers to, and
    // therefore joins before they are destroyed.
    std::jthread stopper([&] {
        EXPECT_TRUE(server.waitForRequests(1));
        stop.request_stop();
    });

    const HttpClient::Result result = client().get(server.url("/slow"), stop.get_token());

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "cancelled");
}

// HTTPS against a certificate made for this test: trusted only through the CA file option.
class HttpClientTlsTest : public ::testing::Test {
protected:
    HttpClientTlsTest()
        : certificate(LocalHttpServer::Certificate::generate(folder.path())), server(certificate) {
        server.respond("/doc", ok("secure"));
    }
    // With httpsOnly false the client still knows the test authority but also takes plain HTTP
    // addresses.
    HttpClient trusting(bool httpsOnly) const {
        HttpClient::Options options;
        options.connectTimeout = std::chrono::seconds(2);
        options.caFile = certificate.certificateFile.string();
        options.httpsOnly = httpsOnly;
        return HttpClient(options);
    }

    // The order of these three members matters: they are built from top to bottom, the certificate
    // needs the folder's path and the server needs the certificate.
    test::TempFolder folder;
    LocalHttpServer::Certificate certificate;
    LocalHttpServer server;
};

TEST_F(HttpClientTlsTest, VerifiesThePeerAgainstTheGivenAuthority) {
    ASSERT_FALSE(certificate.certificateFile.empty()) << "openssl could not make a certificate";
    const HttpClient::Result trusted = trusting(true).get(server.url("/doc"));
    EXPECT_TRUE(trusted.ok) << trusted.error;
    EXPECT_EQ(trusted.body, "secure");

    // The system's authorities do not know the test certificate; the transfer must not go through.
    const HttpClient::Result untrusted = client().get(server.url("/doc"));
    EXPECT_FALSE(untrusted.ok);
    // The handshake fails before an HTTP response can arrive, hence no status.
    EXPECT_EQ(untrusted.status, 0);
}

TEST_F(HttpClientTlsTest, HttpsOnlyRefusesPlainHttpBeforeConnecting) {
    LocalHttpServer plain;
    plain.respond("/doc", ok("plain"));
    const HttpClient::Result result = trusting(true).get(plain.url("/doc"));
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("https only"), std::string::npos) << result.error;
    EXPECT_EQ(plain.requestCount(), 0);
    // The same address loads once the option is off, which shows that the refusal came from the
    // option and not from the server.
    EXPECT_TRUE(trusting(false).get(plain.url("/doc")).ok);
}

} // namespace
} // namespace engine
