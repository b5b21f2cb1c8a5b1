#pragma once

#include "game/level/objects/NetworkTriggeredBehaviour.h"

namespace Trevalon {

/// A swarm that digs itself out, crosses a stretch of ground and digs itself in again, over and over.
class Scarabs : public NetworkTriggeredBehaviour {
public:
    Ref<Transform> moveTransform;
    /// What shows and what harms.
    Ref<SceneObject> spriteContainer;
    /// Seconds of warning, of rest underground, and for the crossing.
    float spawnTime = 2;
    float waitTime = 1;
    float moveTime = 0;

private:
    friend struct ScarabsReflection;

    void OnStart() override;
    void OnStarted() override { Dig(); }
    void OnDestroyed() override;

    void Dig();
    void Cross();
    void Disappear();
    void After(float seconds, void (Scarabs::*phase)());

    Vec3 m_startPosition{0};
    /// From where it starts.
    Vec3 m_endPosition{0};
};

} // namespace Trevalon
