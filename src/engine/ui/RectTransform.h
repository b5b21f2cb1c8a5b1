#pragma once

#include <array>

#include "engine/scene/Transform.h"

namespace engine {

/// The transform of a piece of UI: a rectangle that hangs from anchors in its parent's rectangle. Lengths are in canvas
/// units and y points up. Its world position is its pivot, where the main camera sees it; see `Canvas`.
class RectTransform : public Transform {
public:
    /// Null when the object is no piece of UI.
    static RectTransform* Of(Transform* transform) { return dynamic_cast<RectTransform*>(transform); }
    static RectTransform* Of(const SceneObject* object) { return object ? Of(object->GetTransform()) : nullptr; }

    /// Fractions of the parent's rectangle. Where the two differ, the rectangle stretches with its parent.
    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMin(Vec2 anchor) { Change(m_anchorMin, anchor); }
    void SetAnchorMax(Vec2 anchor) { Change(m_anchorMax, anchor); }
    /// A fraction of its own rectangle.
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot) { Change(m_pivot, pivot); }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Change(m_anchoredPosition, position); }
    /// How much larger it is than the space between its anchors: its size, when they coincide.
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 size) { Change(m_sizeDelta, size); }

    /// In its own space, around the pivot.
    const Rect& LocalRect() const { return m_rect; }
    Vec2 Size() const { return m_rect.Size(); }
    float Width() const { return m_rect.width; }
    float Height() const { return m_rect.height; }
    /// Whatever the anchors.
    void SetSize(Vec2 size);

    void SetLocalPosition(Vec3 position) override;

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The box around it, in screen points.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

protected:
    void OnCreate() override { Refresh(); }
    void OnParentChanged() override { Refresh(); }

private:
    void Change(Vec2& field, Vec2 value);
    void Refresh();
    Rect AnchorBox() const;

    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    Vec2 m_anchoredPosition{0};
    Vec2 m_sizeDelta{100};
    Rect m_rect{-50, -50, 100, 100};
};

} // namespace engine
