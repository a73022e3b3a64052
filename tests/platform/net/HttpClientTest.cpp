#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "platform/net/HttpClient.h"
#include "support/LoopbackServer.h"

namespace {

using engine::HttpClient;

// A loopback server answering "/ok" with a body, "/big" with 64 KiB, and everything else with
// 404.
class HttpClientTest : public ::testing::Test {
  protected:
    HttpClientTest() {
        server.routes().Get("/ok", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello", "text/plain");
        });
        server.routes().Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(64 * 1024, 'x'), "text/plain");
        });
        server.Start();
    }
    std::string Url(const char* path) const { return server.Url(path); }
    // Waits for the answer, then delivers it at a frame start.
    HttpClient::Response Await(HttpClient& client, const std::string& url) {
        std::optional<HttpClient::Response> answer;
        const std::thread::id main = std::this_thread::get_id();
        client.Get(url, [&](const HttpClient::Response& response) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            answer = response;
        });
        client.WaitForAnswers();
        client.BeginFrame();
        EXPECT_TRUE(answer.has_value());
        return answer.value_or(HttpClient::Response{});
    }

    testing_support::LoopbackServer server;
};

TEST_F(HttpClientTest, DeliversTheAnswerAtAFrameStart) {
    HttpClient client;
    bool delivered = false;
    client.Get(Url("/ok"), [&](const HttpClient::Response&) { delivered = true; });
    client.WaitForAnswers();
    EXPECT_FALSE(delivered) << "answers wait for the main thread";

    const HttpClient::Response response = Await(client, Url("/ok"));
    EXPECT_TRUE(response.ok);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello");
    EXPECT_TRUE(delivered);
}

// A large answer is worked on off the main thread: the frame only gets what the digest made.
TEST_F(HttpClientTest, TheDigestWorksOnTheAnswerOnTheWorkerBeforeTheMainThreadGetsIt) {
    HttpClient client;
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id digestedOn = main;
    std::optional<HttpClient::Response> answer;
    client.Get(
        Url("/big"), [&](const HttpClient::Response& response) { answer = response; },
        [&](HttpClient::Response& response) {
            digestedOn = std::this_thread::get_id();
            response.body = std::to_string(response.body.size());
        });
    client.WaitForAnswers();
    client.BeginFrame();
    ASSERT_TRUE(answer);
    EXPECT_NE(digestedOn, main);
    EXPECT_EQ(answer->body, "65536");
}

TEST_F(HttpClientTest, ReportsFailuresWithTheirReason) {
    HttpClient client(2);
    const HttpClient::Response missing = Await(client, Url("/missing"));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.error, "HTTP status 404");

    server.Stop();
    const HttpClient::Response refused = Await(client, Url("/ok"));
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.error.empty());
}

TEST_F(HttpClientTest, ARequestInFlightAtDestructionIsDropped) {
    bool delivered = false;
    {
        HttpClient client;
        client.Get(Url("/ok"), [&](const HttpClient::Response&) { delivered = true; });
    }
    EXPECT_FALSE(delivered);
}

// A server that takes the connection and never answers (the kernel accepts it on the listening
// socket; nobody reads it).
class SilentServer {
  public:
    SilentServer() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(socket_, 4);
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(socket_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/ok"; }

  private:
    int socket_;
    int port_ = 0;
};

// The game's exit must not wait out the timeout of a request to a dead server: destroying the
// client cancels it. Bounded well below the one-minute timeout.
TEST(HttpClientExitTest, DestroyingTheClientCancelsARequestToAServerThatNeverAnswers) {
    SilentServer silent;
    auto client = std::make_unique<HttpClient>(60);
    bool delivered = false;
    client->Get(silent.Url(), [&](const HttpClient::Response&) { delivered = true; });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // connected and waiting
    auto destroyed = std::async(std::launch::async, [&client] { client.reset(); });
    EXPECT_EQ(destroyed.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    destroyed.wait();
    EXPECT_FALSE(delivered);
}

// An answer is outside input: one longer than the client takes fails, whole or not at all.
TEST_F(HttpClientTest, RefusesAnAnswerLongerThanItsLimit) {
    HttpClient client(2, 1024);
    const HttpClient::Response big = Await(client, Url("/big"));
    EXPECT_FALSE(big.ok);
    EXPECT_TRUE(big.body.empty());
    EXPECT_EQ(big.error, "the answer is longer than 1024 bytes");

    const HttpClient::Response small = Await(client, Url("/ok"));
    EXPECT_TRUE(small.ok);
    EXPECT_EQ(small.body, "hello");
}

}  // namespace
