#pragma once

#include "game/skills/kinds/Protection.h"

namespace Trevalon {

/// Lets its caster pass through obstacles and projectiles. Only a racer's first dodge is asked, and it never wears.
class BEHAVIOUR_DODGE : public Protection {
public:
    /// Saying yes casts the "OnProtect" children, for `other` when that is given.
    bool CanProtectAgainstWeapon(const std::string& weapon, Ref<SceneObject> other = nullptr);
    void CastOnProtect(Ref<SceneObject> overrideCaster);
    void TakeHit(const std::string& weapon) { CountHit(weapon); }
};

} // namespace Trevalon
