/*
 * Registers the network events' names and payload fields for lookup by string at run time.
 */
#include "game/race/network/NetworkEvent.h"

#include "engine/reflect/Reflect.h"
#include "platform/room/NetworkView.h"

namespace Trevalon {

// Each constant is registered under its member's name, which can differ from its value:
// PLAYER_GO_INITIALIZED leads to "PLAYER_INITIALIZED". The strings here do not follow a rename in
// the C++ code, so both must be changed together. A new constant or field needs its own line
// before reflection can find it. The base type is named as well, which ties this event to
// GameEvent in the reflected types.
REFLECT(NetworkEvent, GameEvent)
    .StaticField("PHOTON_ON_CONNECT", &NetworkEvent::PHOTON_ON_CONNECT)
    .StaticField("PHOTON_ON_DISCONNECT", &NetworkEvent::PHOTON_ON_DISCONNECT)
    .StaticField("PHOTON_ON_CONNECT_ERROR", &NetworkEvent::PHOTON_ON_CONNECT_ERROR)
    .StaticField("PHOTON_ROOM_JOINED", &NetworkEvent::PHOTON_ROOM_JOINED)
    .StaticField("PHOTON_ROOM_DISCONNECTED", &NetworkEvent::PHOTON_ROOM_DISCONNECTED)
    .StaticField("PHOTON_ROOM_CREATE_ERROR", &NetworkEvent::PHOTON_ROOM_CREATE_ERROR)
    .StaticField("PHOTON_MASTERCLIENT_ROLE", &NetworkEvent::PHOTON_MASTERCLIENT_ROLE)
    .StaticField("PHOTON_MASTERCLIENT_CHANGED", &NetworkEvent::PHOTON_MASTERCLIENT_CHANGED)
    .StaticField("PHOTON_ON_SILENT_RECONNECT", &NetworkEvent::PHOTON_ON_SILENT_RECONNECT)
    .StaticField("PLAYER_GO_INITIALIZED", &NetworkEvent::PLAYER_GO_INITIALIZED)
    .StaticField("PLAYER_READY", &NetworkEvent::PLAYER_READY)
    .StaticField("PLAYER_GO_DESTROYED", &NetworkEvent::PLAYER_GO_DESTROYED)
    .StaticField("PLAYER_ADDED", &NetworkEvent::PLAYER_ADDED)
    .StaticField("PLAYER_REMOVED", &NetworkEvent::PLAYER_REMOVED)
    .Field("errorMessage", &NetworkEvent::errorMessage)
    .Field("photonView", &NetworkEvent::photonView)
    .Field("IsBot", &NetworkEvent::IsBot)
    .Field("raceType", &NetworkEvent::raceType)
    .Field("racePassword", &NetworkEvent::racePassword)
    .Field("username", &NetworkEvent::username);

} // namespace Trevalon
