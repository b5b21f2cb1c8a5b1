#pragma once

#include "game/skills/kinds/Death.h"

namespace Trevalon {

/// Turns its caster into a wisp, and starts the revival.
class BEHAVIOUR_DIE_DISAPPEAR : public Death {
    void OnCast() override;
};

} // namespace Trevalon
