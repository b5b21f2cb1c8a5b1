/*
 * Registers the race types for reflection under text names that match their enumerators one for
 * one.
 */
#include "game/race/network/RaceType.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT_ENUM(RaceType, {"NONE", RaceType::NONE}, {"OFFLINE_PRACTICE", RaceType::OFFLINE_PRACTICE},
             {"RACE", RaceType::RACE}, {"FRIEND_RACE", RaceType::FRIEND_RACE}, {"SINGLE_USER", RaceType::SINGLE_USER});

} // namespace Trevalon
