#pragma once

#include <string>

#include "game/level/triggers/BaseTrigger.h"

namespace Trevalon {

/// Emits an ActionTriggerEvent when the local player enters.
class ActionTrigger : public BaseTrigger {
public:
    /// The event's name and its data.
    std::string Method;
    std::string Data;

    void UpdateColliderSize() override { FitBox(); }
};

} // namespace Trevalon
