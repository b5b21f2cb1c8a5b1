#pragma once

#include "engine/ui/RectTransform.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Points the player at one control, by dimming its siblings and putting an arrow over it, until "UI_CONTROL_CLICKED"
/// comes from the control's rectangle.
class FocusControl {
public:
    /// An earlier focus must have ended.
    static void SetFocus(Ref<SceneObject> control);
    static void RemoveFocus();
    static bool IsFocusedRightNow(const RectTransform* rect) { return rect && focusedRect.Get() == rect; }

private:
    static constexpr Vec2 ARROW_MARGIN{1.2f, 1.2f};

    static void PlaceArrow();

    static inline Ref<SceneObject> focusedControl;
    static inline Ref<RectTransform> focusedRect;
    static inline Ref<SceneObject> overlay;
    static inline Ref<SceneObject> arrow;
    static inline int originalIdx = 0;
};

} // namespace Trevalon
