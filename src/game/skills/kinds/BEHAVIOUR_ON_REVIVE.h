#pragma once

#include <string>

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

struct PlayerEvent;

/// Casts a skill whenever its caster revives.
class BEHAVIOUR_ON_REVIVE : public SkillBehaviour {
public:
    std::string Skill;
    /// The first revival ends the parent, whatever the roll.
    bool DeactivateOnCast = false;
    int SkillChance = 100;

    bool CanStandAlone() const override { return false; }

private:
    void OnInit(const Value& data) override;
    void OnCast() override;

    void OnRevived(const PlayerEvent& e);
};

} // namespace Trevalon
