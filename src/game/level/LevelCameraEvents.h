#pragma once

#include "engine/scene/Component.h"
#include "game/core/events/IGameEvent.h"

namespace Trevalon {

class LevelCamera;

/// Takes the LevelCamera of its object through the phases of a race.
class LevelCameraEvents : public Component, public IGameEvent {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }

    void FrameStart();
    void FollowLocalRacer();

    Ref<LevelCamera> m_camera;
};

} // namespace Trevalon
