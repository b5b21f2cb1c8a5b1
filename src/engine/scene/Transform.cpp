/*
 * Keeps an object's local position, rotation and scale, and derives its world matrix and world z
 * from them on demand. A setter that changes a value marks this transform and those below it
 * stale. The next LocalToWorld then rebuilds the cached matrix, after the parent has brought its
 * own up to date. World setters convert into the parent's space and go through the local ones.
 */
#include "engine/scene/Transform.h"

#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(Transform, Component)
    .Property("position", &Transform::LocalPosition, &Transform::SetLocalPosition)
    .Property("rotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
    .Property("scale", &Transform::LocalScale, &Transform::SetLocalScale)
    .Property("worldPosition", &Transform::Position);

namespace {

/// Below a mirrored parent, turning one way shows as turning the other.
float Handedness(const Transform& transform) {
    const Vec3 scale = transform.WorldScale();
    // One negative axis reverses the turn and two cancel out: (-1, 1) gives -1, but (-1, -1) gives
    // 1.
    return scale.x * scale.y < 0 ? -1.f : 1.f;
}

} // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (position == m_position) return;
    m_position = position;
    Invalidate();
}

void Transform::SetLocalRotation(float degrees) {
    if (degrees == m_rotation) return;
    m_rotation = degrees;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == m_scale) return;
    m_scale = scale;
    Invalidate();
}

Vec3 Transform::Position() const {
    // LocalToWorld also refreshes m_worldZ, so it must run before the z is read.
    const Vec2 origin = LocalToWorld().origin;
    return {origin, m_worldZ};
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

float Transform::Rotation() const {
    return Parent() ? Parent()->Rotation() + m_rotation * Handedness(*Parent()) : m_rotation;
}

void Transform::SetRotation(float degrees) {
    // Handedness is 1 or -1, so multiplying by it again undoes the factor in Rotation. Below a
    // mirrored parent turned by 30, asking for 50 stores -20, and 30 + -20 * -1 is 50.
    SetLocalRotation(Parent() ? (degrees - Parent()->Rotation()) * Handedness(*Parent()) : degrees);
}

Vec3 Transform::WorldScale() const { return Parent() ? Parent()->WorldScale() * m_scale : m_scale; }

const Affine& Transform::LocalToWorld() const {
    if (!m_isStale) return m_world;
    m_world = Affine::From(m_position, m_rotation, m_scale);
    m_worldZ = m_position.z;
    if (const Transform* parent = Parent()) {
        m_world = parent->LocalToWorld() * m_world;
        // The parent's z is up to date only because its LocalToWorld ran just before.
        m_worldZ += parent->m_worldZ;
    }
    m_isStale = false;
    return m_world;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const Vec2 point = LocalToWorld().Point(local);
    return {point, local.z + m_worldZ};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec2 point = LocalToWorld().Inverse().Point(world);
    return {point, world.z - m_worldZ};
}

Transform* Transform::Parent() const {
    const SceneObject* parent = GetObject()->Parent();
    return parent ? parent->GetTransform() : nullptr;
}

void Transform::Invalidate() {
    // Everything below a stale transform is stale already.
    if (std::exchange(m_isStale, true)) return;
    for (const SceneObject* child : GetObject()->ChildList()) child->GetTransform()->Invalidate();
    // Watchers hear of the first change after a rebuild; further ones return early until
    // LocalToWorld runs again.
    for (const Ref<Component>& watcher : m_watchers) {
        if (watcher) watcher->OnTransformChanged();
    }
}

} // namespace engine
