#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Value.h"
#include "platform/room/RoomTypes.h"

namespace engine {
class SceneObject;
}

namespace platform {

class NetworkView;

struct RoomOptions {
    bool open = true;
    /// A hidden room is left out of random matches.
    bool visible = true;
    /// 0 stands for as many as the relay allows.
    int maxPlayers = 0;
    /// Keyed by text.
    engine::Table properties;
};

/// The game's way into rooms. It runs by itself in the frame loop and reports to every NetworkComponent.
/// Online, answers come in a later frame; offline they come before the request returns.
/// A leaving player's objects are always removed, packets are always checked and templates always cached, so there is
/// nothing to switch on for those. Main thread only.
class RoomService {
public:
    /// The backend's base URL; the relay has the same host and port number.
    static void SetServerUrl(std::string_view url);
    /// Takes effect at the next connect.
    static void SetPlayerName(std::string name);

    /// Only clients of the same game version meet. Without a region it takes the best one, and stores that when none
    /// is stored. Whatever connection there was, offline mode included, ends without a callback.
    static void Connect(std::string gameVersion, Region region = Region::none);
    /// Also ends offline mode, and destroys every networked object on this client alone. OnDisconnected comes at once
    /// offline; online it comes in the next frame, unless a new connection has begun by then.
    /// Does nothing when there is no connection.
    static void Disconnect();

    /// True starts afresh without a socket: connected at once, actor 1 and master of any room that it enters.
    /// False ends offline mode without a callback, and does nothing otherwise.
    static void SetOfflineMode(bool offline);
    static bool IsOfflineMode();

    /// Kept in the preferences. `Region::none` forgets it.
    static Region BestRegion();
    static void SetBestRegion(Region region);

    static ConnectionState State();
    /// From the master server on, in a room or not; also in offline mode.
    static bool IsConnected();
    /// Waiting for the master server or for a room.
    static bool IsConnecting();
    static bool InRoom();
    /// The round trip to the relay in milliseconds; 0 offline.
    static int Ping();
    /// The clock that the clients of a room share, in seconds. Always positive. Offline it follows the game's clock.
    static double NetworkTime();

    /// Messages a second that receivers should reckon with (12). Nothing is held back to meet it.
    static int SendRate();
    static void SetSendRate(int perSecond);
    /// Stream messages a second (10).
    static int StreamRate();
    static void SetStreamRate(int perSecond);

    /// These four need the state `Connected` and only log an error otherwise. An empty name leaves it to the relay.
    static void CreateRoom(std::string name = "", const RoomOptions& options = {});
    static void JoinOrCreateRoom(std::string name, const RoomOptions& options = {});
    static void JoinRoom(std::string name);
    /// Any open, visible room with that player limit and a free place.
    static void JoinRandomRoom(int maxPlayers);

    /// Outside a room these give empty values, and changes are ignored.
    static std::string RoomName();
    /// Name, access and head count, for logs.
    static std::string DescribeRoom();
    static bool IsRoomOpen();
    static void SetRoomOpen(bool open);
    static bool IsRoomVisible();
    static void SetRoomVisible(bool visible);
    static int RoomMaxPlayers();
    static engine::Table RoomProperties();
    /// Nil when absent.
    static engine::Value RoomProperty(std::string_view key);
    /// Merges the entries into the room's; the local copy has them at once.
    static void SetRoomProperties(const engine::Table& changes);

    /// By actor number, this client included.
    static std::vector<RoomPlayer> Players();
    static std::optional<RoomPlayer> FindPlayer(int actorNumber);
    /// Its actor number is 0 outside a room, except offline.
    static RoomPlayer LocalPlayer();
    static std::optional<RoomPlayer> Master();
    static bool IsMaster();
    /// Anyone may claim the role, and the master may hand it on. It changes with OnMasterSwitched.
    static void SetMaster(int actorNumber);
    /// Master only.
    static void CloseConnection(int actorNumber);
    /// Acts on this client alone as if the player had left. Its later messages and its real leave are ignored.
    static void RemovePlayerLocally(int actorNumber);

    /// Makes the object here at once, and on every client that is or comes into the room. It goes when this client
    /// leaves. The template's root needs a NetworkView. Empty, with an error in the log, outside a room.
    static engine::Ref<engine::SceneObject> Instantiate(std::string_view templatePath, engine::Vec3 position,
                                                        float rotation = 0,
                                                        const std::vector<engine::Value>& creationData = {});
    /// The same for an object that belongs to the room and obeys whoever is master. Master only.
    static engine::Ref<engine::SceneObject> InstantiateRoomObject(std::string_view templatePath, engine::Vec3 position,
                                                                  float rotation = 0,
                                                                  const std::vector<engine::Value>& creationData = {});
    /// Destroys an object that this client controls, everywhere. `SceneObject::Destroy` removes the local copy alone.
    static void Destroy(engine::Ref<NetworkView> view);
    /// Destroys, everywhere, the objects that this client owns.
    static void DestroyOwnObjects();
    static engine::Ref<NetworkView> FindView(int viewId);
};

} // namespace platform
