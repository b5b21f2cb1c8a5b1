#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Spins its object.
class ZRotate : public Component {
public:
    /// Degrees per fixed step; the world is flat, so only z shows.
    Vec3 rotation{0};

private:
    void OnFixedUpdate() override;
};

} // namespace Trevalon
