#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Steers a projectile, its caster, at the nearest racer ahead. Without one, it lets it fall away harmlessly.
class BEHAVIOUR_HOMING : public SkillBehaviour {
public:
    /// Units a second.
    float Speed = 0;
    /// At the nearest racer behind instead.
    bool Reverse = false;

    bool CanStandAlone() const override { return false; }

private:
    void OnInit(const Value& data) override;
    void OnCast() override;

    void MoveToTarget();
    void LostTarget();

    Ref<SceneObject> homingTarget;
    Ref<Character> homingTargetCharacter;
};

} // namespace Trevalon
