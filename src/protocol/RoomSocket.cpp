#include "protocol/RoomSocket.h"

#include <enet/enet.h>

#include <span>

namespace protocol::room {
namespace {

/// A single channel keeps calls in order across views, and streams behind the creation of their object.
constexpr size_t kChannels = 1;
constexpr enet_uint32 kDialTimeoutMs = 5'000;
/// Longer than the game's own watch over silent peers, and than any loading pause.
constexpr enet_uint32 kDeadLinkMs = 15'000;
/// Enough for the largest thing that the relay sends: a room with all of its properties.
constexpr size_t kMaxFragmentedBytes = 8 * kMaxPacketBytes;
constexpr size_t kMaxUndeliveredBytes = 1024 * 1024;

std::optional<ENetAddress> Resolve(const std::string& host, int port) {
    static const bool initialised = enet_initialize() == 0;
    ENetAddress address{.port = static_cast<enet_uint16>(port)};
    if (!initialised || enet_address_set_host(&address, host.c_str()) != 0) return {};
    return address;
}

void Configure(ENetPeer* peer) {
    enet_peer_timeout(peer, 0, kDeadLinkMs, kDeadLinkMs);
    // A slow frame looks like congestion to the throttle, which would then drop streams.
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

} // namespace

Socket::Socket(ENetHost* host) : m_host(host) {
    m_host->maximumPacketSize = kMaxFragmentedBytes;
    m_host->maximumWaitingData = kMaxUndeliveredBytes;
}

Socket::~Socket() {
    for (ENetPeer& peer : std::span(m_host->peers, m_host->peerCount)) enet_peer_disconnect_now(&peer, 0);
    enet_host_destroy(m_host);
}

std::unique_ptr<Socket> Socket::Listen(const std::string& host, int port, int maxPeers) {
    const auto address = Resolve(host, port);
    const size_t peers = std::min<size_t>(maxPeers, ENET_PROTOCOL_MAXIMUM_PEER_ID);
    ENetHost* created = address ? enet_host_create(&*address, peers, kChannels, 0, 0) : nullptr;
    return created ? std::make_unique<Socket>(created) : nullptr;
}

std::unique_ptr<Socket> Socket::Dial(const std::string& host, int port) {
    const auto address = Resolve(host, port);
    ENetHost* created = address ? enet_host_create(nullptr, 1, kChannels, 0, 0) : nullptr;
    if (!created) return nullptr;

    auto socket = std::make_unique<Socket>(created);
    if (!enet_host_connect(created, &*address, kChannels, 0)) return nullptr;
    enet_peer_timeout(socket->Remote(), 0, kDialTimeoutMs, kDialTimeoutMs);
    socket->Flush();
    return socket;
}

Socket::Peer Socket::Remote() const { return m_host->peers; }

std::optional<Socket::Event> Socket::Poll(std::chrono::milliseconds wait) {
    ENetEvent event;
    if (enet_host_service(m_host, &event, static_cast<enet_uint32>(wait.count())) <= 0) return {};

    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        Configure(event.peer);
        return Event{Event::Kind::Opened, event.peer};
    }
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) return Event{Event::Kind::Closed, event.peer};

    std::string packet(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
    enet_packet_destroy(event.packet);
    return Event{Event::Kind::Received, event.peer, std::move(packet)};
}

void Socket::Send(Peer peer, const Message& message) {
    SendPacket(peer, Encode(message), !std::holds_alternative<Stream>(message));
}

void Socket::SendPacket(Peer peer, std::string_view packet, bool reliable) {
    ENetPacket* copy = enet_packet_create(packet.data(), packet.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (copy && enet_peer_send(peer, 0, copy) != 0) enet_packet_destroy(copy);
}

void Socket::Flush() { enet_host_flush(m_host); }

void Socket::Close(Peer peer) { enet_peer_disconnect_later(peer, 0); }

} // namespace protocol::room
