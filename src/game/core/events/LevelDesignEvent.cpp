/*
 * Gives LevelDesignEvent its reflection table, the event names first and then the payload's
 * fields. Code that knows the class reads the fields directly, while GameEvent::Param reaches them
 * by text through this table once the event has been emitted as this class.
 * GameEvent::GetEventTypes returns the registered names in place of their values.
 */
#include "game/core/events/LevelDesignEvent.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

// Names GameEvent as the base and passes over Payload, which adds an emitter but no fields. The
// texts are the ids that Param takes, so changing one breaks lookups by the old id.
REFLECT(LevelDesignEvent, GameEvent)
    .StaticField("LEVEL_LOADED", &LevelDesignEvent::LEVEL_LOADED)
    .StaticField("TORCH_CREATED", &LevelDesignEvent::TORCH_CREATED)
    .StaticField("WATERFALL_FOAM_CREATED", &LevelDesignEvent::WATERFALL_FOAM_CREATED)
    .StaticField("ORB_CREATED", &LevelDesignEvent::ORB_CREATED)
    .StaticField("EGYPT_SCARAB_WILL_APPEAR", &LevelDesignEvent::EGYPT_SCARAB_WILL_APPEAR)
    .StaticField("EGYPT_SCARAB_APPEARED", &LevelDesignEvent::EGYPT_SCARAB_APPEARED)
    .StaticField("EGYPT_SCARAB_DISAPPEARED", &LevelDesignEvent::EGYPT_SCARAB_DISAPPEARED)
    .StaticField("SNOW_GEISER_WILL_TRIGGER", &LevelDesignEvent::SNOW_GEISER_WILL_TRIGGER)
    .StaticField("SNOW_GEISER_TRIGGER", &LevelDesignEvent::SNOW_GEISER_TRIGGER)
    .StaticField("SNOW_GEISER_DEACTIVATED", &LevelDesignEvent::SNOW_GEISER_DEACTIVATED)
    .StaticField("SNOW_ICEBLOCK_DESTROYED", &LevelDesignEvent::SNOW_ICEBLOCK_DESTROYED)
    .StaticField("MOVING_PLATFORM_CREATED", &LevelDesignEvent::MOVING_PLATFORM_CREATED)
    .StaticField("LEVER_SWITCH", &LevelDesignEvent::LEVER_SWITCH)
    .StaticField("LEVER_TARGET_TOGGLE", &LevelDesignEvent::LEVER_TARGET_TOGGLE)
    .StaticField("LEVER_TARGET_STOPPED_MOVING", &LevelDesignEvent::LEVER_TARGET_STOPPED_MOVING)
    .StaticField("SARCOPHAGUS_OPEN", &LevelDesignEvent::SARCOPHAGUS_OPEN)
    .StaticField("SET_THEME", &LevelDesignEvent::SET_THEME)
    .Field("timePeriod", &LevelDesignEvent::timePeriod)
    .Field("platformType", &LevelDesignEvent::platformType)
    .Field("theme", &LevelDesignEvent::theme);

} // namespace Trevalon
