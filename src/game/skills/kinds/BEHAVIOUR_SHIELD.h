#pragma once

#include "game/skills/kinds/Protection.h"

namespace Trevalon {

/// Absorbs damage. One against "ALL" shows as a bubble.
class BEHAVIOUR_SHIELD : public Protection {
public:
    /// Saying yes casts the "OnProtect" children; follow it with `TakeHit`.
    bool CanProtectAgainstWeapon(const std::string& weapon);
    void CastOnProtect() { CastChildrenAtTargets(OnProtect, caster); }
    void TakeHit(const std::string& weapon);

private:
    void OnCast() override;
    void OnDeactivate() override;
};

} // namespace Trevalon
