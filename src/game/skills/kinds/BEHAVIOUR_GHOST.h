#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

struct PlayerEvent;

/// Fades its caster into a ghost, which only instant damage can kill.
class BEHAVIOUR_GHOST : public SkillBehaviour {
    void OnCast() override;
    void OnDeactivate() override;

    void OnDeath(const PlayerEvent& e);
};

} // namespace Trevalon
