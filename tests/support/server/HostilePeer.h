#pragma once

#include <arpa/inet.h>
#include <enet/enet.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "protocol/RoomMessages.h"

namespace support {

/// A player that has said hello like any game and then does what no game does, from the loopback host of its choice.
/// It speaks the link itself, so that it can send what the room client would never send. Make it after the server,
/// whose sockets set up the link library.
class HostilePeer {
public:
    HostilePeer(int relayPort, const char* host = "127.0.0.1") {
        ENetAddress local{};
        enet_address_set_host(&local, host);
        m_host = enet_host_create(&local, 1, 1, 0, 0);
        ENetAddress relay{.port = static_cast<enet_uint16>(relayPort)};
        enet_address_set_host(&relay, "127.0.0.1");
        m_peer = m_host ? enet_host_connect(m_host, &relay, 1, 0) : nullptr;
    }
    HostilePeer(const HostilePeer&) = delete;
    ~HostilePeer() { Vanish(); }

    /// Takes in all that has arrived.
    void Serve(std::chrono::milliseconds wait = {}) {
        ENetEvent event;
        while (m_host &&
               enet_host_service(m_host, &event, static_cast<enet_uint32>(std::exchange(wait, {}).count())) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) connected = true;
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) closed = true;
            if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
            const auto message =
                protocol::room::Decode({reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
            enet_packet_destroy(event.packet);
            if (const auto* welcome = std::get_if<protocol::room::Welcome>(&message)) admitted = welcome->admitted;
            if (const auto* entered = std::get_if<protocol::room::Entered>(&message)) actor = entered->localActor;
            if (std::holds_alternative<protocol::room::Refused>(message)) ++refusals;
        }
    }

    /// Serves until `isDone`; false when that takes unreasonably long or the link closes first.
    bool Await(const std::function<bool()>& isDone) {
        for (const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             !closed && std::chrono::steady_clock::now() < giveUpAt;) {
            Serve(std::chrono::milliseconds(1));
            if (isDone()) return true;
        }
        return false;
    }

    /// Whether it was admitted.
    bool SayHello() {
        if (!Await([&] { return connected; })) return false;
        Send(protocol::room::Hello{.gameVersion = "1", .playerName = "hostile"});
        return Await([&] { return admitted.has_value(); }) && *admitted;
    }

    bool Enter(const protocol::room::RoomState& room) {
        Send(protocol::room::EnterRoom{protocol::room::EnterMode::JoinOrCreate, room});
        return Await([&] { return actor != 0; });
    }

    /// Streams go unreliably, as the game sends them.
    void Send(const protocol::room::Message& message) {
        if (!m_host) return;
        const std::string bytes = protocol::room::Encode(message);
        const bool reliable = !std::holds_alternative<protocol::room::Stream>(message);
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        packet->userData = &m_queued;
        packet->freeCallback = [](ENetPacket* sent) { *static_cast<size_t*>(sent->userData) -= sent->dataLength; };
        m_queued += bytes.size();
        // A link that the relay has hung up on takes nothing more, and leaves the packet to its maker.
        if (enet_peer_send(m_peer, 0, packet) != 0) enet_packet_destroy(packet);
        enet_host_flush(m_host);
    }

    /// The first piece of each of `packets` packets that never get their other pieces, each piece `length` bytes long
    /// and claiming to be one of `pieces` of `totalBytes`. One piece a datagram, as the link sends them.
    void SendUnfinishedPackets(int packets, uint32_t pieces, uint32_t totalBytes, uint16_t length) {
        const auto from = static_cast<uint16_t>(m_peer->channels[0].outgoingReliableSequenceNumber + 2);
        for (int i = 0; i < packets; ++i) {
            const auto sequence = htons(static_cast<uint16_t>(from + i));
            ENetProtocolSendFragment piece{};
            piece.header = {int{ENET_PROTOCOL_COMMAND_SEND_FRAGMENT} | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE, 0,
                            sequence};
            piece.startSequenceNumber = sequence;
            piece.dataLength = htons(length);
            piece.fragmentCount = htonl(pieces);
            piece.totalLength = htonl(totalBytes);
            std::string datagram = Header();
            datagram.append(reinterpret_cast<const char*>(&piece), sizeof piece).append(length, 'x');
            const ENetBuffer buffer{.data = datagram.data(), .dataLength = datagram.size()};
            enet_socket_send(m_host->socket, &m_peer->address, &buffer, 1);
            // No faster than the relay's socket takes them in, or loopback would drop most.
            if (i % 32 == 31) Serve(std::chrono::milliseconds(1));
        }
    }

    /// What it has sent that the relay has not yet acknowledged.
    size_t QueuedBytes() const { return m_queued; }

    /// Gone without a word, as a game whose machine lost its network.
    void Vanish() {
        if (m_host) enet_host_destroy(m_host);
        m_host = nullptr;
    }

    bool connected = false;
    bool closed = false;
    std::optional<bool> admitted;
    int actor = 0;
    int refusals = 0;

private:
    std::string Header() const {
        const auto peerId = htons(static_cast<uint16_t>(
            m_peer->outgoingPeerID | (m_peer->outgoingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT)));
        return {reinterpret_cast<const char*>(&peerId), sizeof peerId};
    }

    ENetHost* m_host = nullptr;
    ENetPeer* m_peer = nullptr;
    size_t m_queued = 0;
};

} // namespace support
