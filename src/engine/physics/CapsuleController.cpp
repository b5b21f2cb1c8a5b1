/*
 * Joins the capsule sweep to the scene. `Move` scales the body by the transform, lets
 * `CapsuleMover` sweep it among the solids of the physics world, and keeps the result, whose
 * `grounded` feeds the next call.
 */
#include "engine/physics/CapsuleController.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

namespace engine {

REFLECT(CapsuleController, Collider)
    .Field("radius", &CapsuleController::m_radius)
    .Field("height", &CapsuleController::m_height)
    .Field("slopeLimit", &CapsuleController::m_slopeLimit)
    .Field("stepOffset", &CapsuleController::m_stepOffset);

void CapsuleController::Move(Vec2 offset) {
    // The sum is not finite if either part is infinite or NaN, so one test covers both.
    if (!IsActiveAndEnabled() || !std::isfinite(offset.x + offset.y)) return;
    Transform& transform = *GetTransform();
    const Vec3 position = transform.Position();
    const auto solids = [this](const Rect& area) { return PhysicsWorld::Get().SolidsFor(*this, area); };
    m_lastMove = CapsuleMover::Move(ScaledBody(transform.LocalToWorld()), solids, position, offset, IsGrounded());
    if (m_lastMove.feet != Vec2(position)) transform.SetPosition({m_lastMove.feet, position.z});
}

Figure CapsuleController::MakeFigure(const Affine& toWorld) const {
    const CapsuleMover::Body body = ScaledBody(toWorld);
    return Figure::Capsule(toWorld.origin + Vec2(0, body.radius), toWorld.origin + Vec2(0, body.height - body.radius),
                           body.radius);
}

CapsuleMover::Body CapsuleController::ScaledBody(const Affine& toWorld) const {
    const float widthScale = glm::length(toWorld.xAxis);
    const float radius = m_radius * widthScale;
    // The height never drops below the diameter, or the ends of the spine would swap: a radius of
    // 0.6 with a scaled height of 0.28 gives 1.2.
    return {radius, std::max(2 * radius, m_height * glm::length(toWorld.yAxis)), m_slopeLimit,
            m_stepOffset * widthScale};
}

} // namespace engine
