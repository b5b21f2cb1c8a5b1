#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Gives its caster's pet a chance to take a hit and run on. Each client rolls for itself.
class BEHAVIOUR_PET_SURVIVE : public SkillBehaviour {
public:
    int SurviveChance = 0;
    Definitions OnSurvive;

    /// Passing casts the "OnSurvive" children.
    bool SurviveCheck();
    void CastOnSurvive() { CastChildrenAtTargets(OnSurvive, caster); }

private:
    void OnInit(const Value& data) override;
};

} // namespace Trevalon
