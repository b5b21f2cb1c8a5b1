#include "protocol/RoomSocket.h"

#include <enet/enet.h>
#include <enet/time.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <span>

namespace protocol::room {

struct PeerHolding {
    size_t bytes = 0;
    size_t* total = nullptr;
};

namespace {

/// A single channel keeps calls in order across views, and streams behind the creation of their object.
constexpr size_t kChannels = 1;
constexpr enet_uint32 kDialTimeoutMs = 5'000;
/// Enough for the largest thing that the relay sends: a room with all of its properties.
constexpr size_t kMaxFragmentedBytes = 8 * kMaxPacketBytes;
/// What one peer may have waiting in the host, unfinished packets included.
constexpr size_t kMaxWaitingBytes = 32 * 1024 * 1024;
/// What the host keeps beside a packet's bytes until it is delivered: its record and the commands that carry it.
constexpr size_t kPacketOverheadBytes = 128;
constexpr auto kHandshakeSweepInterval = std::chrono::milliseconds(50);
/// Longer than any frame that the game means to have.
constexpr auto kPause = std::chrono::milliseconds(250);
/// The longest that the link waits before it sends a lost message again, whatever round trips it has seen. A peer that
/// was busy for seconds acknowledges late once, and the host would then wait as long for each message to it, with all
/// that follows on the channel held up behind a lost one. No race can be played over longer round trips.
constexpr enet_uint32 kLongestResendWaitMs = 1'000;

/// The shortest and longest piece that a link cuts a packet into: what a datagram of its least and greatest size
/// holds beside the header and the piece's command.
constexpr size_t kShortestPieceBytes =
    ENET_PROTOCOL_MINIMUM_MTU - sizeof(ENetProtocolHeader) - sizeof(ENetProtocolSendFragment);
constexpr size_t kLongestPieceBytes =
    ENET_PROTOCOL_MAXIMUM_MTU - sizeof(ENetProtocolHeader) - sizeof(ENetProtocolSendFragment);
/// More than the host allocates for a message that it takes in, besides the message's bytes: its record, the packet's,
/// the acknowledgement that it owes, and the accounts of each. Any other command costs at most an acknowledgement.
constexpr size_t kMessageCostBytes = 384;
constexpr size_t kCommandCostBytes = 128;

/// The socket whose host is being served on this thread, for the host's screen of incoming datagrams.
thread_local Socket* t_serving = nullptr;
/// Whom the host's allocations are charged to, while it takes in a peer's datagram.
thread_local PeerHolding* t_charged = nullptr;

/// Each block that the host allocates begins with its size and whom it is charged to, so that freeing it gives back
/// what was counted. Sixteen bytes keep what follows aligned as malloc aligns.
struct BlockHeader {
    size_t bytes;
    PeerHolding* holder;
};
static_assert(sizeof(BlockHeader) == 16);

void* Allocate(size_t size) {
    auto* header = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + size));
    if (!header) return nullptr;
    *header = {sizeof(BlockHeader) + size, t_charged};
    if (PeerHolding* holder = header->holder) {
        holder->bytes += header->bytes;
        *holder->total += header->bytes;
    }
    return header + 1;
}

void Release(void* memory) {
    if (!memory) return;
    BlockHeader* header = static_cast<BlockHeader*>(memory) - 1;
    if (PeerHolding* holder = header->holder) {
        holder->bytes -= header->bytes;
        *holder->total -= header->bytes;
    }
    std::free(header);
}

template <class Number>
Number ReadNet(std::span<const enet_uint8> bytes, size_t at) {
    Number value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    if constexpr (sizeof value == 2)
        return ENET_NET_TO_HOST_16(value);
    else
        return ENET_NET_TO_HOST_32(value);
}

