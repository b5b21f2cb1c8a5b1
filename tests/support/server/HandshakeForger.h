#pragma once

#include <arpa/inet.h>
#include <enet/enet.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace support {

/// The first datagram of a handshake, as any client sends it, with its own connect id. Nobody answers for it.
inline std::string ForgedConnect(uint32_t connectId) {
    struct [[gnu::packed]] {
        ENetProtocolHeader header;
        ENetProtocolConnect connect;
    } datagram{};
    datagram.header = {htons(int{ENET_PROTOCOL_MAXIMUM_PEER_ID} | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME), 0};
    datagram.connect.header = {int{ENET_PROTOCOL_COMMAND_CONNECT} | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE, 0xFF,
                               htons(1)};
    datagram.connect.mtu = htonl(1400);
    datagram.connect.windowSize = htonl(ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE);
    datagram.connect.channelCount = htonl(1);
    datagram.connect.packetThrottleInterval = htonl(ENET_PEER_PACKET_THROTTLE_INTERVAL);
    datagram.connect.packetThrottleAcceleration = htonl(ENET_PEER_PACKET_THROTTLE_ACCELERATION);
    datagram.connect.packetThrottleDeceleration = htonl(ENET_PEER_PACKET_THROTTLE_DECELERATION);
    datagram.connect.connectID = connectId;
    return {reinterpret_cast<const char*>(&datagram), sizeof datagram};
}

/// Sends forged handshakes at a steady rate until it is destroyed, from one port after another of the loopback host
/// `host`.
class HandshakeForger {
public:
    HandshakeForger(int port, int perSecond, int ports = 1, const char* host = "127.0.0.1")
        : m_thread([=, this](std::stop_token stop) {
              std::vector<int> sockets;
              for (int i = 0; i < ports; ++i) {
                  sockets.push_back(socket(AF_INET, SOCK_DGRAM, 0));
                  sockaddr_in from{AF_INET, 0, {}};
                  inet_pton(AF_INET, host, &from.sin_addr);
                  bind(sockets.back(), reinterpret_cast<const sockaddr*>(&from), sizeof from);
              }
              const sockaddr_in relay{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
              const auto start = std::chrono::steady_clock::now();
              for (uint32_t sent = 0; !stop.stop_requested(); ++sent) {
                  const std::string datagram = ForgedConnect(sent + 1);
                  sendto(sockets[sent % ports], datagram.data(), datagram.size(), 0,
                         reinterpret_cast<const sockaddr*>(&relay), sizeof relay);
                  m_sent = sent + 1;
                  std::this_thread::sleep_until(start + sent * std::chrono::microseconds(1'000'000) / perSecond);
              }
              for (const int raw : sockets) close(raw);
          }) {}

    uint32_t Sent() const { return m_sent; }

private:
    std::atomic<uint32_t> m_sent = 0;
    std::jthread m_thread;
};

} // namespace support
