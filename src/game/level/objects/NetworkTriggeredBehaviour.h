#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/core/events/IGameEvent.h"

namespace Trevalon {

/// A level object that runs on a cycle of its own once the room's shared start time is known. When that time has
/// already passed, it starts at once, in phase.
class NetworkTriggeredBehaviour : public Component, public IGameEvent {
protected:
    virtual void OnAwake() {}
    /// Every frame from the one in which it started.
    virtual void OnRunning() {}
    virtual void OnStarted() {}
    virtual void OnDestroyed() {}
    virtual void OnRaceClosing() {}

    bool IsRunning() const { return m_isRunning; }
    /// The same on every client; negative before the start time.
    float SecondsSinceStartTime() const;

private:
    void OnCreate() final { OnAwake(); }
    void OnEnable() final;
    void OnDisable() final { UnsubscribeAll(); }
    void OnDestroy() final { OnDestroyed(); }
    void OnUpdate() final;

    bool m_isRunning = false;
    std::optional<double> m_startTime;
    /// The game time of the frame in which it started, and how far the network time was past the start time then.
    double startLocalTime = -1;
    float networkStartTimeDiff = -1;
};

} // namespace Trevalon
