#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

class Painter;

/// A component of a piece of UI. Its object's transform must be a `RectTransform`.
class Widget : public Component {
public:
    /// Throws when the object has none.
    RectTransform* GetRectTransform() const;

    /// Changes how the object and everything below it is drawn.
    virtual void Affect(Painter& /*painter*/) const {}
    /// In the object's own space, before its children.
    virtual void Draw(const Painter& /*painter*/) {}

    /// Whether the pointer can reach the object or anything below it, at that point of the object's own space.
    virtual bool Admits(Vec2 /*point*/) const { return true; }
    /// Whether the object itself stops the pointer there.
    virtual bool Catches(Vec2 /*point*/) const { return false; }
};

/// A widget that shows something in its rectangle.
class Graphic : public Widget {
public:
    Color color;
    /// Whether it stops the pointer, however transparent it is.
    bool raycastTarget = false;

    /// The size at which it shows best.
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeightAt(float width) = 0;
    float PreferredHeight() { return PreferredHeightAt(GetRectTransform()->Width()); }

    bool Catches(Vec2 point) const override;
};

} // namespace engine
