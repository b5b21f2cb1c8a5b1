#pragma once

#include "engine/motion/Tween.h"
#include "game/core/Prelude.h"

#include <string_view>

namespace Trevalon {

enum class UITransitionDirection { TOP, BOTTOM, LEFT, RIGHT };

/// Sizes panels, and slides rectangles off the screen.
class UIHelpers {
public:
    static void ResizeHeightFromGrid(float paddingTop, float paddingBottom, const RectTransform* grid,
                                     RectTransform* panel, float minHeight = 0);
    static void ResizeHeight(float paddingTop, float paddingBottom, float height, RectTransform* panel);

    /// A kept tween with the id "UI" that slides the rectangle out over the edge that it is anchored to. With
    /// `complete` it is out at once, and playing the tween backwards slides it in.
    static Tween CreateHideAnchoredTween(RectTransform* rt, UITransitionDirection dir, float time,
                                         bool complete = false);
};

} // namespace Trevalon
