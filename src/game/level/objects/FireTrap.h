#pragma once

#include "game/core/events/IGameEvent.h"
#include "game/level/objects/ColliderTrigger.h"

namespace Trevalon {

/// The first racer to pass makes it spark; a little later it burns for the rest of the race.
class FireTrap : public ColliderTrigger, public IGameEvent {
public:
    float triggerDelay = 2;
    Ref<Transform> killBox;
    Ref<SceneObject> sparksParticle;

    void Toggle() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }
    void OnDestroy() override { Clear(); }

    void Clear();

    bool IsCleared = false;
};

} // namespace Trevalon
