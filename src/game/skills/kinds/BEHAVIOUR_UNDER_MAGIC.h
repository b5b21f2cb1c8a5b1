#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Holds its caster stunned, at the longest until its death.
class BEHAVIOUR_UNDER_MAGIC : public SkillBehaviour {
    void OnCast() override;
    void OnDeactivate() override;
};

} // namespace Trevalon
