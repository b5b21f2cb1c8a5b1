#pragma once

#include "game/skills/kinds/Encounter.h"

namespace Trevalon {

/// Offers its parent each rival that passes its caster.
class BEHAVIOUR_PVP_OVERTAKEN : public Encounter {
    const char* EventName() const override;
};

} // namespace Trevalon
