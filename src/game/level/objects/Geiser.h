#pragma once

#include "engine/physics/Collider.h"
#include "game/core/timing/TimerTask.h"
#include "game/level/objects/NetworkTriggeredBehaviour.h"

namespace Trevalon {

/// Warns, erupts and rests. It freezes the racers who enter during an eruption.
class Geiser : public NetworkTriggeredBehaviour, public ITriggerListener {
public:
    float WarningTime = 1.5f;
    /// From the end of one eruption to the next, the warning included.
    float TriggerTime = 3;
    float ActiveTime = 1;

private:
    void OnStarted() override;
    void OnDestroyed() override { Clear(); }
    void OnRaceClosing() override { Clear(); }
    void OnTriggerEnter(Ref<Collider> other) override;

    void Warn();
    void Erupt();
    void Rest();
    void After(float seconds, void (Geiser::*phase)());
    void Clear();

    TimerTask::Ptr triggerTimer;
    bool IsCleared = false;
    bool IsFreezing = false;
};

} // namespace Trevalon
