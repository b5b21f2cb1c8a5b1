#pragma once

#include <string>

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

struct SkillEvent;

/// Casts its "Call" children whenever a skill event has its caster as `target`.
class BEHAVIOUR_ON : public SkillBehaviour {
public:
    std::string Event;
    Definitions OnCallDefinitions;

private:
    void OnInit(const Value& data) override;
    void OnCast() override;

    void ExecuteCall(const SkillEvent& e);
};

} // namespace Trevalon
