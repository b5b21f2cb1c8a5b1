/*
 * Compares the button's state with the last one seen on every update, and writes the alpha only on
 * a change.
 */
#include "game/shell/ui/TransferAlphaToGroup.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT(TransferAlphaToGroup, Component);

void TransferAlphaToGroup::OnCreate() {
    canvasGroup = GetComponent<CanvasGroup>();
    button = GetComponent<Button>();
    // Starting from the present state leaves the group's own alpha alone until the first switch.
    lastButtonState = button->interactable;
}

void TransferAlphaToGroup::OnUpdate() {
    if (button->interactable == lastButtonState) return;
    lastButtonState = button->interactable;
    canvasGroup->alpha = (lastButtonState ? button->normalColor : button->disabledColor).a;
}

} // namespace Trevalon
