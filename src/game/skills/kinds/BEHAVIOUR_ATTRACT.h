#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Pulls its targets to its caster's chest, and ends when one has arrived or is gone.
class BEHAVIOUR_ATTRACT : public SkillBehaviour {
public:
    /// Units a second.
    float Force = 1;
    bool AllowDeadCaster = false;

private:
    void OnInit(const Value& data) override;
    void OnCast() override;

    void Step();
    /// False when there is nothing more to do for it.
    bool Pull(Ref<SceneObject> target);
};

} // namespace Trevalon
