#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/room/RelayClock.h"
#include "platform/room/RoomTypes.h"
#include "protocol/RoomSocket.h"

namespace platform {

/// One client of the relay, or its stand-in when offline: the connection, the room as this client sees it, and the
/// shared clock. It deals in packed bytes and knows nothing of the scene, so a process may hold any number of them.
class RoomConnection {
public:
    /// Called from Poll, or from the request itself when offline. A callback may make any request, even disconnect.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnConnected() {}
        virtual void OnUserLimitReached() {}
        /// Turned away only for the places that one host may have, which come free far sooner than the relay's.
        virtual void OnHostLimitReached() {}
        virtual void OnDisconnected() {}
        virtual void OnEntered() {}
        virtual void OnEnterFailed(const protocol::room::EnterFailed&) {}
        /// The relay did not carry out a request of this client's, and says why.
        virtual void OnRefused(const std::string& /*reason*/) {}
        virtual void OnPlayerEntered(const RoomPlayer&) {}
        virtual void OnPlayerLeft(const RoomPlayer&) {}
        virtual void OnMasterSwitched(const RoomPlayer&) {}
        /// Changes of the room's table. An empty value stands for an entry that the room does not hold: one that this
        /// client had set in its own copy, and the relay refused.
        virtual void OnProperties(const protocol::room::PackedProperties&) {}
        virtual void OnSpawn(const protocol::room::Spawn&) {}
        virtual void OnDespawn(int /*viewId*/) {}
        virtual void OnCall(const protocol::room::Call&) {}
        virtual void OnStream(const protocol::room::Stream&) {}
    };

    /// `localClock` gives seconds that never go back.
    RoomConnection(Listener& listener, std::function<double()> localClock);

    /// These two end what came before without a callback.
    void Connect(const std::string& host, int port, protocol::room::Hello hello);
    void GoOffline(std::string playerName);
    /// OnDisconnected comes at once offline, and otherwise from the next Poll unless a connection has begun by then.
    void Disconnect();
    /// Disconnects without a callback.
    void Abandon();

    /// Delivers what has arrived and keeps the link alive. Call it every frame.
    void Poll();
    /// Sends what has been queued now, rather than at the next Poll.
    void Flush();

    ConnectionState State() const { return m_link.state; }
    bool IsOffline() const { return m_link.offline; }
    /// Whether the relay still owes an answer.
    bool IsAwaitingReply() const;
    /// The shared clock runs on after its connection has ended, until the next one sets it or the client goes offline.
    bool HasSharedClock() const { return m_clock.IsSet(); }
    double SharedTime() const { return m_clock.At(m_localClock()); }
    int PingMs() const;

    const protocol::room::RoomState& Room() const { return m_link.room; }
    const std::map<int, RoomPlayer>& Players() const { return m_link.players; }
    int LocalActor() const { return m_link.localActor; }
    int MasterActor() const { return m_link.masterActor; }

    /// False unless the state is `Connected`.
    bool Enter(const protocol::room::EnterRoom& request);

    /// Outside a room these do nothing.
    void SetAccess(bool open, bool visible);
    /// Takes effect in this client's copy at once. Should the relay refuse it, the copy goes back to what the room
    /// holds once the relay has answered, with an OnProperties of the entries that went back.
    void SetProperties(const protocol::room::PackedProperties& changes);
    void SetMaster(int actor);
    void RemovePlayerLocally(int actor);
    /// For Spawn, Despawn, Call, Stream and CloseConnection, none of which comes back to its sender.
    void SendToRoom(const protocol::room::Message& message);

private:
    using Socket = protocol::room::Socket;

    /// A change of the room's table that this client has made in its copy, until the relay has answered it.
    struct PendingChange {
        protocol::room::PackedProperties changes;
        /// The probe whose return tells that the relay has answered.
        int answeredWithProbe = 0;
    };

    /// All that ends with a connection.
    struct Link {
        ConnectionState state = ConnectionState::Disconnected;
        bool offline = false;
        std::unique_ptr<Socket> socket;
        protocol::room::Hello hello;
        double lastProbeAt = 0;
        int probesSent = 0;
        int probesInFlight = 0;
        int probesAnswered = 0;

        /// As this client sees it: what the room holds, with this client's own changes that await an answer.
        protocol::room::RoomState room{.open = false, .visible = false};
        /// What the relay has said that the room holds.
        protocol::room::PackedProperties heldProperties;
        std::deque<PendingChange> pendingChanges;
        std::map<int, RoomPlayer> players;
        int localActor = 0;
        int masterActor = 0;
    };

    struct ClosingSocket {
        std::unique_ptr<Socket> socket;
        std::chrono::steady_clock::time_point giveUpAt;
    };

    void Dispatch(const Socket::Event& event);
    void LoseConnection();
    void ServeClosingSockets();
    void ProbeWhenDue();
    void SendProbe();
    /// For requests that the relay answers to the whole room or not at all.
    void SendAndAwait(const protocol::room::Message& message);
    void EnterOffline(const protocol::room::EnterRoom& request);
    bool IsPending(const std::string& key) const;
    /// Puts back what the room holds for the entries of changes that the relay has answered by now.
    void SettleChanges();

    void Handle(const protocol::room::Welcome& welcome);
    void Handle(const protocol::room::ClockProbe& probe);
    void Handle(const protocol::room::Entered& entered);
    void Handle(const protocol::room::EnterFailed& failure);
    void Handle(const protocol::room::Refused& refusal);
    void Handle(const protocol::room::PlayerEntered& arrival);
    void Handle(const protocol::room::PlayerLeft& departure);
    void Handle(const protocol::room::SetAccess& access);
    void Handle(const protocol::room::SetProperties& change);
    void Handle(const protocol::room::SetMaster& change);
    void Handle(const protocol::room::Spawn& spawn);
    void Handle(const protocol::room::Despawn& despawn);
    void Handle(const protocol::room::Call& call);
    void Handle(const protocol::room::Stream& stream);

    Listener& m_listener;
    std::function<double()> m_localClock;
    Link m_link;
    RelayClock m_clock;
    bool m_owesDisconnected = false;
    /// How long the next look at the socket may wait.
    std::chrono::milliseconds m_wait{};
    std::vector<ClosingSocket> m_closing;
};

} // namespace platform
