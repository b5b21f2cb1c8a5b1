#pragma once

#include <string>

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Hands a pick-up, its target, to its caster.
class BEHAVIOUR_COLLECT : public SkillBehaviour {
public:
    float Multiplier = 0;
    /// The name of the PlayerEvent that tells the racer.
    std::string Resource;

    bool CanStandAlone() const override { return false; }

private:
    void OnInit(const Value& data) override;
    void OnCast() override;
};

} // namespace Trevalon
