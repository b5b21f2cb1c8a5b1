#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Holds status tags on its caster. Those that were there before it stay after it.
class BEHAVIOUR_ADD_MODIFIER : public SkillBehaviour {
public:
    Tags modifiers;

private:
    void OnInit(const Value& data) override;
    void OnCast() override;
    void OnDeactivate() override;

    Tags addedModifiers;
};

} // namespace Trevalon
