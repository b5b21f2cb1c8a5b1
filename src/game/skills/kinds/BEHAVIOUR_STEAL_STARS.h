#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Takes stars from its target, on the client that controls it.
class BEHAVIOUR_STEAL_STARS : public SkillBehaviour {
public:
    int NumStars = 0;
    /// A share of the victim's stars, such as 0.5, in place of `NumStars`.
    float Percent = 0;
    bool GiveToThief = false;

private:
    void OnInit(const Value& data) override;
    void OnCast() override;

    void Steal();
};

} // namespace Trevalon
