#pragma once

#include <vector>

#include "engine/physics/Figure.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;

/// Derive a component from this as well to hear of the contacts of the colliders on its own object (not those of its
/// children). A contact needs a trigger on at least one side, and both sides hear of it, at the end of a fixed step.
/// A collider that is switched off or destroyed loses its contacts without an exit on either side.
class ITriggerListener {
protected:
    ~ITriggerListener() = default;

    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}

private:
    friend class PhysicsWorld;

    /// In every later step of a contact. The default ends these calls, which is why an override cannot call it.
    virtual void OnTriggerStay(Ref<Collider> /*other*/) { m_wantsStay = false; }

    bool m_wantsStay = true;
};

/// An area that follows its object's transform, scale included. A solid one stops capsule controllers; a trigger only
/// reports contacts. Casts find both.
class Collider : public Component {
public:
    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger);
    /// The object's tag.
    const std::string& Tag() const { return GetObject()->Tag(); }

    /// In the world; up to date also while the collider is switched off.
    const Figure& WorldFigure() const;
    Rect Bounds() const { return WorldFigure().Bounds(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override { Reshape(); }

    /// To be called whenever `MakeFigure` would give something else.
    void Reshape();

private:
    friend class PhysicsWorld;
    friend struct ColliderReflection;

    virtual Figure MakeFigure(const Affine& toWorld) const = 0;
    virtual bool StopsControllers() const { return !m_isTrigger; }

    bool m_isTrigger = false;
    mutable Figure m_figure;
    mutable bool m_isFigureStale = true;
};

class BoxCollider : public Collider {
public:
    /// Depth is kept but plays no part.
    Vec3 Center() const { return m_center; }
    void SetCenter(Vec3 center);
    Vec3 Size() const { return m_size; }
    void SetSize(Vec3 size);

private:
    Figure MakeFigure(const Affine& toWorld) const override;

    Vec3 m_center{0};
    Vec3 m_size{1};
};

/// Stays round: the larger of the two scales applies.
class CircleCollider : public Collider {
public:
    Vec3 Center() const { return m_center; }
    void SetCenter(Vec3 center);
    float Radius() const { return m_radius; }
    void SetRadius(float radius);

private:
    Figure MakeFigure(const Affine& toWorld) const override;

    Vec3 m_center{0};
    float m_radius = 0.5f;
};

/// Any outline that does not cross itself.
class PolygonCollider : public Collider {
public:
    const std::vector<Vec2>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec2> points);

private:
    Figure MakeFigure(const Affine& toWorld) const override;

    std::vector<Vec2> m_points;
};

} // namespace engine
