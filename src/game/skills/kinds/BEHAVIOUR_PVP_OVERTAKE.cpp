/*
 * Supplies ON_PVP_OVERTAKE as the event name and leaves the rest to Encounter.
 */
#include "game/skills/kinds/BEHAVIOUR_PVP_OVERTAKE.h"

#include "engine/reflect/Reflect.h"
#include "game/core/events/PlayerEvent.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_PVP_OVERTAKE, Encounter);

const char* BEHAVIOUR_PVP_OVERTAKE::EventName() const { return PlayerEvent::ON_PVP_OVERTAKE; }

} // namespace Trevalon
