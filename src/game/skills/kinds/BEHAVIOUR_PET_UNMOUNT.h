#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Scares the pets of its targets away.
class BEHAVIOUR_PET_UNMOUNT : public SkillBehaviour {
    void OnCast() override;
};

} // namespace Trevalon
