#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Hides its caster from the other clients, and makes it half transparent on the one that cast it.
class BEHAVIOUR_INVISIBILITY : public SkillBehaviour {
    void OnCast() override;
    void OnDeactivate() override;

    Ref<Character> casterCharacter;
};

} // namespace Trevalon
