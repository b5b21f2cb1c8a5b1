#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Gives its caster a chance to hold on to its pet against a thief.
class BEHAVIOUR_PET_STEAL_PROTECT : public SkillBehaviour {
public:
    int ProtectChance = 100;

    bool CanProtect() const;

private:
    void OnInit(const Value& data) override;
};

} // namespace Trevalon
