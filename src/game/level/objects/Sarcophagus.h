#pragma once

#include "game/core/events/IGameEvent.h"
#include "game/level/objects/RaceNetworkObject.h"

namespace Trevalon {

class ObstacleTrigger;

/// Opens a while after a racer has passed, and is deadly until a while after the next one has.
class Sarcophagus : public RaceNetworkObject, public ITriggerListener, public IGameEvent {
public:
    float openCloseAfterTime = 2;
    Ref<SceneObject> openGO;
    Ref<SceneObject> closedGO;
    Ref<ObstacleTrigger> obstacleTrigger;
    Ref<BoxCollider> obstacleCollider;

    void GotCommand(const std::string& cmd) override;
    void TriggerToggleTimer();
    void Toggle();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }
    void OnDestroy() override { Clear(); }
    void OnTriggerEnter(Ref<Collider> other) override;

    void SetDeadly(bool deadly);
    void Clear();

    bool isTriggered = false;
    bool isOpen = false;
    bool isCleared = false;
};

} // namespace Trevalon
