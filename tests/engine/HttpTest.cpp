/*
 * Sends real requests to a small server on a loopback port and checks the replies, then checks the
 * address and escaping rules without a server. The server listens on a thread of its own, while
 * the test thread sends a request and waits through support::RunUntil for the callback to store
 * the reply. Teardown has to release a handler that still waits before it stops the server.
 */
#include "engine/http/Http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <set>
#include <thread>

#include "support/engine/EngineTest.h"

using namespace engine;

namespace {

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        m_server.Delete("/item", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 429;
            response.set_header("X-Seen", request.get_header_value("X-Token"));
            response.set_content(request.body, "text/plain");
        });
        // Holds the request open until the destructor fulfils the promise. A promise gives out its
        // future once, so a test may ask for this path only once.
        m_server.Get("/silent", [this](const auto&, auto&) { m_testOver.get_future().wait(); });
        m_server.Get("/port", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(std::to_string(request.remote_port), "text/plain");
        });
        // The game keeps its connection open, and the server waits for it to close before it stops.
        m_server.set_keep_alive_timeout(1);
        url = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }

    ~HttpTest() override {
        // Must come before the stop: a handler still waiting would keep the server from ending,
        // and the join of m_thread would hang.
        m_testOver.set_value();
        m_server.stop();
    }

    static HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> reply;
        Http::Send(std::move(request), [&reply](const HttpResponse& response) { reply = response; });
        EXPECT_FALSE(reply) << "completed inside the call";
        EXPECT_TRUE(support::RunUntil([&] { return reply.has_value(); }));
        return reply.value_or(HttpResponse());
    }

    std::string url;

private:
    httplib::Server m_server;
    std::promise<void> m_testOver;
    // Declared last and so destroyed first: it joins while the server and the promise still exist.
    std::jthread m_thread;
};

TEST_F(HttpTest, CarriesHeadersAndABodyOnDelete) {
    const HttpResponse reply = Fetch({"DELETE", url + "/item", {{"X-Token", "abc"}}, R"({"hash":1})"});
    EXPECT_EQ(reply.status, 429);
    EXPECT_EQ(reply.message, "Too Many Requests");
    EXPECT_EQ(reply.body, R"({"hash":1})");
    EXPECT_THAT(reply.headers, testing::Contains(testing::Pair("X-Seen", "abc")));
}

TEST_F(HttpTest, EachRequestHasAConnectionOfItsOwn) {
    std::set<std::string> ports;
    // A reused connection would show the same remote port again, and the set would end up with
    // fewer than four.
    for (int i = 0; i < 4; ++i) ports.insert(Fetch({.url = url + "/port"}).body);
    EXPECT_FALSE(ports.contains(""));
    EXPECT_EQ(ports.size(), 4u);
}

TEST_F(HttpTest, SilenceAndRefusedAddressesEndWithoutAStatus) {
    EXPECT_EQ(Fetch({.url = url + "/silent", .timeoutSeconds = 0.1f}).status, 0);
    EXPECT_EQ(Fetch({.url = "file:///etc/passwd"}).status, 0);
}

TEST(Http, PlainHttpStaysOnThisMachine) {
    // The start of an address proves nothing: 127.0.0.1.example is another host, and what stands
    // before an @ is a user name.
    const std::pair<const char*, bool> cases[] = {
        {"https://trevalon.example", true},  {"http://127.0.0.9:80/a", true},          {"http://localhost:8000", true},
        {"http://[::1]:8000", true},         {"http://trevalon.example", false},       {"ftp://127.0.0.1", false},
        {"http://127.0.0.1.example", false}, {"http://127.0.0.1@evil.example", false}, {"nonsense", false}};
    for (const auto& [url, allowed] : cases) EXPECT_EQ(Http::IsAllowed(url), allowed) << url;
    EXPECT_EQ(Http::Escape("a/b ?é"), "a%2Fb%20%3F%C3%A9");
}

} // namespace
