#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "protocol/RoomMessages.h"

struct _ENetHost;
struct _ENetPeer;

namespace protocol::room {

/// One UDP socket that carries room messages, at either end: ordered, and reliable for all but streams.
/// Nothing moves between calls of Poll and Flush. Use it from one thread at a time.
class Socket {
public:
    /// The other end of a link. A value is used again after its link has closed.
    using Peer = _ENetPeer*;

    struct Event {
        enum class Kind { Opened, Received, Closed } kind;
        Peer peer;
        std::string packet;
    };

    /// Null when the address cannot be bound.
    static std::unique_ptr<Socket> Listen(const std::string& host, int port, int maxPeers);
    /// Null when the host is unknown. Otherwise Opened or Closed follows, for Remote().
    static std::unique_ptr<Socket> Dial(const std::string& host, int port);

    /// Takes the host over.
    explicit Socket(_ENetHost* host);
    /// Tells every peer that the link is gone, without waiting for an answer.
    ~Socket();
    Socket(const Socket&) = delete;

    /// The one peer of a dialled socket.
    Peer Remote() const;

    std::optional<Event> Poll(std::chrono::milliseconds wait = {});
    void Send(Peer peer, const Message& message);
    void SendPacket(Peer peer, std::string_view packet, bool reliable);
    void Flush();
    /// Hangs up once everything sent has arrived; Closed follows.
    void Close(Peer peer);

private:
    _ENetHost* m_host;
};

} // namespace protocol::room
