/*
 * Runs the client's link to the relay and turns its messages into `Listener` calls. Repeated calls
 * to `Poll` drive it: it serves old sockets, reports an owed disconnect, probes the clock and
 * passes what arrived to the `Handle` overloads, which keep `m_link` up to date. Offline there is
 * no socket, and requests are fed to the same handlers directly. Property changes show locally at
 * once and are later settled against the relay's version by counting answered probes.
 */
#include "platform/room/RoomConnection.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "protocol/Wire.h"

namespace platform {

using namespace protocol::room;
using namespace std::chrono_literals;

namespace {

constexpr double kProbeSeconds = 1;
/// The first probes come quickly and are waited for a little. An answer that lies in the socket until the next frame
/// would put the shared clock off by half a frame.
constexpr int kEarlyProbes = 5;
constexpr double kEarlyProbeSeconds = 0.1;
constexpr auto kEarlyProbeWait = 2ms;

/// How long a socket is kept after a disconnect, for its last messages to arrive.
constexpr auto kClosingTime = 1s;
/// So that a flood from a peer cannot hold up the frame.
constexpr int kMaxEventsPerPoll = 1000;
constexpr int kOfflineActor = 1;

void Merge(PackedProperties& properties, const PackedProperties& changes) {
    for (const auto& [key, value] : changes) properties[key] = value;
}

} // namespace

RoomConnection::RoomConnection(Listener& listener, std::function<double()> localClock)
    : m_listener(listener), m_localClock(std::move(localClock)) {}

void RoomConnection::Connect(const std::string& host, int port, Hello hello) {
    Abandon();
    m_link = {.state = ConnectionState::Connecting, .socket = Socket::Dial(host, port), .hello = std::move(hello)};
    // A dial that fails at once is reported by the next `Poll`, so the listener is not called from
    // within `Connect`.
    if (!m_link.socket) Disconnect();
}

void RoomConnection::GoOffline(std::string playerName) {
    Abandon();
    // A fresh clock adds no offset and gives a ping of 0.
    m_clock = {};
    m_link = {.state = ConnectionState::Connected,
              .offline = true,
              .hello = {.playerName = std::move(playerName)},
              .localActor = kOfflineActor};
    m_listener.OnConnected();
}

void RoomConnection::Disconnect() {
    if (State() == ConnectionState::Disconnected) return;
    // Offline the listener is told before this returns; otherwise the next `Poll` tells it.
    if (IsOffline()) return LoseConnection();
    Abandon();
    m_owesDisconnected = true;
}

// Drops the link without telling the listener. It also cancels a disconnect still owed from
// before, which is why `Disconnect` sets that flag only after this call.
void RoomConnection::Abandon() {
    if (m_link.socket) {
        m_link.socket->Close(m_link.socket->Remote());
        m_link.socket->Flush();
        m_closing.push_back({std::move(m_link.socket), std::chrono::steady_clock::now() + kClosingTime});
    }
    m_link = Link();
    m_owesDisconnected = false;
}

void RoomConnection::LoseConnection() {
    Abandon();
    m_listener.OnDisconnected();
}

void RoomConnection::Poll() {
    ServeClosingSockets();
    // The flag is cleared before the call, so a listener that connects anew and fails from inside
    // the callback can have its own disconnect owed.
    if (std::exchange(m_owesDisconnected, false)) m_listener.OnDisconnected();
    ProbeWhenDue();
    // The socket is tested on each round because a handler may have dropped or replaced it. A wait
    // in `m_wait` is used up by a single poll; the following ones return at once unless a handler
    // sets it again.
    for (int count = 0; m_link.socket && count < kMaxEventsPerPoll; ++count) {
        const auto event = m_link.socket->Poll(std::exchange(m_wait, 0ms));
        if (!event) break;
        Dispatch(*event);
    }
}

void RoomConnection::Flush() {
    if (m_link.socket) m_link.socket->Flush();
}

void RoomConnection::ServeClosingSockets() {
    std::erase_if(m_closing, [](const ClosingSocket& closing) {
        const auto event = closing.socket->Poll();
        return (event && event->kind == Socket::Event::Kind::Closed) ||
               std::chrono::steady_clock::now() > closing.giveUpAt;
    });
}

void RoomConnection::Dispatch(const Socket::Event& event) {
    if (event.kind == Socket::Event::Kind::Closed) return LoseConnection();
    if (event.kind == Socket::Event::Kind::Opened) {
        // The `Hello` serves as a first clock sample: `Welcome` brings the relay's time, and this
        // is the moment of sending that goes with it.
        m_link.lastProbeAt = m_localClock();
        m_link.socket->Send(event.peer, m_link.hello);
        m_wait = kEarlyProbeWait;
        return;
    }

    try {
        std::visit(
            [this](const auto& body) {
                // A message type without a matching `Handle` is ignored, and leaving one out gives
                // no compile error.
                if constexpr (requires { this->Handle(body); }) Handle(body);
            },
            Decode(event.packet));
    } catch (const protocol::MalformedPacket&) {
        // One malformed packet ends the whole connection.
        LoseConnection();
    }
}

void RoomConnection::ProbeWhenDue() {
    // Timed probes do not pile up: none is sent while an earlier one is unanswered.
    if (!m_link.socket || State() == ConnectionState::Connecting || m_link.probesInFlight > 0) return;
    // The first five probes wait only 0.1 s after the last, later ones 1 s. Those that
    // `SendAndAwait` sends count among the five.
    const bool early = m_link.probesSent < kEarlyProbes;
    if (m_localClock() - m_link.lastProbeAt < (early ? kEarlyProbeSeconds : kProbeSeconds)) return;
    SendProbe();
    if (early) m_wait = kEarlyProbeWait;
}

void RoomConnection::SendProbe() {
    m_link.lastProbeAt = m_localClock();
    ++m_link.probesSent;
    ++m_link.probesInFlight;
    m_link.socket->Send(m_link.socket->Remote(), ClockProbe{m_link.lastProbeAt});
    // Lying in the queue would lengthen the measured round trip.
    Flush();
}

bool RoomConnection::IsAwaitingReply() const {
    return State() == ConnectionState::Connecting || State() == ConnectionState::EnteringRoom ||
           m_link.probesInFlight > 0;
}

int RoomConnection::PingMs() const { return static_cast<int>(std::lround(m_clock.RoundTripSeconds() * 1000)); }

bool RoomConnection::Enter(const EnterRoom& request) {
    if (State() != ConnectionState::Connected) return false;
    // Set before the request is handled: offline, `Entered` is handled inside this call and moves
    // the state on to `InRoom`, which a later assignment would undo.
    m_link.state = ConnectionState::EnteringRoom;
    if (IsOffline())
        EnterOffline(request);
    else
        m_link.socket->Send(m_link.socket->Remote(), request);
    return true;
}

void RoomConnection::EnterOffline(const EnterRoom& request) {
    Handle(Entered{request.room, {{kOfflineActor, m_link.hello.playerName}}, kOfflineActor, kOfflineActor});
}

void RoomConnection::SetAccess(bool open, bool visible) {
    if (State() != ConnectionState::InRoom) return;
    const protocol::room::SetAccess access{open, visible};
    // Takes effect here without waiting for the relay, and offline this is all that happens, as
    // `SendToRoom` needs a socket.
    Handle(access);
    SendToRoom(access);
}

void RoomConnection::SetProperties(const PackedProperties& changes) {
    if (State() != ConnectionState::InRoom) return;
    // Only the local value changes now; `heldProperties` remains what the relay last reported, to
    // fall back on.
    Merge(m_link.room.properties, changes);
    if (IsOffline()) {
        Merge(m_link.heldProperties, changes);
        return m_listener.OnProperties(changes);
    }
    // Sending comes first, so that `probesSent` is then the number of the probe that follows this
    // change. With 7 probes sent before, the change is settled by answer 8.
    SendAndAwait(protocol::room::SetProperties{changes});
    m_link.pendingChanges.push_back({changes, m_link.probesSent});
}

bool RoomConnection::IsPending(const std::string& key) const {
    return std::ranges::any_of(m_link.pendingChanges,
                               [&](const PendingChange& pending) { return pending.changes.contains(key); });
}

// Brings the keys of answered changes into line with the relay. If we set 5 over a held 3 and the
// relay did not take it, the value returns to 3 and the listener is told. A key with a newer
// change still pending is left for that change's turn.
void RoomConnection::SettleChanges() {
    // The relay answers in order, so whatever it made of a change has arrived before the probe sent after it.
    PackedProperties answered;
    auto& pending = m_link.pendingChanges;
    while (!pending.empty() && pending.front().answeredWithProbe <= m_link.probesAnswered) {
        Merge(answered, pending.front().changes);
        pending.pop_front();
    }
    PackedProperties wentBack;
    for (const auto& [key, value] : answered) {
        if (IsPending(key)) continue;
        const auto held = m_link.heldProperties.find(key);
        const auto local = m_link.room.properties.find(key);
        // The relay holds no value for this key, so the local entry is removed instead of being
        // set back.
        if (held == m_link.heldProperties.end()) {
            if (local == m_link.room.properties.end()) continue;
            m_link.room.properties.erase(local);
            wentBack[key] = "";
        } else if (local == m_link.room.properties.end() || local->second != held->second) {
            m_link.room.properties[key] = wentBack[key] = held->second;
        }
    }
    if (!wentBack.empty()) m_listener.OnProperties(wentBack);
}

void RoomConnection::SetMaster(int actor) { SendAndAwait(protocol::room::SetMaster{actor}); }

// Acts as if the relay had reported the departure, with the master's number unchanged. When the
// relay's own `PlayerLeft` comes later, the player is no longer in the list and the listener is
// not told twice.
void RoomConnection::RemovePlayerLocally(int actor) {
    if (actor != LocalActor()) Handle(PlayerLeft{actor, MasterActor()});
}

void RoomConnection::SendToRoom(const Message& message) {
    if (State() == ConnectionState::InRoom && m_link.socket) m_link.socket->Send(m_link.socket->Remote(), message);
}

void RoomConnection::SendAndAwait(const Message& message) {
    if (State() != ConnectionState::InRoom || IsOffline()) return;
    SendToRoom(message);
    SendProbe();
}

void RoomConnection::Handle(const Welcome& welcome) {
    if (!welcome.admitted) {
        // This only marks the disconnect as owed, so the listener hears of the limit first and of
        // the disconnect at the next `Poll`.
        Disconnect();
        return welcome.hostFull ? m_listener.OnHostLimitReached() : m_listener.OnUserLimitReached();
    }
    // The best round trip of an earlier connection would keep slower samples of this one from
    // setting the offset.
    m_clock = {};
    m_clock.AddSample(m_link.lastProbeAt, welcome.relayTime, m_localClock());
    m_link.state = ConnectionState::Connected;
    m_listener.OnConnected();
}

void RoomConnection::Handle(const ClockProbe& probe) {
    // The counters change before `SettleChanges`, which compares `probesAnswered` with the numbers
    // of the pending changes.
    --m_link.probesInFlight;
    ++m_link.probesAnswered;
    m_clock.AddSample(probe.clientTime, probe.relayTime, m_localClock());
    SettleChanges();
}

void RoomConnection::Handle(const Entered& entered) {
    m_link.state = ConnectionState::InRoom;
    m_link.room = entered.room;
    m_link.heldProperties = entered.room.properties;
    m_link.pendingChanges.clear();
    m_link.localActor = entered.localActor;
    m_link.masterActor = entered.masterActor;
    for (const auto& [actor, name] : entered.players) m_link.players[actor] = {actor, name};
    m_listener.OnEntered();
}

void RoomConnection::Handle(const EnterFailed& failure) {
    m_link.state = ConnectionState::Connected;
    m_listener.OnEnterFailed(failure);
}

void RoomConnection::Handle(const Refused& refusal) { m_listener.OnRefused(refusal.reason); }

void RoomConnection::Handle(const PlayerEntered& arrival) {
    const RoomPlayer player{arrival.player.actor, arrival.player.name};
    m_link.players[player.actorNumber] = player;
    m_listener.OnPlayerEntered(player);
}

void RoomConnection::Handle(const PlayerLeft& departure) {
    // The leaver is taken out first, so it can no longer be announced as master, and the new
    // master is announced before the departure. The state is tested again because the listener may
    // have disconnected in between.
    const auto leaver = m_link.players.extract(departure.actor);
    Handle(protocol::room::SetMaster{departure.masterActor});
    if (leaver && State() == ConnectionState::InRoom) m_listener.OnPlayerLeft(leaver.mapped());
}

void RoomConnection::Handle(const protocol::room::SetAccess& access) {
    m_link.room.open = access.open;
    m_link.room.visible = access.visible;
}

void RoomConnection::Handle(const protocol::room::SetProperties& change) {
    Merge(m_link.heldProperties, change.properties);
    // A key with a change of our own pending keeps the local value. With our 5 unanswered, a
    // peer's 4 goes into `heldProperties` while 5 stays visible until the change is settled.
    for (const auto& [key, value] : change.properties)
        if (!IsPending(key)) m_link.room.properties[key] = value;
    m_listener.OnProperties(change.properties);
}

void RoomConnection::Handle(const protocol::room::SetMaster& change) {
    // Repeating the current master is not reported. The listener gets a copy of the player, since
    // it may drop the link, and the player list with it, during the call.
    if (std::exchange(m_link.masterActor, change.actor) == change.actor) return;
    // A master who has been removed locally counts as none, which leaves the game free to elect another.
    if (Players().contains(change.actor)) m_listener.OnMasterSwitched(RoomPlayer(Players().at(change.actor)));
}

void RoomConnection::Handle(const Spawn& spawn) {
    // Objects of a player who is no longer in the list are dropped, while room objects are
    // accepted whoever sent them. Calls and streams below need a listed sender in any case.
    if (spawn.roomOwned || Players().contains(spawn.sender)) m_listener.OnSpawn(spawn);
}

void RoomConnection::Handle(const Despawn& despawn) { m_listener.OnDespawn(despawn.viewId); }

void RoomConnection::Handle(const Call& call) {
    if (Players().contains(call.sender)) m_listener.OnCall(call);
}

void RoomConnection::Handle(const Stream& stream) {
    if (Players().contains(stream.sender)) m_listener.OnStream(stream);
}

} // namespace platform
