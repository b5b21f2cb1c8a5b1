#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layer.h"
#include "game/characters/CharacterBehaviour.h"

namespace Trevalon {

class ActionTrigger;
class ActorDialogTrigger;
class CameraTrigger;
class ObstacleEffectorTrigger;
class ObstacleTrigger;

/// Turns the level's trigger volumes into what happens to a racer, on the client that controls it.
class CharacterCollision : public CharacterBehaviour, public ITriggerListener {
public:
    /// The reach of the looks upwards and downwards.
    Vec3 m_fromAboveVector{0, 3.5f, 0};
    LayerMask findGroundMask;
    LayerMask obstaclesMask;

    void OnAwake() override { SetupIgnoreCollision(); }
    void SetupIgnoreCollision();

    bool HasMovingPlatformAbove() const;
    /// Kills a racer of ours that stands in an obstacle. For the moment its invincibility ends.
    void CheckForOverObstacle();
    /// Sets the racer down below that point, and remembers the place as a safe one.
    void SetPositionToGround(Vec3 fromPosition);

private:
    void OnTriggerEnter(Ref<Collider> other) override;

    void HitObstacle(Ref<ObstacleTrigger> obstacle);
    void HitSpeedPad(Ref<ObstacleEffectorTrigger> pad);
    void EnterCameraPath(Ref<CameraTrigger> path);
    void EnterDialog(Ref<ActorDialogTrigger> dialog);
    void EnterAction(Ref<ActionTrigger> action);
    void DieOn(ObstacleTrigger& obstacle, float respawnTime);
};

} // namespace Trevalon
