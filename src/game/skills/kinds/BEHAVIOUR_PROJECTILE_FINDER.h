#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

struct SkillEvent;

/// Offers its parent the projectile of each listed skill that its caster casts.
class BEHAVIOUR_PROJECTILE_FINDER : public SkillBehaviour {
public:
    Tags CastID;
    /// Casts the skill once more, on this client alone, and offers that copy's projectile.
    bool CloneResult = false;

    bool CanStandAlone() const override { return false; }

private:
    void OnInit(const Value& data) override;
    void OnCast() override;

    void OnSkillCast(const SkillEvent& e);
};

} // namespace Trevalon
