#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Brings its caster almost to a halt for the moment that a spell takes.
class BEHAVIOUR_CAST_MAGIC : public SkillBehaviour {
    void OnCast() override;
    void OnDeactivate() override;
};

} // namespace Trevalon
