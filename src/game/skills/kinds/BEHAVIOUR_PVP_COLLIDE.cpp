/*
 * Supplies ON_PVP_COLLIDE as the event name and leaves the rest to Encounter.
 */
#include "game/skills/kinds/BEHAVIOUR_PVP_COLLIDE.h"

#include "engine/reflect/Reflect.h"
#include "game/core/events/PlayerEvent.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_PVP_COLLIDE, Encounter);

const char* BEHAVIOUR_PVP_COLLIDE::EventName() const { return PlayerEvent::ON_PVP_COLLIDE; }

} // namespace Trevalon
