#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Scales its caster's running speed. Several of them multiply.
class BEHAVIOUR_SPEED : public SkillBehaviour {
public:
    /// 0 changes nothing.
    float Multiplier = 0;

private:
    void OnInit(const Value& data) override;
    void OnCreate() override;
    void OnCast() override;
    void OnDeactivate() override;

    Ref<Character> casterCharacter;
};

} // namespace Trevalon
