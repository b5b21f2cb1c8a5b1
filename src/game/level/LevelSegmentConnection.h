#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Where a segment joins the one before or after it.
class LevelSegmentConnection : public Component {
public:
    /// From the segment's origin.
    Vec3 Position() const { return m_position; }
    void SetPosition(Vec3 position) { m_position = position; }
    bool SnapToCollider() const { return m_snapToCollider; }
    void SetSnapToCollider(bool snap) { m_snapToCollider = snap; }

    /// For authoring: takes the nearest corner of the segment's ground for its position.
    void FindClosestColliderVertex();

private:
    friend struct LevelSegmentConnectionReflection;

    void OnCreate() override;

    Vec3 m_position{0};
    bool m_snapToCollider = true;
};

} // namespace Trevalon
