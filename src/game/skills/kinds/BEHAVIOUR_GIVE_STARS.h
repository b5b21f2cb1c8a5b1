#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Adds stars to its target, on the client that controls it.
class BEHAVIOUR_GIVE_STARS : public SkillBehaviour {
public:
    float NumStars = 0;

private:
    void OnInit(const Value& data) override;
    void OnCast() override;

    void Give();
};

} // namespace Trevalon
