#include "server/relay/Room.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "protocol/Wire.h"
#include "server/Clock.h"
#include "server/relay/RelayLimits.h"

namespace server {

using namespace protocol::room;

namespace {

constexpr int kMaxMembers = 16;
/// Actors count from 1.
constexpr int kNobody = 0;
constexpr int kMaxObjectsPerOwner = 32;
constexpr size_t kMaxPropertyBytes = 32 * 1024;
/// What a property costs on the wire besides its key and value.
constexpr size_t kPropertyOverheadBytes = 8;
/// Numbers are never reused, and the last one must still have view ids of its own.
constexpr int kLastActor = std::numeric_limits<int32_t>::max() / kViewIdsPerActor - 1;
/// Room properties that each racer keeps for itself, named "<view id><suffix>".
constexpr std::string_view kRacerPropertySuffixes[] = {"_vote", "_cards"};

void Require(bool honest) {
    if (!honest) throw protocol::MalformedPacket();
}

int OwnerOf(const Spawn& object) { return object.roomOwned ? 0 : object.sender; }

/// The racer whose property the key names, if it is one.
std::optional<int> RacerOf(std::string_view key) {
    for (const std::string_view suffix : kRacerPropertySuffixes) {
        if (!key.ends_with(suffix)) continue;
        const std::string_view number = key.substr(0, key.size() - suffix.size());
        int viewId = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), viewId);
        if (error == std::errc() && end == number.data() + number.size() && !number.empty()) return viewId;
    }
    return std::nullopt;
}

} // namespace

Room::Room(Socket& socket, const Clock& clock, const RelayLimits& limits, RoomState state)
    : m_socket(socket), m_clock(clock), m_limits(limits), m_state(std::move(state)) {
    Require(m_state.maxPlayers >= 0 && m_state.maxPlayers <= kMaxMembers);
}

bool Room::IsFull() const {
    return std::ssize(m_members) >= (m_state.maxPlayers > 0 ? m_state.maxPlayers : kMaxMembers) ||
           m_lastActor == kLastActor;
}

int Room::Add(Socket::Peer peer, const std::string& name) {
    const int actor = ++m_lastActor;
    Broadcast(PlayerEntered{{actor, name}});
    if (IsEmpty()) m_master = actor;
    m_members[actor] = {peer, name, m_clock.Seconds()};

    Entered entered{.room = m_state, .localActor = actor, .masterActor = m_master};
    for (const auto& [number, member] : m_members) entered.players.push_back({number, member.name});
    m_socket.Send(peer, entered);
    for (const Spawn& object : m_objects) m_socket.Send(peer, object);
    return actor;
}

void Room::Remove(int actor) {
    m_members.erase(actor);
    std::erase_if(m_objects, [&](const Spawn& object) { return OwnerOf(object) == actor; });
    if (m_master == actor && !IsEmpty()) m_master = m_members.begin()->first;
    Broadcast(PlayerLeft{actor, m_master});
}

void Room::Heard(int actor) {
    if (const auto member = m_members.find(actor); member != m_members.end())
        member->second.lastHeard = m_clock.Seconds();
}

Room::Socket::Peer Room::PeerToClose(int sender, int actor) const {
    return sender == m_master && m_members.contains(actor) ? m_members.at(actor).peer : nullptr;
}

void Room::Handle(int sender, const SetAccess& access) {
    if (sender != m_master) {
        // It may have been master a moment ago, and has already changed its own copy.
        m_socket.Send(m_members.at(sender).peer, SetAccess{m_state.open, m_state.visible});
        return;
    }
    m_state.open = access.open;
    m_state.visible = access.visible;
    Broadcast(access, sender);
}

void Room::Handle(int sender, const SetProperties& change) {
    // Clients send the whole table as they see it, so an entry that is not the sender's to change is answered with
    // the room's own value: that keeps every client's copy true and lets each change be read as the whole table.
    PackedProperties accepted;
    for (const auto& [key, value] : change.properties) {
        if (MaySet(sender, key)) {
            accepted[key] = value;
        } else if (const auto kept = m_state.properties.find(key); kept != m_state.properties.end()) {
            accepted.insert(*kept);
        }
    }
    PackedProperties merged = accepted;
    merged.insert(m_state.properties.begin(), m_state.properties.end());
    size_t bytes = 0;
    for (const auto& [key, value] : merged) bytes += key.size() + value.size() + kPropertyOverheadBytes;
    Require(bytes <= kMaxPropertyBytes);

    m_state.properties = std::move(merged);
    if (!accepted.empty()) Broadcast(SetProperties{std::move(accepted)});
}

void Room::Handle(int sender, const SetMaster& claim) {
    if (claim.actor == m_master || !m_members.contains(claim.actor)) return;
    if (sender != m_master && (claim.actor != sender || !MayTakeOver(sender))) return;
    m_master = claim.actor;
    Broadcast(claim);
}

void Room::Handle(int sender, Spawn spawn) {
    spawn.sender = sender;
    Require(spawn.viewId / kViewIdsPerActor == sender && !FindObject(spawn.viewId));
    Require(std::ranges::count(m_objects, OwnerOf(spawn), OwnerOf) < kMaxObjectsPerOwner);

    if (spawn.roomOwned && sender != m_master) {
        // It took itself for the master and has already made its own copy.
        m_socket.Send(m_members.at(sender).peer, Despawn{spawn.viewId});
        return;
    }
    Broadcast(spawn, sender);
    m_objects.push_back(std::move(spawn));
}

void Room::Handle(int sender, const Despawn& despawn) {
    if (!Controls(sender, despawn.viewId)) return;
    std::erase_if(m_objects, [&](const Spawn& object) { return object.viewId == despawn.viewId; });
    Broadcast(despawn, sender);
}

void Room::Handle(int sender, Call call) {
    Require(std::isfinite(call.sentAt));
    call.sender = sender;
    const int except = call.toSenderToo ? kNobody : sender;
    Broadcast(std::move(call), except);
}

void Room::Handle(int sender, Stream stream) {
    Require(std::isfinite(stream.sentAt));
    if (!Controls(sender, stream.viewId)) return;
    stream.sender = sender;
    Broadcast(std::move(stream), sender);
}

/// The game's own election: once the master has fallen silent, the lowest-numbered of the others takes its place.
/// One whom the master would already have dropped for its silence is no longer in the clients' lists, so it is
/// passed over here too.
bool Room::MayTakeOver(int actor) const {
    const double now = m_clock.Seconds();
    if (now - m_members.at(m_master).lastHeard <= m_limits.masterSilenceSeconds) return false;
    for (const auto& [number, member] : m_members) {
        if (number == actor) return true;
        if (number != m_master && now - member.lastHeard <= m_limits.racerSilenceSeconds) return false;
    }
    return false;
}

bool Room::MaySet(int actor, std::string_view key) const {
    if (const auto racer = RacerOf(key)) return Controls(actor, *racer);
    return actor == m_master;
}

const Spawn* Room::FindObject(int viewId) const {
    const auto found = std::ranges::find(m_objects, viewId, &Spawn::viewId);
    return found == m_objects.end() ? nullptr : &*found;
}

bool Room::Controls(int actor, int viewId) const {
    const Spawn* object = FindObject(viewId);
    return object && actor == (object->roomOwned ? m_master : object->sender);
}

void Room::Broadcast(const Message& message, int exceptActor) {
    for (const auto& [actor, member] : m_members)
        if (actor != exceptActor) m_socket.Send(member.peer, message);
}

} // namespace server
