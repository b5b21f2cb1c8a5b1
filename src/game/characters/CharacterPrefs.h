#pragma once

#include "game/core/Prelude.h"

namespace Trevalon {

/// How every racer moves, in world units and seconds; up is positive.
struct CharacterPrefs {
    float JUMP_FORCE = 30;
    float AIRBORN_GRAVITY_ACC = -60;
    /// Half of it presses a grounded racer onto slopes.
    float MAX_AIR_VELOCITY_DOWN = -60;
    float MAX_AIR_VELOCITY_UP = 40;
    float DOUBLE_JUMP_FORCE = 25;
    float HORIZONTAL_SPEED = 15.5f;
    /// The vertical speed after touching a ceiling.
    float DEFLECTION_FORCE = 6;
};

} // namespace Trevalon
