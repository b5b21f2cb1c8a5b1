#include "server/relay/Room.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "protocol/Wire.h"
#include "server/Clock.h"
#include "server/relay/RelayLimits.h"

namespace server {

using namespace protocol::room;

namespace {

constexpr int kMaxMembers = 16;
/// Actors count from 1.
constexpr int kNobody = 0;
/// Objects that one member has made, its own and those it made for the room as master, and what their creation data
/// may hold in all. A racer's is a few hundred bytes.
constexpr int kMaxObjectsPerMember = 32;
constexpr size_t kMaxObjectBytesPerMember = 32 * 1024;
/// The room's own objects outlive the master who made them, so the room holds room for two masters' whole shares:
/// one who leaves a full share behind still leaves the next master room for its bots.
constexpr int kMaxRoomObjects = 2 * kMaxObjectsPerMember;
constexpr size_t kMaxRoomObjectBytes = 2 * kMaxObjectBytesPerMember;
constexpr size_t kMaxPropertyBytes = 32 * 1024;
/// A racer's vote or cards take some tens of bytes. The room's own entries (the seed, its bots' votes and cards) are
/// charged to the master who set them, and outlive it like the room's objects, so again the room holds two shares.
/// All shares together stay within what the room holds.
constexpr size_t kMaxEntryBytesPerMember = 1024;
constexpr size_t kMaxRoomEntryBytesPerMember = 8 * 1024;
constexpr size_t kMaxRoomEntryBytes = 2 * kMaxRoomEntryBytesPerMember;
static_assert(kMaxMembers * kMaxEntryBytesPerMember + kMaxRoomEntryBytes <= kMaxPropertyBytes);
/// What a property costs on the wire besides its key and value.
constexpr size_t kPropertyOverheadBytes = 8;
/// What a message costs on the wire besides the texts that it carries.
constexpr size_t kMessageOverheadBytes = 64;
/// A newcomer must be told all that the room holds, and still have room in its queue for what follows.
constexpr size_t kFirstAnswerShareOfQueue = 2;
/// Numbers are never reused, and the last one must still have view ids of its own.
constexpr int kLastActor = std::numeric_limits<int32_t>::max() / kViewIdsPerActor - 1;
/// Room properties that each racer keeps for itself, named "<view id><suffix>".
constexpr std::string_view kRacerPropertySuffixes[] = {"_vote", "_cards"};

void Require(bool honest) {
    if (!honest) throw protocol::MalformedPacket();
}

int OwnerOf(const Spawn& object) { return object.roomOwned ? 0 : object.sender; }

/// What an entry costs the room; the game's own limit is on the key and value alone.
size_t EntryBytes(const std::string& key, const std::string& value) {
    return key.size() + value.size() + kPropertyOverheadBytes;
}

/// What the message costs each member that it is sent to.
size_t BytesOf(const Message& message) {
    return std::visit(
        [](const auto& body) {
            size_t bytes = kMessageOverheadBytes;
            if constexpr (requires { body.payload; }) bytes += body.payload.size();
            if constexpr (requires { body.properties; })
                for (const auto& [key, value] : body.properties) bytes += EntryBytes(key, value);
            return bytes;
        },
        message);
}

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
    : m_socket(socket), m_clock(clock), m_limits(limits), m_state(std::move(state)), m_createdAt(clock.Seconds()) {
    Require(m_state.maxPlayers >= 0 && m_state.maxPlayers <= kMaxMembers);
    size_t bytes = 0;
    for (const auto& [key, value] : m_state.properties) {
        Require(key.size() + value.size() <= kMaxPropertyEntryBytes && !RacerOf(key));
        bytes += EntryBytes(key, value);
    }
    Require(bytes <= kMaxRoomEntryBytesPerMember);
    // They are the first member's, who is the room's maker.
    for (const auto& entry : m_state.properties) m_roomEntrySetters[entry.first] = 1;
}

bool Room::IsFull() const {
    return std::ssize(m_members) >= (m_state.maxPlayers > 0 ? m_state.maxPlayers : kMaxMembers) ||
           m_lastActor == kLastActor || FirstAnswerBytes() > m_limits.socket.queueBytes / kFirstAnswerShareOfQueue;
}

bool Room::IsOffered() const {
    return m_state.open && m_state.visible && !IsFull() && m_clock.Seconds() - m_createdAt < m_limits.lobbySeconds;
}

size_t Room::FirstAnswerBytes() const {
    size_t bytes = kMessageOverheadBytes + m_state.name.size();
    for (const auto& [key, value] : m_state.properties) bytes += EntryBytes(key, value);
    for (const auto& [actor, member] : m_members) bytes += kMessageOverheadBytes + member.name.size();
    for (const Spawn& object : m_objects) bytes += kMessageOverheadBytes + object.payload.size();
    return bytes;
}

int Room::Add(Socket::Peer peer, const std::string& name) {
    const int actor = ++m_lastActor;
    Broadcast(PlayerEntered{{actor, name}});
    if (IsEmpty()) m_master = actor;
    m_members[actor] = {peer,
                        name,
                        m_clock.Seconds(),
                        {static_cast<double>(m_limits.callBurstBytes)},
                        {static_cast<double>(m_limits.streamBurstBytes)}};

    Entered entered{.room = m_state, .localActor = actor, .masterActor = m_master};
    for (const auto& [number, member] : m_members) entered.players.push_back({number, member.name});
    m_socket.Send(peer, entered);
    for (const Spawn& object : m_objects) m_socket.Send(peer, object);
    return actor;
}

void Room::Remove(int actor) {
    m_members.erase(actor);
    std::erase_if(m_objects, [&](const Spawn& object) { return OwnerOf(object) == actor; });
    DropEntriesOfGoneRacers();
    if (m_master == actor && !IsEmpty()) m_master = m_members.begin()->first;
    Broadcast(PlayerLeft{actor, m_master});
}

void Room::Heard(int actor) {
    if (const auto member = m_members.find(actor); member != m_members.end())
        member->second.lastHeard = m_clock.Seconds();
}

bool Room::IsHeldByOneHostBut(uint32_t host) const {
    if (m_members.size() < 2) return false;
    const uint32_t first = Socket::HostOf(m_members.begin()->second.peer);
    return first != host && std::ranges::all_of(m_members, [&](const auto& member) {
               return Socket::HostOf(member.second.peer) == first;
           });
}

Room::Socket::Peer Room::PeerToClose(int sender, int actor) const {
    if (sender != m_master || actor == sender || !m_members.contains(actor)) return nullptr;
    // The room's own objects are the game's bots.
    const auto racers = std::ssize(m_members) + std::ranges::count(m_objects, true, &Spawn::roomOwned);
    const auto beyond = racers - (m_state.maxPlayers > 0 ? m_state.maxPlayers : kMaxMembers);
    const auto newer = std::distance(m_members.upper_bound(actor), m_members.end());
    return newer < beyond ? m_members.at(actor).peer : nullptr;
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
    // An entry that is not the sender's to change is answered, to the sender alone, with the room's own value, so
    // that its copy of the table stays true; the others' copies never held it.
    PackedProperties accepted, kept;
    for (const auto& [key, value] : change.properties) {
        if (MaySet(sender, key)) {
            if (key.size() + value.size() > kMaxPropertyEntryBytes)
                return Refuse(sender, fmt::format("The room entry {} is too large ({} bytes)", key, value.size()));
            accepted[key] = value;
        } else if (const auto held = m_state.properties.find(key); held != m_state.properties.end()) {
            kept.insert(*held);
        }
    }
    PackedProperties merged = accepted;
    merged.insert(m_state.properties.begin(), m_state.properties.end());
    auto setters = m_roomEntrySetters;
    for (const auto& [key, value] : accepted)
        if (!RacerOwning(key)) setters[key] = sender;
    std::map<EntryShare, size_t> shares;
    size_t roomBytes = 0;
    for (const auto& [key, value] : merged) {
        const EntryShare share = ShareOf(key, setters);
        shares[share] += EntryBytes(key, value);
        if (share.ofRoom) roomBytes += EntryBytes(key, value);
    }
    for (const auto& [key, value] : accepted) {
        const EntryShare share = ShareOf(key, setters);
        const size_t most = share.ofRoom ? kMaxRoomEntryBytesPerMember : kMaxEntryBytesPerMember;
        if (shares[share] > most)
            return Refuse(sender, fmt::format("The {} {} would pass their {} bytes",
                                              share.ofRoom ? "room's entries set by player" : "entries of player",
                                              share.actor, most));
    }
    if (roomBytes > kMaxRoomEntryBytes)
        return Refuse(sender, fmt::format("The room's entries would pass their {} bytes", kMaxRoomEntryBytes));
    if (!accepted.empty() && !Spend(sender, SetProperties{accepted}))
        return Refuse(sender, "Too many room changes for now");

    m_state.properties = std::move(merged);
    m_roomEntrySetters = std::move(setters);
    if (!kept.empty()) m_socket.Send(m_members.at(sender).peer, SetProperties{std::move(kept)});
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

    if (spawn.roomOwned && sender != m_master) {
        // It took itself for the master and has already made its own copy.
        m_socket.Send(m_members.at(sender).peer, Despawn{spawn.viewId});
        return;
    }
    // The room's objects are counted twice: against the member who made them, and against all that the room holds,
    // which those of masters gone may fill. Neither is the sender's fault alone, so neither hangs it up.
    int made = 1, roomObjects = spawn.roomOwned;
    size_t madeBytes = spawn.payload.size(), roomBytes = spawn.roomOwned ? spawn.payload.size() : 0;
    for (const Spawn& object : m_objects) {
        if (object.sender == sender) ++made, madeBytes += object.payload.size();
        if (spawn.roomOwned && object.roomOwned) ++roomObjects, roomBytes += object.payload.size();
    }
    const char* refusal = made > kMaxObjectsPerMember            ? "Too many objects made by one player"
                          : madeBytes > kMaxObjectBytesPerMember ? "The objects of one player would be too large"
                          : roomObjects > kMaxRoomObjects        ? "The room holds too many objects of its own"
                          : roomBytes > kMaxRoomObjectBytes      ? "The room's own objects would be too large"
                          : !Spend(sender, spawn)                ? "Too many objects made for now"
                                                                 : nullptr;
    if (refusal) {
        Refuse(sender, refusal);
        m_socket.Send(m_members.at(sender).peer, Despawn{spawn.viewId});
        return;
    }
    Broadcast(spawn, sender);
    m_objects.push_back(std::move(spawn));
}

void Room::Handle(int sender, const Despawn& despawn) {
    if (!Controls(sender, despawn.viewId)) return;
    std::erase_if(m_objects, [&](const Spawn& object) { return object.viewId == despawn.viewId; });
    DropEntriesOfGoneRacers();
    Broadcast(despawn, sender);
}

void Room::Handle(int sender, Call call) {
    Require(std::isfinite(call.sentAt));
    // A member that sends more than an honest game does loses its own calls, and nobody else is held up by them.
    if (!Spend(sender, call)) return;
    call.sender = sender;
    const int except = call.toSenderToo ? kNobody : sender;
    Broadcast(std::move(call), except);
}

void Room::Handle(int sender, Stream stream) {
    Require(std::isfinite(stream.sentAt));
    if (!Controls(sender, stream.viewId)) return;
    // The next stream replaces this one anyway, so a member who sends far more than a game does loses its own.
    const size_t cost = kMessageOverheadBytes + stream.payload.size();
    if (!m_members.at(sender).streams.Spend(cost, m_limits.streamBytesPerSecond, m_limits.streamBurstBytes)) return;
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

const Spawn* Room::RacerOwning(std::string_view key) const {
    const auto racer = RacerOf(key);
    const Spawn* object = racer ? FindObject(*racer) : nullptr;
    return object && !object->roomOwned ? object : nullptr;
}

Room::EntryShare Room::ShareOf(std::string_view key, const std::map<std::string, int, std::less<>>& setters) const {
    if (const Spawn* racer = RacerOwning(key)) return {racer->sender, false};
    const auto setter = setters.find(key);
    return {setter == setters.end() ? kNobody : setter->second, true};
}

bool Room::Spend(int actor, const Message& message) {
    return m_members.at(actor).calls.Spend(BytesOf(message), m_limits.callBytesPerSecond, m_limits.callBurstBytes);
}

bool Room::Budget::Spend(size_t cost, size_t bytesPerSecond, size_t burstBytes) {
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - toppedUpAt).count();
    toppedUpAt = now;
    bytes = std::min(bytes + seconds * static_cast<double>(bytesPerSecond), static_cast<double>(burstBytes));
    if (static_cast<double>(cost) > bytes) return false;
    bytes -= static_cast<double>(cost);
    return true;
}

void Room::Refuse(int actor, std::string reason) {
    m_socket.Send(m_members.at(actor).peer, Refused{std::move(reason)});
}

void Room::DropEntriesOfGoneRacers() {
    std::erase_if(m_state.properties, [&](const auto& entry) {
        const auto racer = RacerOf(entry.first);
        return racer && !FindObject(*racer);
    });
    std::erase_if(m_roomEntrySetters, [&](const auto& entry) { return !m_state.properties.contains(entry.first); });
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
