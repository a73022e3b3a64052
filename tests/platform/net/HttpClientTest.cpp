#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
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
    // Runs frame starts until the answer is delivered.
    HttpClient::Response Await(HttpClient& client, const std::string& url) {
        std::optional<HttpClient::Response> answer;
        const std::thread::id main = std::this_thread::get_id();
        client.Get(url, [&](const HttpClient::Response& response) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            answer = response;
        });
        for (int i = 0; i < 500 && !answer; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            client.BeginFrame();
        }
        EXPECT_TRUE(answer.has_value());
        return answer.value_or(HttpClient::Response{});
    }

    testing_support::LoopbackServer server;
};

TEST_F(HttpClientTest, DeliversTheAnswerAtAFrameStart) {
    HttpClient client;
    bool delivered = false;
    client.Get(Url("/ok"), [&](const HttpClient::Response&) { delivered = true; });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(delivered) << "answers wait for the main thread";

    const HttpClient::Response response = Await(client, Url("/ok"));
    EXPECT_TRUE(response.ok);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello");
    EXPECT_TRUE(delivered);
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

// An endpoint that takes the connection and never answers (a listening socket nobody accepts
// from): closing the client, as the game's exit does, does not sit out the whole timeout.
TEST(HttpClientClosingTest, ClosingDoesNotWaitForAnAnswerThatNeverComes) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

    bool delivered = false;
    const auto start = std::chrono::steady_clock::now();
    {
        HttpClient client(60);
        client.Get(url, [&](const HttpClient::Response&) { delivered = true; });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    const auto waited = std::chrono::steady_clock::now() - start;
    close(listener);
    EXPECT_FALSE(delivered);
    EXPECT_LT(waited, std::chrono::seconds(10)) << "the client sat out its 60 s timeout";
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