/// Whether a piece fits a packet of `total` bytes cut as a link cuts it: every piece but the last as long as a
/// datagram allows, the last holding the rest, each at its place. Such a packet has a handful of pieces, so the
/// host's map of which have come stays small.
bool IsHonestPiece(const ENetProtocolSendFragment& piece, size_t largestPacket) {
    const uint64_t count = ENET_NET_TO_HOST_32(piece.fragmentCount), number = ENET_NET_TO_HOST_32(piece.fragmentNumber);
    const uint64_t total = ENET_NET_TO_HOST_32(piece.totalLength), offset = ENET_NET_TO_HOST_32(piece.fragmentOffset);
    const uint64_t length = ENET_NET_TO_HOST_16(piece.dataLength);
    if (total > largestPacket || count < 2 || number >= count) return false;
    const bool isLast = number == count - 1;
    const uint64_t pieceBytes = isLast ? offset / number : length;
    if (pieceBytes < kShortestPieceBytes || pieceBytes > kLongestPieceBytes || number * pieceBytes != offset)
        return false;
    if (isLast ? offset + length != total : length != pieceBytes) return false;
    return (total + pieceBytes - 1) / pieceBytes == count;
}

/// The most that the host may allocate in taking the datagram in, read as the host reads it; nothing when the
/// datagram holds a piece that no honest link sends.
std::optional<size_t> MostAllocatedFor(std::span<const enet_uint8> datagram, size_t largestPacket) {
    if (datagram.size() < sizeof(enet_uint16)) return 0;
    const enet_uint16 flags = ReadNet<enet_uint16>(datagram, 0);
    // The host has no way to expand a compressed datagram, and drops it.
    if (flags & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) return 0;
    size_t at = flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof(ENetProtocolHeader) : sizeof(enet_uint16);
    size_t cost = 0;
    while (at + sizeof(ENetProtocolCommandHeader) <= datagram.size()) {
        const enet_uint8 command = datagram[at] & ENET_PROTOCOL_COMMAND_MASK;
        const size_t commandBytes = command < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(command) : 0;
        if (commandBytes == 0 || at + commandBytes > datagram.size()) break;
        cost += command == ENET_PROTOCOL_COMMAND_ACKNOWLEDGE ? 0 : kCommandCostBytes;
        size_t dataBytes = 0;
        bool carriesMessage = true;
        switch (command) {
            case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
                dataBytes = ReadNet<enet_uint16>(datagram, at + offsetof(ENetProtocolSendReliable, dataLength));
                break;
            case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
                dataBytes = ReadNet<enet_uint16>(datagram, at + offsetof(ENetProtocolSendUnreliable, dataLength));
                break;
            case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
                dataBytes = ReadNet<enet_uint16>(datagram, at + offsetof(ENetProtocolSendUnsequenced, dataLength));
                break;
            case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
            case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT: {
                ENetProtocolSendFragment piece;
                std::memcpy(&piece, datagram.data() + at, sizeof piece);
                if (!IsHonestPiece(piece, largestPacket)) return std::nullopt;
                dataBytes = ENET_NET_TO_HOST_16(piece.dataLength);
                // The first piece of a packet to arrive makes room for all of it.
                cost += ENET_NET_TO_HOST_32(piece.totalLength);
                break;
            }
            default: carriesMessage = false;
        }
        at += commandBytes + dataBytes;
        if (carriesMessage) cost += kMessageCostBytes + dataBytes;
    }
    return cost;
}

bool IsHandshaking(const ENetPeer& peer) {
    return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT || peer.state == ENET_PEER_STATE_CONNECTION_PENDING ||
           peer.state == ENET_PEER_STATE_CONNECTION_SUCCEEDED;
}

bool SameAddress(const ENetAddress& a, const ENetAddress& b) { return a.host == b.host && a.port == b.port; }

/// The peer that the datagram names, which may be none (ENET_PROTOCOL_MAXIMUM_PEER_ID).
size_t NamedPeer(std::span<const enet_uint8> datagram) {
    enet_uint16 peerId = 0;
    if (datagram.size() < sizeof peerId) return ENET_PROTOCOL_MAXIMUM_PEER_ID;
    std::memcpy(&peerId, datagram.data(), sizeof peerId);
    return ENET_NET_TO_HOST_16(peerId) & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
}

/// Whether the datagram opens a handshake: it names no peer yet, and its first command asks to connect.
bool OpensHandshake(std::span<const enet_uint8> datagram) {
    enet_uint16 peerId = 0;
    if (datagram.size() < sizeof peerId) return false;
    std::memcpy(&peerId, datagram.data(), sizeof peerId);
    peerId = ENET_NET_TO_HOST_16(peerId);
    const size_t headerBytes =
        peerId & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof(ENetProtocolHeader) : sizeof peerId;
    const bool namesNoPeer = (peerId & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK)) ==
                             ENET_PROTOCOL_MAXIMUM_PEER_ID;
    return namesNoPeer && datagram.size() > headerBytes &&
           (datagram[headerBytes] & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT;
}

