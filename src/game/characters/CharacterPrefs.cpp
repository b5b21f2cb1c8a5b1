/*
 * Registers the movement settings under names written out by hand, so a new field stays unknown to
 * reflection until it is added here.
 */
#include "game/characters/CharacterPrefs.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT(CharacterPrefs)
    .Field("JUMP_FORCE", &CharacterPrefs::JUMP_FORCE)
    .Field("AIRBORN_GRAVITY_ACC", &CharacterPrefs::AIRBORN_GRAVITY_ACC)
    .Field("MAX_AIR_VELOCITY_DOWN", &CharacterPrefs::MAX_AIR_VELOCITY_DOWN)
    .Field("MAX_AIR_VELOCITY_UP", &CharacterPrefs::MAX_AIR_VELOCITY_UP)
    .Field("DOUBLE_JUMP_FORCE", &CharacterPrefs::DOUBLE_JUMP_FORCE)
    .Field("HORIZONTAL_SPEED", &CharacterPrefs::HORIZONTAL_SPEED)
    .Field("DEFLECTION_FORCE", &CharacterPrefs::DEFLECTION_FORCE);

} // namespace Trevalon
