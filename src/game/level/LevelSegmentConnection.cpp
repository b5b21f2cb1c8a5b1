/*
 * Puts a segment's joint at its authored position on creation, and lets authoring move that
 * position to the nearest ground corner.
 */
#include "game/level/LevelSegmentConnection.h"

#include <algorithm>

#include "engine/physics/PathTerrain.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/level/LevelSegment.h"

namespace Trevalon {

REFLECT(LevelSegmentConnection, Component)
    .Field("m_position", &LevelSegmentConnection::m_position)
    .Field("m_snapToCollider", &LevelSegmentConnection::m_snapToCollider);

// A segment is made at the origin, so this is also the place in the world.
void LevelSegmentConnection::OnCreate() { GetTransform()->SetLocalPosition(m_position); }

void LevelSegmentConnection::FindClosestColliderVertex() {
    const Ref<LevelSegment> segment = GetComponentInParent<LevelSegment>();
    // With snapping off, or no segment or ground above it, the authored position is kept.
    if (!m_snapToCollider || !segment || !segment->GroundContainer()) return;

    std::vector<Vec3> corners;
    for (const auto& terrain : segment->GroundContainer()->GetComponentsInChildren<PathTerrain>()) {
        // Corners are shifted by their terrain's position to compare them with this object's world
        // position.
        for (const Vec2& corner : terrain->Outline())
            corners.push_back(Vec3(corner, 0) + terrain->GetTransform()->Position());
    }
    const auto distance = [here = GetTransform()->Position()](Vec3 corner) { return glm::distance(corner, here); };
    // Ground without corners resets the position to zero. The transform itself is not moved here.
    m_position = corners.empty() ? Vec3(0) : std::ranges::min(corners, {}, distance);
}

} // namespace Trevalon
