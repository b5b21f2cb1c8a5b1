#pragma once

#include <vector>

#include "game/level/objects/ColliderTrigger.h"

namespace Trevalon {

class LeverTarget;

/// Moves its targets when a racer runs through it. Without a sprite it is a silent tripwire.
class Lever : public ColliderTrigger {
public:
    Ref<Transform> handle;
    bool IsReversable = false;
    std::vector<Ref<LeverTarget>> targets;
    Vec3 handleRotation{0};

    void Toggle() override;

private:
    void OnEnable() override;

    bool IsVisible = false;
};

} // namespace Trevalon
