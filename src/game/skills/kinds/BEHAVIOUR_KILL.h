#pragma once

#include "game/skills/kinds/Death.h"

namespace Trevalon {

/// Credits a kill by a weapon to the killer, and lets the victim die.
class BEHAVIOUR_KILL : public Death {
    void OnInit(const Value& data) override;
    void OnCast() override;

    void Announce();
};

} // namespace Trevalon
