#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Draws a trail behind its caster.
class BEHAVIOUR_TRAIL : public SkillBehaviour {
    void OnCast() override;
    void OnDeactivate() override;
};

} // namespace Trevalon