void ReleaseQueued(ENetPacket* packet) {
    *static_cast<size_t*>(packet->userData) -= packet->dataLength + kPacketOverheadBytes;
}

std::optional<ENetAddress> Resolve(const std::string& host, int port) {
    static const bool initialised = [] {
        ENetCallbacks callbacks{};
        callbacks.malloc = Allocate;
        callbacks.free = Release;
        return enet_initialize_with_callbacks(ENET_VERSION, &callbacks) == 0;
    }();
    ENetAddress address{.port = static_cast<enet_uint16>(port)};
    if (!initialised || enet_address_set_host(&address, host.c_str()) != 0) return {};
    return address;
}

void Configure(ENetPeer* peer, std::chrono::milliseconds silenceTime) {
    const auto deadLinkMs = static_cast<enet_uint32>(silenceTime.count());
    enet_peer_timeout(peer, 0, deadLinkMs, deadLinkMs);
    // A slow frame looks like congestion to the throttle, which would then drop streams.
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

} // namespace

Socket::Socket(ENetHost* host, const SocketLimits& limits)
    : m_host(host),
      m_limits(limits),
      m_queuedBytes(std::make_unique<size_t[]>(host->peerCount)),
      m_holdings(std::make_unique<PeerHolding[]>(host->peerCount + 1)) {
    for (size_t i = 0; i <= host->peerCount; ++i) m_holdings[i].total = &m_heldBytes;
    m_host->maximumPacketSize = kMaxFragmentedBytes;
    // The host's own count of what waits to be taken is not given back for packets it discards, so a busy link
    // creeps towards the cap, and past it the host ignores that peer for good: at 1 MiB a flood of streams under load
    // cut an honest sender off within seconds. The cap still bounds what a hostile peer can make the host hold in
    // packets that it sends in pieces and never finishes, so it stays, high enough that an honest game's leak would
    // take hours of racing to reach it.
    m_host->maximumWaitingData = kMaxWaitingBytes;
    m_screensHandshakes = m_limits.handshakesPerAddress < std::numeric_limits<int>::max() ||
                          m_limits.handshakesPerHost < std::numeric_limits<int>::max();
    m_screensDatagrams = m_limits.largestPacketBytes < std::numeric_limits<size_t>::max() ||
                         m_limits.heldBytesPerPeer < std::numeric_limits<size_t>::max() ||
                         m_limits.heldBytes < std::numeric_limits<size_t>::max();
    m_host->intercept = &Socket::Screen;
}

Socket::~Socket() {
    for (ENetPeer& peer : std::span(m_host->peers, m_host->peerCount)) enet_peer_disconnect_now(&peer, 0);
    enet_host_destroy(m_host);
}

