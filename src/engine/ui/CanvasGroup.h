#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Shared transparency and input switches for its object and all below it. It also works from a plain object above a
/// canvas, such as the root of a screen.
class CanvasGroup : public Widget {
public:
    float alpha = 1;
    /// Off, the controls below still stop the pointer but do not react.
    bool interactable = true;
    /// Off, the pointer passes through everything below.
    bool blocksRaycasts = true;

    /// Whether no group at or above the object has switched its controls off.
    static bool AllowsInteraction(const SceneObject& object);

    void Affect(Painter& painter) const override;
    bool Admits(Vec2) const override { return blocksRaycasts; }
};

/// Clips its object and all below it to its rectangle, for the eye and for the pointer.
class RectMask : public Widget {
public:
    void Affect(Painter& painter) const override;
    bool Admits(Vec2 point) const override;
};

} // namespace engine
