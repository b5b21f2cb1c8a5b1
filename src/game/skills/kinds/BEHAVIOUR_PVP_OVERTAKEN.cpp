/*
 * Supplies ON_PVP_OVERTAKEN, the passed racer's side, as the event name for Encounter.
 */
#include "game/skills/kinds/BEHAVIOUR_PVP_OVERTAKEN.h"

#include "engine/reflect/Reflect.h"
#include "game/core/events/PlayerEvent.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_PVP_OVERTAKEN, Encounter);

const char* BEHAVIOUR_PVP_OVERTAKEN::EventName() const { return PlayerEvent::ON_PVP_OVERTAKEN; }

} // namespace Trevalon
