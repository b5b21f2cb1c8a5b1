#pragma once

#include "engine/scene/Component.h"
#include "game/core/events/IGameEvent.h"

namespace Trevalon {

/// Marks the copy of a racer that poses on the podium. It outlives its racer, and goes with the race screen.
class CharacterClone : public Component, public IGameEvent {
private:
    void OnCreate() override;
    void OnDestroy() override { UnsubscribeAll(); }
};

} // namespace Trevalon
