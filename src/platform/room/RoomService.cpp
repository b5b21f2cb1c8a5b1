/*
 * Passes the game's static calls on to the one RoomSession and keeps no state of its own. Settings
 * are written into the session, where the next connect or stream reads them; requests go to its
 * RoomConnection, and objects to the session itself. Tables are packed to bytes, entry by entry,
 * on their way out. Calls that end or replace a connection destroy the networked objects first,
 * because the connection may then end without the callback that would otherwise clear them.
 */
#include "platform/room/RoomService.h"

#include <fmt/format.h>

#include "engine/app/Log.h"
#include "engine/app/Preferences.h"
#include "platform/room/PackedValue.h"
#include "platform/room/RoomSession.h"

namespace platform {

using namespace engine;
using protocol::room::EnterMode;

namespace {

constexpr std::string_view kBestRegionKey = "RoomService_BestRegion";
/// With one relay there is nothing to measure.
constexpr Region kNearestRegion = Region::eu;

// Looked up at each use, so the session is built on first need and does not depend on the order in
// which static objects are initialized.
RoomSession& Session() { return RoomSession::Get(); }
RoomConnection& Connection() { return Session().connection; }

/// An entry that the room would not take is left out, and the rest go on.
protocol::room::PackedProperties Pack(const Table& properties) {
    protocol::room::PackedProperties packed;
    for (const auto& [key, value] : properties.Pairs()) {
        try {
            std::string bytes = PackValue(value);
            // Key and value share the limit: a key of 10 bytes with a packed value of 50 counts as
            // 60. The throw lands in the catch below, so an oversized entry is treated like one
            // that cannot be packed.
            if (key.Text().size() + bytes.size() > protocol::room::kMaxPropertyEntryBytes)
                throw ValueError(fmt::format("{} bytes is too large for an entry of the room", bytes.size()));
            packed[key.Text()] = std::move(bytes);
        } catch (const ValueError& error) {
            Log::Warning(fmt::format("Left out the room property {}: {}", key.Text(), error.what()));
        }
    }
    return packed;
}

// All four ways into a room end here. The properties are packed before the connection looks at its
// state, so warnings about entries left out may come even when the request is then turned down.
void Enter(EnterMode mode, std::string name, const RoomOptions& options) {
    if (!Connection().Enter({mode, {std::move(name), options.open, options.visible, options.maxPlayers,
                                    Pack(options.properties)}}))
        Log::Error("Cannot enter a room: not at the master server");
}

} // namespace

// With the scheme https, the rest "relay:8443/api" is cut to "relay:8443", giving host "relay" and
// port 8443. Without ":8443" the port would be 443.
void RoomService::SetServerUrl(std::string_view url) {
    // Must be read before the next line strips the scheme.
    const int defaultPort = url.starts_with("https") ? 443 : 80;
    if (const size_t scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
    url = url.substr(0, url.find('/'));

    // Searched only now, since the scheme has a colon of its own that would be found first.
    const size_t colon = url.find(':');
    Session().settings.host = url.substr(0, colon);
    Session().settings.port =
        colon == std::string_view::npos ? defaultPort : std::atoi(std::string(url.substr(colon + 1)).c_str());
}

void RoomService::SetPlayerName(std::string name) { Session().settings.playerName = std::move(name); }

void RoomService::Connect(std::string gameVersion, Region region) {
    // The region decides only whether a best one gets stored. Host and port come from the settings
    // whatever it is.
    if (region == Region::none && BestRegion() == Region::none) SetBestRegion(kNearestRegion);
    const auto& settings = Session().settings;
    // Connect ends the old connection without OnDisconnected, which is where the session would
    // otherwise remove the old room's objects.
    Session().DestroyAllLocally();
    Connection().Connect(settings.host, settings.port,
                         {.gameVersion = std::move(gameVersion), .playerName = settings.playerName});
}

void RoomService::Disconnect() {
    // Done here because online the callback comes later, or not at all if a new connection begins
    // first. When it does come, the session clears again, which does no harm to an empty list.
    Session().DestroyAllLocally();
    Connection().Disconnect();
}

void RoomService::SetOfflineMode(bool offline) {
    // Without this, passing false while online would abandon a live connection. Passing true while
    // already offline is let through and starts afresh.
    if (!offline && !IsOfflineMode()) return;
    Session().DestroyAllLocally();
    if (offline)
        Connection().GoOffline(Session().settings.playerName);
    else
        Connection().Abandon();
}

bool RoomService::IsOfflineMode() { return Connection().IsOffline(); }

Region RoomService::BestRegion() { return ParseRegion(Preferences::GetString(kBestRegionKey)); }
void RoomService::SetBestRegion(Region region) { Preferences::SetString(kBestRegionKey, RegionCode(region)); }

ConnectionState RoomService::State() { return Connection().State(); }
// Compares the enum's values, so a state added to ConnectionState counts as connected if it is
// placed after Connected.
bool RoomService::IsConnected() { return State() >= ConnectionState::Connected; }
bool RoomService::IsConnecting() {
    return State() == ConnectionState::Connecting || State() == ConnectionState::EnteringRoom;
}
bool RoomService::InRoom() { return State() == ConnectionState::InRoom; }
int RoomService::Ping() { return Connection().PingMs(); }
double RoomService::NetworkTime() { return Session().NetworkTime(); }

int RoomService::SendRate() { return Session().settings.sendRate; }
void RoomService::SetSendRate(int perSecond) { Session().settings.sendRate = std::max(perSecond, 1); }
int RoomService::StreamRate() { return Session().settings.streamRate; }
// The rate is a divisor in RoomSession::SendStreamsWhenDue. At 0 the next stream would be due at
// infinity, and raising the rate later would not bring it back.
void RoomService::SetStreamRate(int perSecond) { Session().settings.streamRate = std::max(perSecond, 1); }

void RoomService::CreateRoom(std::string name, const RoomOptions& options) {
    Enter(EnterMode::Create, std::move(name), options);
}
void RoomService::JoinOrCreateRoom(std::string name, const RoomOptions& options) {
    Enter(EnterMode::JoinOrCreate, std::move(name), options);
}
void RoomService::JoinRoom(std::string name) { Enter(EnterMode::Join, std::move(name), {}); }
void RoomService::JoinRandomRoom(int maxPlayers) { Enter(EnterMode::JoinRandom, "", {.maxPlayers = maxPlayers}); }

std::string RoomService::RoomName() { return Connection().Room().name; }

// Gives, for example: Room 'Arena', visible, open, 2/4 players.
std::string RoomService::DescribeRoom() {
    if (!InRoom()) return "";
    return fmt::format("Room '{}', {}, {}, {}/{} players", RoomName(), IsRoomVisible() ? "visible" : "hidden",
                       IsRoomOpen() ? "open" : "closed", Connection().Players().size(), RoomMaxPlayers());
}

bool RoomService::IsRoomOpen() { return Connection().Room().open; }
// Access travels as a pair, so the flag that is not being changed is sent as this client sees it
// at the moment.
void RoomService::SetRoomOpen(bool open) { Connection().SetAccess(open, IsRoomVisible()); }
bool RoomService::IsRoomVisible() { return Connection().Room().visible; }
void RoomService::SetRoomVisible(bool visible) { Connection().SetAccess(IsRoomOpen(), visible); }
int RoomService::RoomMaxPlayers() { return Connection().Room().maxPlayers; }
Table RoomService::RoomProperties() { return Session().Properties(); }
// Unpacks the whole table to read one entry. To read several, take RoomProperties once and keep
// it.
Value RoomService::RoomProperty(std::string_view key) { return RoomProperties()[key]; }
void RoomService::SetRoomProperties(const Table& changes) { Connection().SetProperties(Pack(changes)); }

// Returns copies, which stay valid when players come or go. The map's order gives the order by
// actor number.
std::vector<RoomPlayer> RoomService::Players() {
    std::vector<RoomPlayer> players;
    for (const auto& [actor, player] : Connection().Players()) players.push_back(player);
    return players;
}

std::optional<RoomPlayer> RoomService::FindPlayer(int actorNumber) {
    const auto& players = Connection().Players();
    if (!players.contains(actorNumber)) return {};
    return players.at(actorNumber);
}

RoomPlayer RoomService::LocalPlayer() { return {Connection().LocalActor(), Session().settings.playerName}; }
// Empty while the master's actor number, 0 without a link to a room, matches nobody in the player
// list.
std::optional<RoomPlayer> RoomService::Master() { return FindPlayer(Connection().MasterActor()); }
bool RoomService::IsMaster() { return Session().IsMaster(); }
void RoomService::SetMaster(int actorNumber) { Connection().SetMaster(actorNumber); }
void RoomService::CloseConnection(int actorNumber) {
    Connection().SendToRoom(protocol::room::CloseConnection{actorNumber});
}
void RoomService::RemovePlayerLocally(int actorNumber) { Connection().RemovePlayerLocally(actorNumber); }

Ref<SceneObject> RoomService::Instantiate(std::string_view templatePath, Vec3 position, float rotation,
                                          const std::vector<Value>& creationData) {
    // The last argument makes the difference between the two: false makes this client the owner,
    // true leaves the object to the room, with owner 0.
    return Session().Instantiate(templatePath, position, rotation, creationData, false);
}

Ref<SceneObject> RoomService::InstantiateRoomObject(std::string_view templatePath, Vec3 position, float rotation,
                                                    const std::vector<Value>& creationData) {
    return Session().Instantiate(templatePath, position, rotation, creationData, true);
}

void RoomService::Destroy(Ref<NetworkView> view) {
    // An empty reference is ignored. Whether this client may destroy the view is decided in
    // DestroyEverywhere.
    if (view) Session().DestroyEverywhere(*view);
}

void RoomService::DestroyOwnObjects() { Session().DestroyOwnObjects(); }
Ref<NetworkView> RoomService::FindView(int viewId) { return Session().FindView(viewId); }

} // namespace platform
