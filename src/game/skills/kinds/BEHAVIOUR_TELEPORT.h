#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Moves its caster ahead to the next obstacle's respawn point. The other clients only show it.
class BEHAVIOUR_TELEPORT : public SkillBehaviour {
public:
    /// Nearer points are passed over.
    float MinDistance = -1;

private:
    void OnInit(const Value& data) override;
    void OnCast() override;

    void HandleRemoteCast();
};

} // namespace Trevalon
