#pragma once

#include <string>

#include "game/skills/kinds/Filter.h"

namespace Trevalon {

struct SkillEvent;

/// Cancels a skill whenever any racer on this client is about to cast it.
class BEHAVIOUR_CAST_FILTER : public Filter {
public:
    std::string Skill;

private:
    void OnInit(const Value& data) override;
    void OnCast() override;

    void OnSkillCreated(const SkillEvent& e);
};

} // namespace Trevalon
