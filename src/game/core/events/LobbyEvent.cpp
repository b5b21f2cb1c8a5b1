/*
 * Lists the names and fields of LobbyEvent for reflection. A caller that holds a plain GameEvent
 * can pass the id "username" to Param and get the text that the emitter set. An id that is not in
 * the table gives an empty result instead of an error.
 */
#include "game/core/events/LobbyEvent.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

// The bus knows LOCAL_PLAYER_JOINED by its text, LOCAL_PLAYER_JOINED_ROOM. A name taken from this
// table is therefore not always one that can be subscribed to.
REFLECT(LobbyEvent, GameEvent)
    .StaticField("LOCAL_PLAYER_JOINED", &LobbyEvent::LOCAL_PLAYER_JOINED)
    .StaticField("LOBBY_READY_FOR_OTHER_PLAYERS", &LobbyEvent::LOBBY_READY_FOR_OTHER_PLAYERS)
    .StaticField("LOBBY_NEW_PLAYER", &LobbyEvent::LOBBY_NEW_PLAYER)
    .StaticField("PLAYER_ARRANGED", &LobbyEvent::PLAYER_ARRANGED)
    .StaticField("LOBBY_TIME_EXPIRED_FROM_MASTERCLIENT", &LobbyEvent::LOBBY_TIME_EXPIRED_FROM_MASTERCLIENT)
    .StaticField("LOBBY_CLOSED_FROM_MASTERCLIENT", &LobbyEvent::LOBBY_CLOSED_FROM_MASTERCLIENT)
    .StaticField("ROOM_PROPERTIES_CHANGED", &LobbyEvent::ROOM_PROPERTIES_CHANGED)
    .StaticField("ROOM_CHAT_MESSAGE", &LobbyEvent::ROOM_CHAT_MESSAGE)
    .StaticField("CARD_OFFER_BUY", &LobbyEvent::CARD_OFFER_BUY)
    .StaticField("TUTORIAL_GIVE_CARDS", &LobbyEvent::TUTORIAL_GIVE_CARDS)
    .StaticField("FOCUS_FIRST_CARD", &LobbyEvent::FOCUS_FIRST_CARD)
    .StaticField("GAME_INVITE_DECLINE", &LobbyEvent::GAME_INVITE_DECLINE)
    .StaticField("LOBBY_FILLED", &LobbyEvent::LOBBY_FILLED)
    .StaticField("LOBBY_GAME_CREATOR_LEFT", &LobbyEvent::LOBBY_GAME_CREATOR_LEFT)
    .StaticField("CARD_DRAWN", &LobbyEvent::CARD_DRAWN)
    .Field("roomProperties", &LobbyEvent::roomProperties)
    .Field("username", &LobbyEvent::username)
    .Field("racePassword", &LobbyEvent::racePassword)
    .Field("message", &LobbyEvent::message);

} // namespace Trevalon
