#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Flies its caster in an arc, until a MOVEMENT_DISABLE stops it for good.
class BEHAVIOUR_MOVEMENT_PARABOLA : public SkillBehaviour {
public:
    /// Taken off the upward speed in each fixed step.
    float Gravity = 0;
    /// Units a second.
    Vec3 Velocity{0};
    /// Its z is the degrees that it rolls in each fixed step, in the direction of its flight.
    Vec3 AngularVelocity{0};
    /// Flies nose first.
    bool UpdateSpriteDirection = false;

private:
    void OnInit(const Value& data) override;
    void OnCast() override;

    void Step();

    std::shared_ptr<TimerTask> movementTimer;
};

} // namespace Trevalon
