#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Makes its caster jump once, even after a double jump. Only the racer's own client acts.
class BEHAVIOUR_JUMP : public SkillBehaviour {
    void OnCast() override;
};

} // namespace Trevalon
