#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Trevalon {

enum class TriggerType {
    NONE = -1,
    LEVEL_OBSTACLE,
    LEVEL_OBSTACLE_EFFECTOR,
    LEVEL_JUMP,
    LEVEL_FINAL,
    LEVEL_CAMERA,
    ACTOR_DIALOG,
    ACTION
};

/// An invisible box in a level that tells a racer what happens there. Racers ignore one that is disabled.
class BaseTrigger : public Component {
public:
    TriggerType type = TriggerType::LEVEL_OBSTACLE;
    float height = 2;
    float width = 2;

    /// Sizes the object's box collider. Runs whenever the volume is enabled.
    virtual void UpdateColliderSize() {}

protected:
    void OnEnable() override { UpdateColliderSize(); }

    /// Stands a box of `width` by `height` on the origin, or that far to its right.
    void FitBox(float centerX = 0);
};

} // namespace Trevalon
