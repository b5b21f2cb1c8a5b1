#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/scene/Layer.h"

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    /// z is 0.
    Vec3 point{0};
    Vec2 normal{0};
    float distance = 0;
};

/// Questions to the colliders that are switched on, as they stand now. There are no dynamics: nothing moves by itself.
class Physics {
public:
    /// For those who move things themselves and want a default.
    static constexpr Vec2 kGravity{0, -9.81f};

    /// The nearest hit. Triggers count. A collider that the ray starts inside does not, nor does skimming level
    /// ground; a ray that starts on a surface finds it only when it points down.
    static std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask = LayerMask::All());
    static std::optional<RayHit> Linecast(Vec2 from, Vec2 to, LayerMask mask = LayerMask::All());

    /// All layers meet each other until told otherwise. Layers that do not meet neither block nor report contacts.
    static void SetLayersMeet(Layer a, Layer b, bool meet);
};

} // namespace engine
