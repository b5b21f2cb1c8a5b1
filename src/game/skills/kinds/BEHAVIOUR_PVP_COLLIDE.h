#pragma once

#include "game/skills/kinds/Encounter.h"

namespace Trevalon {

/// Offers its parent each rival that its caster touches.
class BEHAVIOUR_PVP_COLLIDE : public Encounter {
    const char* EventName() const override;
};

} // namespace Trevalon
