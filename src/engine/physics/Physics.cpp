/*
 * Narrows a ray down to the colliders near its line, asks each figure for an exact hit and keeps
 * the nearest.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

/// Rays reach a little beside their line; see `Figure::Raycast`.
constexpr float kRayMargin = 0.01f;

} // namespace

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    // A zero vector cannot be normalised. Linecast between two equal points ends here too, with no
    // hit.
    if (direction == Vec2(0)) return {};
    direction = glm::normalize(direction);
    const Rect area = Expanded(Edge{origin, origin + direction * length}.Bounds(), kRayMargin);
    std::optional<RayHit> nearest;
    for (Collider* collider : PhysicsWorld::Get().CollidersIn(area, mask)) {
        const std::optional<FigureHit> hit = collider->WorldFigure().Raycast(origin, direction, length);
        // Colliders come oldest first, so with equal distances the one that was switched on
        // earlier wins.
        if (hit && (!nearest || hit->distance < nearest->distance))
            nearest = RayHit{collider, {hit->point, 0}, hit->normal, hit->distance};
    }
    return nearest;
}

std::optional<RayHit> Physics::Linecast(Vec2 from, Vec2 to, LayerMask mask) {
    return Raycast(from, to - from, glm::distance(from, to), mask);
}

void Physics::SetLayersMeet(Layer a, Layer b, bool meet) { PhysicsWorld::Get().SetLayersMeet(a, b, meet); }

} // namespace engine
