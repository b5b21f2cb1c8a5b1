/*
 * Derives a rectangle and a local position from anchors, pivot, offset and size delta, and keeps
 * them current. Setters go through Change to Refresh, which passes a new rectangle on to the
 * children, since their anchors are fractions of it. Conversions to and from the screen go through
 * the canvas.
 */
#include "engine/ui/RectTransform.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"

namespace engine {

REFLECT(RectTransform, Transform)
    .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
    .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
    .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
    .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
    .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);

void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - AnchorBox().Size()); }

// Reverses the sum in Refresh: the offset is worked out from the position, so that the next
// Refresh arrives at the same place.
void RectTransform::SetLocalPosition(Vec3 position) {
    const Rect anchors = AnchorBox();
    m_anchoredPosition = Vec2(position) - (anchors.Min() + anchors.Size() * m_pivot);
    Transform::SetLocalPosition(position);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 low = m_rect.Min();
    const Vec2 high = m_rect.Max();
    return {TransformPoint({low, 0}), TransformPoint({low.x, high.y, 0}), TransformPoint({high, 0}),
            TransformPoint({high.x, low.y, 0})};
}

Rect RectTransform::ScreenRect() const { return Canvas::ScreenFrom(*this).Bounds(m_rect); }

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return Canvas::ScreenFrom(*this).Inverse().Point(screenPoint);
}

void RectTransform::Change(Vec2& field, Vec2 value) {
    if (field == value) return;
    field = value;
    Refresh();
}

void RectTransform::Refresh() {
    const Rect anchors = AnchorBox();
    const Vec3 position(anchors.Min() + anchors.Size() * m_pivot + m_anchoredPosition, LocalPosition().z);
    // Calls the base directly, since the override would work the offset out again.
    if (position != LocalPosition()) Transform::SetLocalPosition(position);

    // Between anchors 0 and 1 in a parent 200 wide, a delta of -20 gives a width of 180.
    const Vec2 size = anchors.Size() + m_sizeDelta;
    const Rect rect{-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
    // Children depend on this rectangle alone, not on where it lies, so a mere move ends here. The
    // field is set before they refresh because they read it.
    if (rect == m_rect) return;
    m_rect = rect;
    for (const SceneObject* child : GetObject()->ChildList()) {
        if (RectTransform* childRect = Of(child)) childRect->Refresh();
    }
}

/// In the parent's space.
Rect RectTransform::AnchorBox() const {
    const RectTransform* parent = Of(Parent());
    if (!parent) return {};
    const Rect& room = parent->m_rect;
    return Rect::Between(room.Min() + room.Size() * m_anchorMin, room.Min() + room.Size() * m_anchorMax);
}

} // namespace engine
