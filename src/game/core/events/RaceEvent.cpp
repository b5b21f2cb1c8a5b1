/*
 * Registers the race events and their payload under text names, so that reflection can reach them
 * without the C++ type. The static entries give event names, and the others read data from one
 * RaceEvent object.
 */
#include "game/core/events/RaceEvent.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

// Every constant and data member of the struct has an entry, so a member added there needs a line
// here to be reachable by name. The texts are plain strings: renaming a C++ member breaks the
// pointer beside the text at compile time, but nothing compares the text itself with the member.
// `character` has a getter that builds a Value from the reference, and it has no setter here,
// while the other data members are bound by member pointer.
REFLECT(RaceEvent, GameEvent)
    .StaticField("RACE_ARRANGE", &RaceEvent::RACE_ARRANGE)
    .StaticField("RACE_READY", &RaceEvent::RACE_READY)
    .StaticField("ALL_PLAYERS_READY", &RaceEvent::ALL_PLAYERS_READY)
    .StaticField("GOT_START_RACE_RPC", &RaceEvent::GOT_START_RACE_RPC)
    .StaticField("RACE_SORT_RECEIVED", &RaceEvent::RACE_SORT_RECEIVED)
    .StaticField("COUNTDOWN_STARTED", &RaceEvent::COUNTDOWN_STARTED)
    .StaticField("RACE_SYNC_OBJECTS_WITH_TIME", &RaceEvent::RACE_SYNC_OBJECTS_WITH_TIME)
    .StaticField("COUNTDOWN_ALMOST_READY", &RaceEvent::COUNTDOWN_ALMOST_READY)
    .StaticField("COUNTDOWN_STEP", &RaceEvent::COUNTDOWN_STEP)
    .StaticField("RACE_STARTED", &RaceEvent::RACE_STARTED)
    .StaticField("PLAYER_FINISHED", &RaceEvent::PLAYER_FINISHED)
    .StaticField("PLAYER_FINISHED_TIME", &RaceEvent::PLAYER_FINISHED_TIME)
    .StaticField("LOCAL_PLAYER_FINISHED", &RaceEvent::LOCAL_PLAYER_FINISHED)
    .StaticField("ALL_PLAYERS_FINISHED", &RaceEvent::ALL_PLAYERS_FINISHED)
    .StaticField("PLAYER_REACHED_PLATFORM", &RaceEvent::PLAYER_REACHED_PLATFORM)
    .StaticField("LOCAL_PLAYER_REACHED_PLATFORM", &RaceEvent::LOCAL_PLAYER_REACHED_PLATFORM)
    .StaticField("TIMEOUT_STARTED", &RaceEvent::TIMEOUT_STARTED)
    .StaticField("TIMEOUT_COUNTDOWN_STEP", &RaceEvent::TIMEOUT_COUNTDOWN_STEP)
    .StaticField("TIMEOUT_EXPIRED", &RaceEvent::TIMEOUT_EXPIRED)
    .StaticField("PLAYER_QUIT_RACE", &RaceEvent::PLAYER_QUIT_RACE)
    .StaticField("RACE_IS_ENDING", &RaceEvent::RACE_IS_ENDING)
    .StaticField("SHOW_WEAPON_BUTTON", &RaceEvent::SHOW_WEAPON_BUTTON)
    .StaticField("SHOW_STAR_BAR", &RaceEvent::SHOW_STAR_BAR)
    .StaticField("PROGRESS_NOTIF_HIDDEN", &RaceEvent::PROGRESS_NOTIF_HIDDEN)
    .StaticField("SHOW_NEXT_PROGRESS_SCREEN", &RaceEvent::SHOW_NEXT_PROGRESS_SCREEN)
    .Field("playerFinishData", &RaceEvent::playerFinishData)
    .Field("finishIndex", &RaceEvent::finishIndex)
    .Field("networkTime", &RaceEvent::networkTime)
    .Field("time", &RaceEvent::time)
    .Property("character", [](const RaceEvent& e) { return Value(e.character); })
    .Field("theme", &RaceEvent::theme);

} // namespace Trevalon
