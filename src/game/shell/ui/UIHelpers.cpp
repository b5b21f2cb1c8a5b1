/*
 * Computes panel heights from their content, and builds the tween that carries a rectangle off the
 * screen.
 */
#include "game/shell/ui/UIHelpers.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Trevalon {

namespace {

// Changes one axis and keeps the other. At y = -20 with a height of 100, TOP gives 20 + 100 = 120;
// at x = 20 with a width of 200, LEFT gives -20 - 200 = -220.
Vec2 OffScreenPosition(const RectTransform& rect, UITransitionDirection direction) {
    const Vec2 at = rect.AnchoredPosition();
    switch (direction) {
        case UITransitionDirection::TOP: return {at.x, std::abs(at.y) + rect.Height()};
        case UITransitionDirection::BOTTOM: return {at.x, -at.y - rect.Height()};
        case UITransitionDirection::LEFT: return {-at.x - rect.Width(), at.y};
        case UITransitionDirection::RIGHT: return {std::abs(at.x) + rect.Width(), at.y};
    }
    return at;
}

} // namespace

void UIHelpers::ResizeHeightFromGrid(float paddingTop, float paddingBottom, const RectTransform* grid,
                                     RectTransform* panel, float minHeight) {
    // Paddings of 10 and 10 around a grid of 50 make 70, which a minHeight of 100 raises to 100.
    panel->SetSizeDelta({panel->Width(), std::max(paddingTop + grid->Height() + paddingBottom, minHeight)});
}

void UIHelpers::ResizeHeight(float paddingTop, float paddingBottom, float height, RectTransform* panel) {
    panel->SetSizeDelta({panel->Width(), paddingTop + height + paddingBottom});
}

Tween UIHelpers::CreateHideAnchoredTween(RectTransform* rt, UITransitionDirection dir, float time, bool complete) {
    // The target is worked out from the present position, so the rectangle must be at rest when
    // this is called.
    const Tween slide = Tween::AnchoredMove(rt, OffScreenPosition(*rt, dir), time).Linear().Keep().Id("UI");
    if (complete) slide.Complete();
    return slide;
}

} // namespace Trevalon
