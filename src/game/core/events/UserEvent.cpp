/*
 * Registers the progress events and their single data member for access by name.
 */
#include "game/core/events/UserEvent.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

// The struct's constants and `achievementID` all have an entry; a new member needs its own line
// here before reflection can find it.
REFLECT(UserEvent, GameEvent)
    .StaticField("ON_NEW_LEAGUE", &UserEvent::ON_NEW_LEAGUE)
    .StaticField("ON_NEW_LEVEL", &UserEvent::ON_NEW_LEVEL)
    .StaticField("ON_FIRST_PLACE", &UserEvent::ON_FIRST_PLACE)
    .StaticField("ON_FINISHED_RACE", &UserEvent::ON_FINISHED_RACE)
    .StaticField("COMPLETED_ACHIEVEMENT", &UserEvent::COMPLETED_ACHIEVEMENT)
    .StaticField("ON_FINISHED_REMOTE_ACHIEVEMENT", &UserEvent::ON_FINISHED_REMOTE_ACHIEVEMENT)
    .StaticField("FRIENDS_UPDATED", &UserEvent::FRIENDS_UPDATED)
    .StaticField("ON_PROGRESS_SERVICE_LOGGED_IN", &UserEvent::ON_PROGRESS_SERVICE_LOGGED_IN)
    .Field("achievementID", &UserEvent::achievementID);

} // namespace Trevalon