std::unique_ptr<Socket> Socket::Listen(const std::string& host, int port, int maxPeers, const SocketLimits& limits) {
    const auto address = Resolve(host, port);
    const size_t peers = std::min<size_t>(maxPeers, ENET_PROTOCOL_MAXIMUM_PEER_ID);
    ENetHost* created = address ? enet_host_create(&*address, peers, kChannels, 0, 0) : nullptr;
    return created ? std::make_unique<Socket>(created, limits) : nullptr;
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
    if (!m_aborted.empty()) {
        const Peer peer = m_aborted.front();
        m_aborted.pop_front();
        return Event{Event::Kind::Closed, peer};
    }
    AbandonSlowHandshakes();
    // An acknowledgement that waited for this process through a pause would count the pause as a round trip. The link
    // would then wait seconds before it sent a lost message again, and everything behind that message on its channel
    // would wait as long: a player busy for a few seconds would fall silent for many more, to be dropped.
    if (m_keptRoundTrips.empty() && std::chrono::steady_clock::now() - m_lastPoll > kPause) KeepRoundTrips();

    ShareHoldings();

    ENetEvent event;
    t_serving = this;
    const int served = enet_host_service(m_host, &event, static_cast<enet_uint32>(wait.count()));
    t_serving = nullptr;
    t_charged = nullptr;
    AbortOverdrawn();
    m_lastPoll = std::chrono::steady_clock::now();
    if (!m_keptRoundTrips.empty()) {
        RestoreRoundTrips();
        // Once there is nothing left to deliver, all that came during the pause has been taken in.
        if (served <= 0) m_keptRoundTrips.clear();
    }
    BoundResendWaits();
    if (served <= 0) return {};

    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        Configure(event.peer, m_limits.silenceTime);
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
    if (peer->state != ENET_PEER_STATE_CONNECTED) return;
    size_t& queued = m_queuedBytes[peer - m_host->peers];
    const size_t cost = packet.size() + kPacketOverheadBytes;
    if (!reliable && queued + cost > m_limits.streamQueueBytes) return;
    if (queued + cost > m_limits.queueBytes) return Abort(peer);

    ENetPacket* copy = enet_packet_create(packet.data(), packet.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (!copy) return;
    copy->userData = &queued;
    copy->freeCallback = ReleaseQueued;
    queued += cost;
    if (enet_peer_send(peer, 0, copy) != 0) enet_packet_destroy(copy);
}

void Socket::Flush() { enet_host_flush(m_host); }

void Socket::Close(Peer peer) { enet_peer_disconnect_later(peer, 0); }

size_t Socket::QueuedBytes(Peer peer) const { return m_queuedBytes[peer - m_host->peers]; }

size_t Socket::HeldBytes(Peer peer) const { return m_holdings[peer - m_host->peers].bytes; }

std::chrono::milliseconds Socket::Silence(Peer peer) const {
    return std::chrono::milliseconds(ENET_TIME_DIFFERENCE(enet_time_get(), peer->lastReceiveTime));
}

int Socket::FreeLinks() const {
    return static_cast<int>(
        std::ranges::count_if(std::span(m_host->peers, m_host->peerCount),
                              [](const ENetPeer& peer) { return peer.state == ENET_PEER_STATE_DISCONNECTED; }));
}

std::chrono::milliseconds Socket::ResendWait(Peer peer) const {
    // The host's own rule for a message sent now.
    return std::chrono::milliseconds(peer->roundTripTime + 4 * peer->roundTripTimeVariance);
}

void Socket::KeepRoundTrips() {
    m_keptRoundTrips.clear();
    for (const ENetPeer& peer : std::span(m_host->peers, m_host->peerCount)) {
        m_keptRoundTrips.push_back({peer.connectID, peer.roundTripTime, peer.roundTripTimeVariance,
                                    peer.lowestRoundTripTime, peer.highestRoundTripTimeVariance, peer.lastRoundTripTime,
                                    peer.lastRoundTripTimeVariance});
    }
}

void Socket::RestoreRoundTrips() {
    for (ENetPeer& peer : std::span(m_host->peers, m_host->peerCount)) {
        const RoundTrip& kept = m_keptRoundTrips[&peer - m_host->peers];
        // A link that opened meanwhile has no reckoning from before.
        if (peer.state != ENET_PEER_STATE_CONNECTED || peer.connectID != kept.connectId) continue;
        peer.roundTripTime = kept.mean;
        peer.roundTripTimeVariance = kept.variance;
        peer.lowestRoundTripTime = kept.lowest;
        peer.highestRoundTripTimeVariance = kept.highestVariance;
        peer.lastRoundTripTime = kept.last;
        peer.lastRoundTripTimeVariance = kept.lastVariance;
    }
}

void Socket::BoundResendWaits() {
    for (const size_t index : m_heardFrom) {
        ENetPeer& peer = m_host->peers[index];
        if (peer.roundTripTime + 4 * peer.roundTripTimeVariance <= kLongestResendWaitMs) continue;
        peer.roundTripTime = std::min(peer.roundTripTime, kLongestResendWaitMs);
        peer.roundTripTimeVariance = (kLongestResendWaitMs - peer.roundTripTime) / 4;
    }
    m_heardFrom.clear();
}

int Socket::Screen(ENetHost* host, ENetEvent*) {
    if (!t_serving || t_serving->m_host != host) return 0;
    // A datagram that names no peer can only open a handshake, whose costs go to all strangers together.
    const size_t index = std::min<size_t>(NamedPeer({host->receivedData, host->receivedDataLength}), host->peerCount);
    t_charged = nullptr;
    if (t_serving->m_screensHandshakes && t_serving->RefusesHandshake()) return 1;
    if (t_serving->m_screensDatagrams && t_serving->RefusesDatagram(index)) return 1;
    t_charged = &t_serving->m_holdings[index];
    // Only a datagram from a peer can change what the host reckons of that peer's round trips.
    if (index < host->peerCount) t_serving->m_heardFrom.push_back(index);
    return 0;
}

bool Socket::RefusesDatagram(size_t peerIndex) {
    const auto cost = MostAllocatedFor({m_host->receivedData, m_host->receivedDataLength}, m_limits.largestPacketBytes);
    const bool isPeer = peerIndex < m_host->peerCount;
    // One from an address other than the peer's is a stranger's guess at its number, which the host drops anyway.
    if (isPeer && !SameAddress(m_host->peers[peerIndex].address, m_host->receivedAddress)) return !cost;
    // Handshakes are held in check by their own limits.
    if (cost && (!isPeer || m_holdings[peerIndex].bytes + *cost <= m_heldShare)) return false;
    if (isPeer) m_overdrawn.push_back(peerIndex);
    return true;
}

void Socket::AbortOverdrawn() {
    for (const size_t index : std::exchange(m_overdrawn, {})) {
        ENetPeer& peer = m_host->peers[index];
        if (peer.state != ENET_PEER_STATE_DISCONNECTED && std::ranges::find(m_aborted, &peer) == m_aborted.end())
            Abort(&peer);
    }
}

void Socket::ShareHoldings() {
    const auto now = std::chrono::steady_clock::now();
    if (!m_screensDatagrams || now < m_nextShareAt) return;
    m_nextShareAt = now + kHandshakeSweepInterval;
    const auto links = std::ranges::count_if(std::span(m_host->peers, m_host->peerCount), [](const ENetPeer& peer) {
        return peer.state != ENET_PEER_STATE_DISCONNECTED;
    });
    m_heldShare = std::min(m_limits.heldBytesPerPeer, m_limits.heldBytes / std::max<size_t>(links, 1));
}

bool Socket::RefusesHandshake() const {
    if (!OpensHandshake({m_host->receivedData, m_host->receivedDataLength})) return false;
    const ENetAddress& sender = m_host->receivedAddress;
    int fromThatHost = 0, fromThatAddress = 0;
    for (const ENetPeer& peer : std::span(m_host->peers, m_host->peerCount)) {
        if (!IsHandshaking(peer) || peer.address.host != sender.host) continue;
        ++fromThatHost;
        fromThatAddress += SameAddress(peer.address, sender);
    }
    return fromThatAddress >= m_limits.handshakesPerAddress || fromThatHost >= m_limits.handshakesPerHost;
}

void Socket::AbandonSlowHandshakes() {
    if (m_limits.handshakeTime == SocketLimits{}.handshakeTime) return;
    const auto now = std::chrono::steady_clock::now();
    if (now < m_nextHandshakeSweep) return;
    m_nextHandshakeSweep = now + kHandshakeSweepInterval;

    for (ENetPeer& peer : std::span(m_host->peers, m_host->peerCount)) {
        if (!IsHandshaking(peer)) {
            m_handshakes.erase(&peer);
            continue;
        }
        const auto [known, isNew] = m_handshakes.try_emplace(&peer, Handshake{peer.connectID, now});
        if (!isNew && known->second.connectId != peer.connectID) known->second = {peer.connectID, now};
        // The later states only wait for the host to announce the link, within this very poll.
        if (now - known->second.since < m_limits.handshakeTime || peer.state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT)
            continue;
        enet_peer_reset(&peer);
        m_handshakes.erase(known);
    }
}

void Socket::Abort(Peer peer) {
    enet_peer_disconnect_now(peer, 0);
    m_aborted.push_back(peer);
}

uint64_t Socket::AddressOf(Peer peer) { return uint64_t{peer->address.host} << 16 | peer->address.port; }

uint32_t Socket::HostOf(Peer peer) { return peer->address.host; }

} // namespace protocol::room
