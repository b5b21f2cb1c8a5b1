#pragma once

#include <vector>

#include "engine/app/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Where an object is, relative to its parent and in the world. Rotation is in degrees, anticlockwise; a negative
/// scale mirrors. A position's z is only added up.
class Transform : public Component {
public:
    Vec3 LocalPosition() const { return m_position; }
    virtual void SetLocalPosition(Vec3 position);
    float LocalRotation() const { return m_rotation; }
    void SetLocalRotation(float degrees);
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    float Rotation() const;
    void SetRotation(float degrees);
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;

    const Affine& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Null at a root.
    Transform* Parent() const;

private:
    friend class Component;
    friend class SceneObject;

    void Invalidate();

    Vec3 m_position;
    float m_rotation = 0;
    Vec3 m_scale{1};
    mutable Affine m_world;
    mutable float m_worldZ = 0;
    mutable bool m_isStale = true;
    std::vector<Ref<Component>> m_watchers;
};

} // namespace engine
