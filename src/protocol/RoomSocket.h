#pragma once

#include <chrono>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "protocol/RoomMessages.h"

struct _ENetEvent;
struct _ENetHost;
struct _ENetPeer;

namespace protocol::room {

/// What a socket's host has allocated on behalf of one peer.
struct PeerHolding;

/// What a listening socket puts up with. A handshake costs a stranger one datagram and holds a place for seconds,
/// so each address may have only a few under way; what waits to be sent to a peer is bounded, so that one who reads
/// slowly cannot make the socket grow; and so is what the socket holds of what a peer sends, so that one who sends
/// pieces of packets and never finishes them cannot either.
struct SocketLimits {
    /// Handshakes under way from one address (host and port); further ones are ignored until those end.
    int handshakesPerAddress = std::numeric_limits<int>::max();
    /// The same from one host, whatever its ports: a sender may open as many ports as it likes, and players behind
    /// one router share its host.
    int handshakesPerHost = std::numeric_limits<int>::max();
    /// A handshake not completed by then is abandoned, and its place is free again. The default never looks.
    std::chrono::milliseconds handshakeTime = std::chrono::hours(1);
    /// With this much waiting for a peer, streams to it are dropped: the next one replaces them anyway.
    size_t streamQueueBytes = std::numeric_limits<size_t>::max();
    /// With this much waiting for a peer, it is hung up on, and Closed follows.
    size_t queueBytes = std::numeric_limits<size_t>::max();
    /// The longest packet that a peer may send. A datagram with a piece of a longer one, or with a piece that is not
    /// cut as a link cuts its packets, is dropped unread and its sender hung up on, since no honest peer sends it.
    size_t largestPacketBytes = std::numeric_limits<size_t>::max();
    /// What the socket may hold of what one peer has sent and is not yet delivered (pieces of unfinished packets,
    /// packets that came out of order, acknowledgements owed), counted in bytes allocated. A peer whose next datagram
    /// could take it past its share is hung up on. The share is this, or `heldBytes` divided among the peers when
    /// that is less.
    size_t heldBytesPerPeer = std::numeric_limits<size_t>::max();
    size_t heldBytes = std::numeric_limits<size_t>::max();
    /// A link that has acknowledged nothing for this long is given up, and Closed follows.
    std::chrono::milliseconds silenceTime = std::chrono::seconds(15);
};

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
    static std::unique_ptr<Socket> Listen(const std::string& host, int port, int maxPeers,
                                          const SocketLimits& limits = {});
    /// Null when the host is unknown. Otherwise Opened or Closed follows, for Remote().
    static std::unique_ptr<Socket> Dial(const std::string& host, int port);

    /// Takes the host over.
    explicit Socket(_ENetHost* host, const SocketLimits& limits = {});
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

    /// Hangs up at once, dropping what is not yet delivered; Closed follows.
    void Abort(Peer peer);

    /// What has been sent to the peer and is not yet delivered, with the cost of keeping it.
    size_t QueuedBytes(Peer peer) const;
    /// What the socket holds of what the peer has sent, and of what all have sent, in bytes allocated.
    size_t HeldBytes(Peer peer) const;
    size_t HeldBytes() const { return m_heldBytes; }
    /// How long since the peer last acknowledged anything. A live peer does so at least twice a second.
    std::chrono::milliseconds Silence(Peer peer) const;
    /// Places for links that are neither open nor opening: how many more peers can reach this socket now.
    int FreeLinks() const;
    /// How long the link waits for an acknowledgement before it sends a message to the peer again.
    std::chrono::milliseconds ResendWait(Peer peer) const;
    /// The peer's host and port, as one number.
    static uint64_t AddressOf(Peer peer);
    static uint32_t HostOf(Peer peer);

private:
    struct Handshake {
        uint32_t connectId = 0;
        std::chrono::steady_clock::time_point since;
    };

    /// A peer's reckoning of its round trip, as the host keeps it.
    struct RoundTrip {
        uint32_t connectId = 0;
        uint32_t mean = 0, variance = 0, lowest = 0, highestVariance = 0, last = 0, lastVariance = 0;
    };

    /// Looks at each datagram before the host does, on the thread that polls.
    static int Screen(_ENetHost* host, _ENetEvent* event);
    bool RefusesHandshake() const;
    /// Whether the datagram could take what the socket holds for its sender past that sender's share.
    bool RefusesDatagram(size_t peerIndex);
    void AbortOverdrawn();
    void ShareHoldings();
    void AbandonSlowHandshakes();
    void KeepRoundTrips();
    void RestoreRoundTrips();
    void BoundResendWaits();

    _ENetHost* m_host;
    SocketLimits m_limits;
    /// By peer, in the order of the host's peers.
    std::unique_ptr<size_t[]> m_queuedBytes;
    std::unordered_map<Peer, Handshake> m_handshakes;
    std::chrono::steady_clock::time_point m_nextHandshakeSweep;
    /// Aborted, and not yet reported.
    std::deque<Peer> m_aborted;
    std::chrono::steady_clock::time_point m_lastPoll = std::chrono::steady_clock::now();
    /// By peer, as they were before a pause, while what arrived during it is taken in.
    std::vector<RoundTrip> m_keptRoundTrips;
    bool m_screensHandshakes = false;
    /// The peers, by index, whose datagrams the host has taken in since the last poll.
    std::vector<size_t> m_heardFrom;
    /// By peer, in the order of the host's peers; the last is for datagrams that name no peer yet.
    std::unique_ptr<PeerHolding[]> m_holdings;
    size_t m_heldBytes = 0;
    size_t m_heldShare = std::numeric_limits<size_t>::max();
    std::chrono::steady_clock::time_point m_nextShareAt;
    bool m_screensDatagrams = false;
    /// Peers, by index, that sent what no honest peer sends, to be hung up on once the host is done.
    std::vector<size_t> m_overdrawn;
};

} // namespace protocol::room
