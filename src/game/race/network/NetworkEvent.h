#pragma once

#include <optional>

#include "game/core/events/GameEvent.h"
#include "game/race/network/RaceType.h"
#include "platform/room/RoomTypes.h"

namespace platform {
class NetworkView;
}

namespace Trevalon {

/// What happens to the connection, the room and the racers in it.
struct NetworkEvent : Payload<NetworkEvent> {
    static constexpr auto PHOTON_ON_CONNECT = "PHOTON_ON_CONNECT";
    static constexpr auto PHOTON_ON_DISCONNECT = "PHOTON_ON_DISCONNECT";
    static constexpr auto PHOTON_ON_CONNECT_ERROR = "PHOTON_ON_CONNECT_ERROR"; ///< errorMessage
    static constexpr auto PHOTON_ROOM_JOINED = "PHOTON_ROOM_JOINED";
    static constexpr auto PHOTON_ROOM_DISCONNECTED = "PHOTON_ROOM_DISCONNECTED"; ///< errorMessage
    static constexpr auto PHOTON_ROOM_CREATE_ERROR = "PHOTON_ROOM_CREATE_ERROR";
    static constexpr auto PHOTON_MASTERCLIENT_ROLE = "PHOTON_MASTERCLIENT_ROLE"; ///< On the new master alone.
    static constexpr auto PHOTON_MASTERCLIENT_CHANGED = "PHOTON_MASTERCLIENT_CHANGED";
    static constexpr auto PHOTON_ON_SILENT_RECONNECT = "PHOTON_ON_SILENT_RECONNECT"; ///< raceType, racePassword

    /// The sender of these three is the racer's network view.
    static constexpr auto PLAYER_GO_INITIALIZED = "PLAYER_INITIALIZED"; ///< IsBot
    static constexpr auto PLAYER_READY = "PLAYER_READY";                ///< IsBot
    static constexpr auto PLAYER_GO_DESTROYED = "PLAYER_GO_DESTROYED";  ///< username

    static constexpr auto PLAYER_ADDED = "PLAYER_ADDED";     ///< player
    static constexpr auto PLAYER_REMOVED = "PLAYER_REMOVED"; ///< player

    std::string errorMessage;
    Ref<platform::NetworkView> photonView;
    std::optional<platform::RoomPlayer> player;
    bool IsBot = false;
    RaceType raceType = RaceType::NONE;
    std::string racePassword;
    std::string username;
};

} // namespace Trevalon
