/*
 * Checks how a room socket sets its resend wait when one end of the link stops being served for a
 * while. Relay and client live in one thread over the loopback, so the test decides by its polling
 * which end is awake and which one pauses.
 */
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
    // Port 0 lets the system choose, and getsockname then tells which port it was. Another process
    // may take it once the probe is closed, which is why the test tries up to five times.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

} // namespace

TEST(RoomSocket, APauseOfItsOwnProcessIsNoRoundTripAndASlowPeerMakesItWaitASecondAtMost) {
    // When the client itself sleeps for 1500ms, the acknowledgement is merely read late, so the
    // wait must stay at 375ms or less. When the relay sleeps for 3000ms the delay is real, so the
    // wait must reach at least 375ms but stop at a second.
    const struct {
        const char* pausing;
        bool clientPauses;
        std::chrono::milliseconds pause, leastWait, longestWait;
    } cases[] = {{"the client", true, 1500ms, 0ms, 375ms}, {"the relay", false, 3000ms, 375ms, 1000ms}};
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
        const auto serve = [&](std::chrono::milliseconds length, bool relayToo, bool clientToo) {
            // Drains the chosen ends about every millisecond. An end that is left out is not
            // polled at all, which is how a pause is made.
            for (const auto until = Steady::now() + length; Steady::now() < until; std::this_thread::sleep_for(1ms)) {
                if (relayToo) serveRelay();
                if (clientToo) serveClient();
            }
        };
        const auto send = [&] {
            client->Send(client->Remote(), Call{{.viewId = 2, .payload = "hello"}});
            client->Flush();
        };

        // A few round trips teach the link what the loopback takes.
        serve(200ms, true, true);
        for (int i = 0; i < 10; ++i) {
            send();
            serve(20ms, true, true);
        }
        ASSERT_EQ(delivered, 10);
        // Makes sure that the wait starts low, so that a high one later can only come from the
        // pause.
        ASSERT_LT(client->ResendWait(client->Remote()), 100ms);

        // Only the other end is served through the pause, so the last message is acknowledged only after it.
        send();
        serve(c.pause, c.clientPauses, !c.clientPauses);
        // Both ends run again, so that the acknowledgement can arrive before the wait is read.
        serve(50ms, true, true);
        // Ten from before and one more: a message that was sent again during the pause must not be
        // delivered twice.
        EXPECT_EQ(delivered, 11);
        const auto wait = client->ResendWait(client->Remote());
        EXPECT_GE(wait, c.leastWait) << c.pausing << " paused";
        EXPECT_LE(wait, c.longestWait) << c.pausing << " paused";
    }
}
