#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Throws its target off its pet and, a moment later, gives its caster a fresh ride on one of that kind.
class BEHAVIOUR_PET_STEAL : public SkillBehaviour {
    void OnCast() override;
};

} // namespace Trevalon
