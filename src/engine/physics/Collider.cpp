/*
 * Keeps each collider's shape in world space and reports its changes to the physics world. Setters
 * store the local shape and call `Reshape`, which only marks the figure stale; `WorldFigure`
 * rebuilds it through the subclass's `MakeFigure` when it is next asked for. Enabling and
 * disabling add the collider to the world and remove it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

namespace engine {

REFLECT(Collider, Component).Property("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger);
REFLECT(BoxCollider, Collider)
    .Property("center", &BoxCollider::Center, &BoxCollider::SetCenter)
    .Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
REFLECT(CircleCollider, Collider)
    .Property("center", &CircleCollider::Center, &CircleCollider::SetCenter)
    .Property("radius", &CircleCollider::Radius, &CircleCollider::SetRadius);
REFLECT(PolygonCollider, Collider).Property("points", &PolygonCollider::Points, &PolygonCollider::SetPoints);

void Collider::SetTrigger(bool isTrigger) {
    m_isTrigger = isTrigger;
    Reshape();
}

const Figure& Collider::WorldFigure() const {
    // A template's colliders run no hooks, so nothing tells them of a change.
    if (m_isFigureStale || GetObject()->IsTemplate()) m_figure = MakeFigure(GetTransform()->LocalToWorld());
    m_isFigureStale = false;
    return m_figure;
}

void Collider::OnCreate() {
    WatchTransform();
    Reshape();
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Get().Remove(*this); }

// Every setter of the shape must end here, or `WorldFigure` goes on returning the old figure.
void Collider::Reshape() {
    m_isFigureStale = true;
    PhysicsWorld::Get().NoteChange(*this);
}

void BoxCollider::SetCenter(Vec3 center) {
    m_center = center;
    Reshape();
}

void BoxCollider::SetSize(Vec3 size) {
    m_size = size;
    Reshape();
}

Figure BoxCollider::MakeFigure(const Affine& toWorld) const {
    const Vec2 min = m_center - m_size / 2.f, max = m_center + m_size / 2.f;
    // The corners are transformed one by one, in order around the box, so a turned box stays exact
    // instead of growing to its bounds.
    const Vec2 corners[] = {toWorld.Point(min), toWorld.Point({max.x, min.y}), toWorld.Point(max),
                            toWorld.Point({min.x, max.y})};
    return Figure::Polygon(corners);
}

void CircleCollider::SetCenter(Vec3 center) {
    m_center = center;
    Reshape();
}

void CircleCollider::SetRadius(float radius) {
    m_radius = radius;
    Reshape();
}

Figure CircleCollider::MakeFigure(const Affine& toWorld) const {
    const Vec2 center = toWorld.Point(m_center);
    // A circle cannot become an ellipse, so the larger scale counts: radius 0.5 under a scale of 2
    // by 3 becomes 1.5.
    const float scale = std::max(glm::length(toWorld.xAxis), glm::length(toWorld.yAxis));
    // A capsule whose two ends coincide is a circle.
    return Figure::Capsule(center, center, std::abs(m_radius) * scale);
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    m_points = std::move(points);
    Reshape();
}

Figure PolygonCollider::MakeFigure(const Affine& toWorld) const {
    // Works on a copy, since `m_points` must stay local for the next rebuild.
    std::vector<Vec2> corners = m_points;
    for (Vec2& corner : corners) corner = toWorld.Point(corner);
    return Figure::Polygon(corners);
}

} // namespace engine
