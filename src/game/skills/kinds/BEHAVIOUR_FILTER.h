#pragma once

#include <string>

#include "game/skills/kinds/Filter.h"

namespace Trevalon {

struct SkillEvent;

/// Catches a behaviour or a skill that is cast by or at its caster. What it catches is still cast, and ends a step
/// later.
class BEHAVIOUR_FILTER : public Filter {
public:
    /// A kind's name or a skill's id.
    std::string BehaviourID;

private:
    void OnInit(const Value& data) override;
    void OnCast() override;

    void OnPreCast(const SkillEvent& e);
};

} // namespace Trevalon
