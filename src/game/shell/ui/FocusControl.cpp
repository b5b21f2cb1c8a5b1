/*
 * SetFocus moves one control to the end of its siblings, adds a pooled overlay and arrow under the
 * same parent, and waits for the control's click. RemoveFocus recycles both and restores the
 * control's place. The state is static, so there is one focus at a time.
 */
#include "game/shell/ui/FocusControl.h"

#include "engine/motion/Tween.h"
#include "game/core/events/UIEvent.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"

namespace Trevalon {

void FocusControl::SetFocus(Ref<SceneObject> control) {
    focusedControl = control;
    focusedRect = RectTransform::Of(control.Get());
    // Read before SetAsLastSibling changes it, since RemoveFocus puts the control back at this
    // index.
    originalIdx = control->SiblingIndex();

    overlay = AssetPool::GetInto(R::TransparentOverlay, control->Parent());
    control->SetAsLastSibling();
    arrow = AssetPool::GetInto(R::PointArrow, control->Parent());
    if (arrow) PlaceArrow();

    GameEvent::On<UIEvent>(focusedRect, UIEvent::UI_CONTROL_CLICKED, [](const UIEvent& e) {
        const Ref<RectTransform> clicked = e.sender.AsObject<RectTransform>();
        if (!IsFocusedRightNow(clicked)) return;
        RemoveFocus();
        // RemoveFocus has emptied focusedRect by now, so the subscription is ended through the
        // local reference.
        GameEvent::UnsubscribeAll(clicked);
    });
}

void FocusControl::PlaceArrow() {
    RectTransform* rect = RectTransform::Of(arrow.Get());
    rect->SetAnchorMin(focusedRect->AnchorMin());
    rect->SetAnchorMax(focusedRect->AnchorMax());
    // For a control 100 high the arrow goes 100 / 2 * 1.2 = 60 above the control's anchored
    // position.
    rect->SetAnchoredPosition(focusedRect->AnchoredPosition() + Vec2(0, focusedRect->Height() / 2 * ARROW_MARGIN.y));
}

void FocusControl::RemoveFocus() {
    if (arrow) Tween::Of(arrow).Kill();
    AssetPool::Recycle(std::exchange(overlay, nullptr));
    AssetPool::Recycle(std::exchange(arrow, nullptr));
    if (focusedControl) focusedControl->SetSiblingIndex(originalIdx);
    focusedControl = nullptr;
    focusedRect = nullptr;
}

} // namespace Trevalon
