#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Takes status tags off its caster, once.
class BEHAVIOUR_REMOVE_MODIFIER : public SkillBehaviour {
public:
    Tags modifiers;

private:
    void OnInit(const Value& data) override;
    void OnCast() override;
};

} // namespace Trevalon
