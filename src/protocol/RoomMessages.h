#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// What the room client and the relay say to each other. The relay keeps and forwards the game's own values as packed
/// bytes and never looks inside them.
namespace protocol::room {

/// Raise it with every change to this file.
constexpr int32_t kProtocolVersion = 3;
constexpr size_t kMaxPacketBytes = 16 * 1024;
/// The most that one entry of a room's properties may hold, its key and packed value together.
constexpr size_t kMaxPropertyEntryBytes = 512;
/// Actor n names the objects that it creates from n * 1000 + 1 on, so nobody has to ask for an id.
/// Lower ids are for fixed views, which every client has without being told.
constexpr int32_t kViewIdsPerActor = 1000;

enum class EnterMode : uint8_t { Create, JoinOrCreate, Join, JoinRandom };

/// Why a room could not be entered.
enum EnterError : int32_t {
    kNotAllowed = -3,
    kNoSuchRoom = 32758,
    kNoRoomFound = 32760,
    kRoomClosed = 32764,
    kRoomFull = 32765,
    kRoomNameTaken = 32766,
};

using PackedProperties = std::map<std::string, std::string>;

struct Player {
    int32_t actor = 0;
    std::string name;
    void Fields(auto& f) { f(actor, name); }
};

struct RoomState {
    std::string name;
    /// A closed room refuses everyone; a hidden one is only left out of random matches.
    bool open = true;
    bool visible = true;
    /// 0 stands for as many as the relay allows.
    int32_t maxPlayers = 0;
    PackedProperties properties;
    void Fields(auto& f) { f(name, open, visible, maxPlayers, properties); }
};

// From a client to the relay.

struct Hello {
    int32_t protocolVersion = kProtocolVersion;
    /// Only players of the same version meet.
    std::string gameVersion;
    std::string playerName;
    void Fields(auto& f) { f(protocolVersion, gameVersion, playerName); }
};

struct EnterRoom {
    EnterMode mode = EnterMode::Create;
    /// The room to create. Joining reads only its name, and a random match only its player limit.
    RoomState room;
    void Fields(auto& f) { f(mode, room); }
};

/// From the master only.
struct CloseConnection {
    int32_t actor = 0;
    void Fields(auto& f) { f(actor); }
};

// From the relay to a client.

struct Welcome {
    /// False when the relay has no place left; it then hangs up.
    bool admitted = true;
    /// Turned away only because the player's host, whatever its ports, has all the places that one host may have.
    /// Those come free as soon as one of its games goes, far sooner than a place at a full relay.
    bool hostFull = false;
    double relayTime = 0;
    void Fields(auto& f) { f(admitted, hostFull, relayTime); }
};

/// Followed by a Spawn for each object that the room already holds.
struct Entered {
    RoomState room;
    std::vector<Player> players;
    int32_t localActor = 0;
    int32_t masterActor = 0;
    void Fields(auto& f) { f(room, players, localActor, masterActor); }
};

struct EnterFailed {
    EnterMode mode = EnterMode::Create;
    int32_t code = 0;
    std::string message;
    void Fields(auto& f) { f(mode, code, message); }
};

struct PlayerEntered {
    Player player;
    void Fields(auto& f) { f(player); }
};

/// A request that the relay did not carry out, told to its sender alone. Nothing of it has changed the room.
struct Refused {
    std::string reason;

    void Fields(auto& f) { f(reason); }
};

struct PlayerLeft {
    int32_t actor = 0;
    /// Who is master from now on.
    int32_t masterActor = 0;
    void Fields(auto& f) { f(actor, masterActor); }
};

// Both ways. The relay overwrites every `sender` with the true one.

/// Comes back with the relay's time filled in. It travels in order, so its return also tells that everything sent
/// before it has been answered.
struct ClockProbe {
    double clientTime = 0;
    double relayTime = 0;
    void Fields(auto& f) { f(clientTime, relayTime); }
};

struct SetAccess {
    bool open = true;
    bool visible = true;
    void Fields(auto& f) { f(open, visible); }
};

struct SetProperties {
    PackedProperties properties;
    void Fields(auto& f) { f(properties); }
};

struct SetMaster {
    int32_t actor = 0;
    void Fields(auto& f) { f(actor); }
};

struct Spawn {
    int32_t sender = 0;
    int32_t viewId = 0;
    /// The room's objects outlive their creator and obey whoever is master.
    bool roomOwned = false;
    std::string payload;
    void Fields(auto& f) { f(sender, viewId, roomOwned, payload); }
};

struct Despawn {
    int32_t viewId = 0;
    void Fields(auto& f) { f(viewId); }
};

struct ViewMessage {
    int32_t sender = 0;
    int32_t viewId = 0;
    /// On the shared clock.
    double sentAt = 0;
    std::string payload;
    void Fields(auto& f) { f(sender, viewId, sentAt, payload); }
};

struct Call : ViewMessage {
    /// The relay passes the call back to its sender too, so that every client, the sender included, meets it at the
    /// same place among the room's other calls.
    bool toSenderToo = false;
    void Fields(auto& f) { f(sender, viewId, sentAt, payload, toSenderToo); }
};

/// The one message that may be lost: the next one replaces it anyway.
struct Stream : ViewMessage {};

using Message =
    std::variant<Hello, EnterRoom, CloseConnection, Welcome, Entered, EnterFailed, PlayerEntered, PlayerLeft,
                 ClockProbe, SetAccess, SetProperties, SetMaster, Spawn, Despawn, Call, Stream, Refused>;

std::string Encode(const Message& message);

/// Throws MalformedPacket unless the bytes are exactly one message.
Message Decode(std::string_view packet);

} // namespace protocol::room
