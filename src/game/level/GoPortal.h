#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/core/events/IGameEvent.h"

namespace Trevalon {

struct RaceEvent;

/// The portal that a race starts from. It runs the countdown, and so decides when the race begins on this client.
class GoPortal : public Component, public IGameEvent {
public:
    std::vector<Ref<SpriteRenderer>> countdownSprites;
    Ref<SpriteRenderer> eyesSprite;
    Ref<Transform> goPortalCenter;

    /// The latest one; making a portal destroys the one before.
    static Ref<GoPortal> Get();

    /// Lights count from 1. One that already shows is not faded in again.
    void ShowLight(int idx, float seconds);
    void HideLight(int idx, float seconds);
    void ShowEyes();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override { UnsubscribeAll(); }

    void OnCountdownStarted(const RaceEvent& e);
    Routine CountDown();
    Ref<SpriteRenderer> Light(int idx) const;

    bool eyesVisible = false;
    double m_startCountdownAtTime = -1;
};

} // namespace Trevalon
