/*
 * Defines the event names of a race, from arranging the racers to the closing screens, together
 * with one payload shared by all of them. An event fills just the members noted beside its name,
 * and the rest keep their defaults, so a listener should read only what its event carries.
 */
#pragma once

#include "game/core/LevelTheme.h"
#include "game/core/events/GameEvent.h"

namespace Trevalon {

// A declaration is enough to hold a reference; code that uses the character's members needs its
// full definition.
class Character;

/// The course of a race.
struct RaceEvent : Payload<RaceEvent> {
    static constexpr auto RACE_ARRANGE = "RACE_ARRANGE";
    static constexpr auto RACE_READY = "RACE_READY";
    static constexpr auto ALL_PLAYERS_READY = "ALL_PLAYERS_READY";
    static constexpr auto GOT_START_RACE_RPC = "GOT_START_RACE_RPC"; ///< theme
    static constexpr auto RACE_SORT_RECEIVED = "RACE_SORT_RECEIVED"; ///< sender: the racer
    static constexpr auto COUNTDOWN_STARTED = "COUNTDOWN_STARTED"; ///< networkTime
    static constexpr auto RACE_SYNC_OBJECTS_WITH_TIME = "RACE_SYNC_OBJECTS_WITH_TIME"; ///< networkTime
    static constexpr auto COUNTDOWN_ALMOST_READY = "COUNTDOWN_ALMOST_READY";
    static constexpr auto COUNTDOWN_STEP = "COUNTDOWN_STEP";
    static constexpr auto RACE_STARTED = "RACE_STARTED";

    static constexpr auto PLAYER_FINISHED = "PLAYER_FINISHED"; ///< playerFinishData, finishIndex
    // Unlike PLAYER_FINISHED, it carries the duration and the character instead of the data table.
    static constexpr auto PLAYER_FINISHED_TIME = "PLAYER_FINISHED_TIME"; ///< finishIndex, time, character
    static constexpr auto LOCAL_PLAYER_FINISHED = "LOCAL_PLAYER_FINISHED"; ///< finishIndex, character
    static constexpr auto ALL_PLAYERS_FINISHED = "ALL_PLAYERS_FINISHED";
    static constexpr auto PLAYER_REACHED_PLATFORM = "PLAYER_REACHED_PLATFORM"; ///< playerFinishData, character
    static constexpr auto LOCAL_PLAYER_REACHED_PLATFORM = "LOCAL_PLAYER_REACHED_PLATFORM"; ///< sender: the racer; finishIndex
    static constexpr auto TIMEOUT_STARTED = "TIMEOUT_STARTED"; ///< networkTime
    static constexpr auto TIMEOUT_COUNTDOWN_STEP = "TIMEOUT_COUNTDOWN_STEP";
    static constexpr auto TIMEOUT_EXPIRED = "TIMEOUT_EXPIRED";
    static constexpr auto PLAYER_QUIT_RACE = "PLAYER_QUIT_RACE";
    static constexpr auto RACE_IS_ENDING = "RACE_IS_ENDING";

    static constexpr auto SHOW_WEAPON_BUTTON = "SHOW_WEAPON_BUTTON";
    static constexpr auto SHOW_STAR_BAR = "SHOW_STAR_BAR";
    static constexpr auto PROGRESS_NOTIF_HIDDEN = "PROGRESS_NOTIF_HIDDEN";
    static constexpr auto SHOW_NEXT_PROGRESS_SCREEN = "SHOW_NEXT_PROGRESS_SCREEN";

    Table playerFinishData;
    // The default equals first place, so it means something only for events that carry it. A value
    // of 2 is third place.
    int finishIndex = 0; ///< The place; 0 is first.
    // Starts at -1, so an unset value does not read as clock time 0.
    double networkTime = -1; ///< On the room's shared clock.
    float time = 0; ///< A duration in seconds.
    Ref<Character> character;
    LevelTheme theme = LevelTheme::NONE;
};

} // namespace Trevalon
