/*
 * Carries what happens in the lobby and its room, from the emitter to the handlers subscribed with
 * this class. One struct serves all the names, so each event fills the fields that concern it and
 * the others stay empty. A handler for several names has to look at the type before it relies on a
 * field.
 */
#pragma once

#include "game/core/events/GameEvent.h"

namespace Trevalon {

/// The lobby and its room.
struct LobbyEvent : Payload<LobbyEvent> {
    static constexpr auto LOCAL_PLAYER_JOINED = "LOCAL_PLAYER_JOINED_ROOM";
    static constexpr auto LOBBY_READY_FOR_OTHER_PLAYERS = "LOBBY_READY_FOR_OTHER_PLAYERS";
    static constexpr auto LOBBY_NEW_PLAYER = "LOBBY_NEW_PLAYER";
    static constexpr auto PLAYER_ARRANGED = "PLAYER_ARRANGED"; ///< sender: the racer
    static constexpr auto LOBBY_TIME_EXPIRED_FROM_MASTERCLIENT = "LOBBY_TIME_EXPIRED_FROM_MASTERCLIENT";
    static constexpr auto LOBBY_CLOSED_FROM_MASTERCLIENT = "LOBBY_CLOSED_FROM_MASTERCLIENT";
    static constexpr auto ROOM_PROPERTIES_CHANGED = "ROOM_PROPERTIES_CHANGED"; ///< roomProperties: the changed ones
    static constexpr auto ROOM_CHAT_MESSAGE = "ROOM_CHAT_MESSAGE"; ///< username, message
    static constexpr auto CARD_OFFER_BUY = "CARD_OFFER_BUY";
    static constexpr auto TUTORIAL_GIVE_CARDS = "TUTORIAL_GIVE_CARDS";
    static constexpr auto FOCUS_FIRST_CARD = "FOCUS_FIRST_CARD";
    static constexpr auto GAME_INVITE_DECLINE = "GAME_INVITE_DECLINE"; ///< username, racePassword
    static constexpr auto LOBBY_FILLED = "LOBBY_FILLED";
    static constexpr auto LOBBY_GAME_CREATOR_LEFT = "LOBBY_GAME_CREATOR_LEFT";
    static constexpr auto CARD_DRAWN = "CARD_DRAWN";

    // The order of these fields is part of how they are used: emitters name them in this order,
    // username before racePassword, and moving one breaks such calls.
    Table roomProperties;
    std::string username;
    std::string racePassword;
    std::string message;
};

} // namespace Trevalon
