/*
 * Names the events that link the quest script, DailyQuestMap and DailyQuestController, along with
 * the kinds that a quest can have. DailyQuestMap registers the static members with Lua, so a
 * definition can name its kind through a global. The events follow a fixed path: COMPILE runs the
 * script, DEFINTIONS_COMPILED starts the clock sync, and a new day is announced once its quests
 * are drawn.
 */
#pragma once

#include "game/core/events/GameEvent.h"

namespace Trevalon {

/// News of the daily quests. The quest script has each name as a global.
struct DailyQuestEvent : Payload<DailyQuestEvent> {
    // Emitted by DailyQuestMap::Ready. The listener comes from SetSource, so the source must be
    // set first.
    static constexpr auto COMPILE = "COMPILE";
    // Emitted after the pools have been refilled, since the controller goes on to look up and draw
    // quests in them.
    static constexpr auto DEFINTIONS_COMPILED = "DEFINTIONS_COMPILED";
    // The quest is already marked completed and deactivated when this goes out. The controller
    // answers by saving first and paying afterwards.
    static constexpr auto DAILY_QUEST_COMPLETED = "DAILY_QUEST_COMPLETED"; ///< sender: the quest
    // Goes out after the new quests are drawn and saved, so a listener finds them in activeQuests.
    static constexpr auto DAILY_QUEST_NEW_DAY_STARTED = "DAILY_QUEST_NEW_DAY_STARTED";
    // Stops while a new day waits for a race to end, as the clock step returns early then.
    static constexpr auto DAILY_QUEST_TIMER_TICK = "DAILY_QUEST_TIMER_TICK";

    // The kinds of quest, which are never emitted. DailyQuestTrigger::Create says what each counts.
    static constexpr auto DAILY_QUEST_PLAY_RACE = "DAILY_QUEST_PLAY_RACE";
    // A definition gives its kind as `questEvent`, and DailyQuestMap::ParseQuest throws when no
    // trigger can be created for it.
    static constexpr auto DAILY_QUEST_BE_FIRST = "DAILY_QUEST_BE_FIRST";
    static constexpr auto DAILY_QUEST_WIN_WITH_SECONDS_ADVANTAGE = "DAILY_QUEST_WIN_WITH_SECONDS_ADVANTAGE";
    static constexpr auto DAILY_QUEST_WIN_WITH_KILLS = "DAILY_QUEST_WIN_WITH_KILLS";
    static constexpr auto DAILY_QUEST_SUMMON_PET = "DAILY_QUEST_SUMMON_PET";
    static constexpr auto DAILY_QUEST_RIDE_PET_IN_ONE_GAME = "DAILY_QUEST_RIDE_PET_IN_ONE_GAME";
    static constexpr auto DAILY_QUEST_KILLS = "DAILY_QUEST_KILLS";
    static constexpr auto DAILY_QUEST_USE_CARDS = "DAILY_QUEST_USE_CARDS";
    static constexpr auto DAILY_QUEST_USE_DIFFERENT_WEAPONS_IN_A_GAME = "DAILY_QUEST_USE_DIFFERENT_WEAPONS_IN_A_GAME";
    static constexpr auto DAILY_QUEST_HIT_ENEMIES_WITH_DIFFERENT_WEAPONS =
        "DAILY_QUEST_HIT_ENEMIES_WITH_DIFFERENT_WEAPONS";
    static constexpr auto DAILY_QUEST_GET_KILLED = "DAILY_QUEST_GET_KILLED";
    static constexpr auto DAILY_QUEST_PLAY_RACE_IN_EACH_WORLD = "DAILY_QUEST_PLAY_RACE_IN_EACH_WORLD";
    static constexpr auto DAILY_QUEST_PLAY_RACE_IN_JUNGLE = "DAILY_QUEST_PLAY_RACE_IN_JUNGLE";
    static constexpr auto DAILY_QUEST_PLAY_RACE_IN_EGYPT = "DAILY_QUEST_PLAY_RACE_IN_EGYPT";
    static constexpr auto DAILY_QUEST_PLAY_RACE_IN_SNOW = "DAILY_QUEST_PLAY_RACE_IN_SNOW";
    static constexpr auto DAILY_QUEST_COLLECT_STARS = "DAILY_QUEST_COLLECT_STARS";
    static constexpr auto DAILY_QUEST_COLLECT_STARS_IN_A_GAME = "DAILY_QUEST_COLLECT_STARS_IN_A_GAME";
    static constexpr auto DAILY_QUEST_WIN_WITH_DYING = "DAILY_QUEST_WIN_WITH_DYING";
    static constexpr auto DAILY_QUEST_WIN_WITH_SECONDS = "DAILY_QUEST_WIN_WITH_SECONDS";
    static constexpr auto DAILY_QUEST_SURVIVE_ATTACKS = "DAILY_QUEST_SURVIVE_ATTACKS";
    static constexpr auto DAILY_QUEST_SURVIVE_ATTACKS_IN_A_GAME = "DAILY_QUEST_SURVIVE_ATTACKS_IN_A_GAME";
    static constexpr auto DAILY_QUEST_KILL_JUNGLE_HEROES = "DAILY_QUEST_KILL_JUNGLE_HEROES";
    static constexpr auto DAILY_QUEST_KILL_EGYPT_HEROES = "DAILY_QUEST_KILL_EGYPT_HEROES";
    static constexpr auto DAILY_QUEST_KILL_SNOW_HEROES = "DAILY_QUEST_KILL_SNOW_HEROES";
    static constexpr auto DAILY_QUEST_WIN_WITHOUT_PET = "DAILY_QUEST_WIN_WITHOUT_PET";
    static constexpr auto DAILY_QUEST_WIN_WITHOUT_KILLS = "DAILY_QUEST_WIN_WITHOUT_KILLS";
    static constexpr auto DAILY_QUEST_WIN_WITHOUT_DYING = "DAILY_QUEST_WIN_WITHOUT_DYING";
};

} // namespace Trevalon
