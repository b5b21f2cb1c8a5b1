#pragma once

#include <chrono>
#include <map>
#include <vector>

#include "protocol/RoomSocket.h"

namespace server {

class Clock;
struct RelayLimits;

/// One room at the relay: who is in it, what a late joiner must be told, and who may do what.
/// The master runs the room: it alone sets the room's access and its properties, but for each racer's "<view id>_vote"
/// and "<view id>_cards", which belong to whoever controls that racer. The role passes on when the master leaves or
/// hands it over, or by the game's own election once the master has fallen silent; the clients follow the relay.
/// A request that has merely come too late, such as a stream from a master just replaced, is dropped. One that no
/// honest client sends throws protocol::MalformedPacket and changes nothing.
///
/// What each member makes the room hold and send is bounded, so that no member can make the room too large for a
/// newcomer to be told of, or the others' queues too long: its own entries in the properties, its objects, and the
/// bytes a second of its calls, creations and changes. A request past a bound is refused to its sender alone, with
/// the reason; calls past it are dropped.
class Room {
public:
    using Socket = protocol::room::Socket;

    /// The clock and the limits must outlive the room.
    Room(Socket& socket, const Clock& clock, const RelayLimits& limits, protocol::room::RoomState state);

    const protocol::room::RoomState& State() const { return m_state; }
    bool IsEmpty() const { return m_members.empty(); }
    int Size() const { return static_cast<int>(m_members.size()); }
    /// On the shared clock.
    double CreatedAt() const { return m_createdAt; }
    /// Also when a newcomer could not be told of all that the room holds without passing its queue's limit.
    bool IsFull() const;
    /// Whether a random match may lead a newcomer here: the room is open, visible and has had no more than its
    /// time to start racing, which it does by closing.
    bool IsOffered() const;

    /// Returns the newcomer's actor number.
    int Add(Socket::Peer peer, const std::string& name);
    void Remove(int actor);
    /// A member has just been heard from, whatever it said.
    void Heard(int actor);

    /// Whether it has two members or more, all of them from one host other than `host`: a crowd's own room, perhaps,
    /// to which a stranger is led only when no other room is offered.
    bool IsHeldByOneHostBut(uint32_t host) const;

    /// The link that `sender` may close by naming `actor`, or null. The master's game closes only the link of a player
    /// who came when the room's racers, its own bots among them, had already taken every place, so only the newest
    /// members beyond the room's places may be named.
    Socket::Peer PeerToClose(int sender, int actor) const;

    void Handle(int sender, const protocol::room::SetAccess& access);
    void Handle(int sender, const protocol::room::SetProperties& change);
    void Handle(int sender, const protocol::room::SetMaster& claim);
    void Handle(int sender, protocol::room::Spawn spawn);
    void Handle(int sender, const protocol::room::Despawn& despawn);
    void Handle(int sender, protocol::room::Call call);
    void Handle(int sender, protocol::room::Stream stream);

private:
    /// Bytes that a member may still have the room send to the others now, and when that was last topped up.
    struct Budget {
        double bytes = 0;
        std::chrono::steady_clock::time_point toppedUpAt = std::chrono::steady_clock::now();
        /// Takes what a message costs to send to each of the others; false when too little is left.
        bool Spend(size_t cost, size_t bytesPerSecond, size_t burstBytes);
    };
    struct Member {
        Socket::Peer peer;
        std::string name;
        /// On the shared clock, which runs as fast as the game's.
        double lastHeard = 0;
        Budget calls;
        Budget streams;
    };

    bool MayTakeOver(int actor) const;
    bool MaySet(int actor, std::string_view key) const;
    /// Whose share of the properties an entry counts against: a member's own racer's entries are its own, and the
    /// room's entries, its bots' included, are of the room, in the share of whoever set them last.
    struct EntryShare {
        int actor = 0;
        bool ofRoom = false;
        auto operator<=>(const EntryShare&) const = default;
    };
    EntryShare ShareOf(std::string_view key, const std::map<std::string, int, std::less<>>& setters) const;
    /// The member's own racer that the key names, if it does.
    const protocol::room::Spawn* RacerOwning(std::string_view key) const;
    /// Takes what the message costs to send to the others out of the member's budget of calls, creations and
    /// changes; false when that is spent.
    bool Spend(int actor, const protocol::room::Message& message);
    void Refuse(int actor, std::string reason);
    /// Entries of racers that are gone belong to nobody, and would pile up.
    void DropEntriesOfGoneRacers();
    size_t FirstAnswerBytes() const;
    const protocol::room::Spawn* FindObject(int viewId) const;
    bool Controls(int actor, int viewId) const;
    void Broadcast(const protocol::room::Message& message, int exceptActor = 0);

    Socket& m_socket;
    const Clock& m_clock;
    const RelayLimits& m_limits;
    protocol::room::RoomState m_state;
    std::map<int, Member> m_members;
    /// In order of creation, which is the order of replay.
    std::vector<protocol::room::Spawn> m_objects;
    /// Who last set each of the room's own entries.
    std::map<std::string, int, std::less<>> m_roomEntrySetters;
    int m_master = 0;
    int m_lastActor = 0;
    /// On the shared clock.
    double m_createdAt = 0;
};

} // namespace server
