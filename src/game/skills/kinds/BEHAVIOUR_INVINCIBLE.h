#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Lets its caster blink and pass ordinary obstacles and projectiles for a while. A second one ends the first.
class BEHAVIOUR_INVINCIBLE : public SkillBehaviour {
public:
    /// In seconds. Only code sets it.
    float Time = 0;

private:
    void OnCast() override;
    void OnDeactivate() override;

    Ref<Character> casterCharacter;
};

} // namespace Trevalon
