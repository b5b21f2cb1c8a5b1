#include "protocol/RoomSocket.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

using namespace protocol::room;
using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

namespace {

/// A port that was free a moment ago.
int FreePort() {
    const int probe = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

} // namespace

TEST(RoomSocket, APauseOfItsOwnProcessIsNoRoundTripButASlowPeerIs) {
    constexpr auto kPause = 1500ms;
    const struct {
        const char* pausing;
        bool clientPauses;
    } cases[] = {{"the client", true}, {"the relay", false}};
    for (const auto& c : cases) {
        std::unique_ptr<Socket> relay;
        int port = 0;
        for (int attempt = 0; attempt < 5 && !relay; ++attempt)
            relay = Socket::Listen("127.0.0.1", port = FreePort(), 4);
        ASSERT_TRUE(relay);
        const auto client = Socket::Dial("127.0.0.1", port);
        int delivered = 0;
        const auto serveRelay = [&] {
            while (const auto event = relay->Poll()) delivered += event->kind == Socket::Event::Kind::Received;
        };
        const auto serveClient = [&] {
            while (client->Poll()) {
            }
        };
        const auto serveBoth = [&](std::chrono::milliseconds length) {
            for (const auto until = Steady::now() + length; Steady::now() < until; std::this_thread::sleep_for(1ms)) {
                serveRelay();
                serveClient();
            }
        };
        const auto send = [&] {
            client->Send(client->Remote(), Call{{.viewId = 2, .payload = "hello"}});
            client->Flush();
        };

        // A few round trips teach the link what the loopback takes.
        serveBoth(200ms);
        for (int i = 0; i < 10; ++i) {
            send();
            serveBoth(20ms);
        }
        ASSERT_EQ(delivered, 10);
        ASSERT_LT(client->ResendWait(client->Remote()), kPause / 10);

        // The acknowledgement of the last message comes only after the pause, from the client's point of view.
        send();
        for (const auto until = Steady::now() + kPause; Steady::now() < until; std::this_thread::sleep_for(1ms))
            c.clientPauses ? serveRelay() : serveClient();
        serveBoth(50ms);
        EXPECT_EQ(delivered, 11);
        if (c.clientPauses) {
            EXPECT_LT(client->ResendWait(client->Remote()), kPause / 4) << c.pausing << " paused";
        } else {
            EXPECT_GT(client->ResendWait(client->Remote()), kPause / 4) << c.pausing << " paused";
        }
    }
}
