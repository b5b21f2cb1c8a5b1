#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Something that a lever moves between two places. The name of the moved object picks its sound.
class LeverTarget : public Component {
public:
    float triggerDelay = 0;
    /// The move's duration in seconds.
    float moveSpeed = 1;
    Ref<Transform> moveTransform;

    /// Heads for the other place. A toggle during a move is lost.
    void Toggle();

private:
    friend struct LeverTargetReflection;

    void OnStart() override;
    void OnArrived();

    /// In the space of `moveTransform`.
    Vec3 m_endPosition{0};
    Vec3 m_startWorldPosition{0};
    Vec3 m_endWorldPosition{0};
    bool isMoving = false;
    bool isEnabled = false;
    bool isInitialized = false;
};

} // namespace Trevalon
