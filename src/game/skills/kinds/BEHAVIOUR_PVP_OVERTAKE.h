#pragma once

#include "game/skills/kinds/Encounter.h"

namespace Trevalon {

/// Offers its parent each rival that its caster passes.
class BEHAVIOUR_PVP_OVERTAKE : public Encounter {
    const char* EventName() const override;
};

} // namespace Trevalon
