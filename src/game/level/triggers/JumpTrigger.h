#pragma once

#include "game/level/triggers/BaseTrigger.h"

namespace Trevalon {

/// Tells bots to jump, a tenth of a second after they enter.
class JumpTrigger : public BaseTrigger {
public:
    float jumpChance = 1;
    bool forceSingleJump = false;

    void UpdateColliderSize() override { FitBox(); }
};

} // namespace Trevalon
