/*
 * Carries what happens to the objects of a level to whoever subscribed with this class. The
 * emitter picks a name and sets the fields that it needs, in the order of their declaration.
 * Handlers get the payload by reference within the emitting call, so one that needs it later must
 * copy it.
 */
#pragma once

#include "game/core/LevelTheme.h"
#include "game/core/events/GameEvent.h"

namespace Trevalon {

/// What level objects announce to the sound and effect tables, with themselves as the sender.
struct LevelDesignEvent : Payload<LevelDesignEvent> {
    static constexpr auto LEVEL_LOADED = "LEVEL_LOADED";
    static constexpr auto TORCH_CREATED = "TORCH_CREATED";
    static constexpr auto WATERFALL_FOAM_CREATED = "WATERFALL_FOAM_CREATED";
    static constexpr auto ORB_CREATED = "ORB_CREATED";
    static constexpr auto EGYPT_SCARAB_WILL_APPEAR = "EGYPT_SCARAB_WILL_APPEAR"; ///< timePeriod: until it shows
    static constexpr auto EGYPT_SCARAB_APPEARED = "EGYPT_SCARAB_APPEARED";
    static constexpr auto EGYPT_SCARAB_DISAPPEARED = "EGYPT_SCARAB_DISAPPEARED";
    static constexpr auto SNOW_GEISER_WILL_TRIGGER = "SNOW_GEISER_WILL_TRIGGER";
    static constexpr auto SNOW_GEISER_TRIGGER = "SNOW_GEISER_TRIGGER";
    static constexpr auto SNOW_GEISER_DEACTIVATED = "SNOW_GEISER_DEACTIVATED";
    static constexpr auto SNOW_ICEBLOCK_DESTROYED = "SNOW_ICEBLOCK_DESTROYED";
    // Subscribers match on MOVING_PLATFORM, which is not the constant's name.
    static constexpr auto MOVING_PLATFORM_CREATED = "MOVING_PLATFORM"; ///< platformType: "EgyptSpikes" or "ANY"
    static constexpr auto LEVER_SWITCH = "LEVER_SWITCH";
    static constexpr auto LEVER_TARGET_TOGGLE = "LEVER_TARGET_TOGLE";
    static constexpr auto LEVER_TARGET_STOPPED_MOVING = "LEVER_TARGET_STOPPED_MOVING";
    static constexpr auto SARCOPHAGUS_OPEN = "SARCOPHAGUS_OPEN";
    static constexpr auto SET_THEME = "SET_THEME";

    float timePeriod = 0;
    std::string platformType;
    // An event that sets no theme says JUNGLE and not NONE, so a handler cannot tell the default
    // from a chosen jungle.
    LevelTheme theme = LevelTheme::JUNGLE;
};

} // namespace Trevalon
