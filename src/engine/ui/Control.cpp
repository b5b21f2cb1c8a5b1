/*
 * Keeps the press as a flag that the pointer handlers set and clear, and from which `Affect` picks
 * tint and offset anew at each painting.
 */
#include "engine/ui/Control.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Painter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

REFLECT(Control, Widget)
    .Field("interactable", &Control::interactable)
    .Field("normalColor", &Control::normalColor)
    .Field("pressedColor", &Control::pressedColor)
    .Field("disabledColor", &Control::disabledColor)
    .Field("pressDepth", &Control::pressDepth)
    .Field("disabledSprite", &Control::disabledSprite);

bool Control::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(*GetObject()); }

void Control::Affect(Painter& painter) const {
    // Without a `disabledSprite` the image's override is left alone, so other code can set it.
    if (const Ref<Image> image = disabledSprite ? GetComponent<Image>() : nullptr) {
        image->overrideSprite = interactable ? nullptr : disabledSprite;
    }
    // Only the control's own switch greys it; a group above stops presses but leaves the tint.
    if (!interactable) {
        painter = painter.Tinted(disabledColor);
    } else if (m_isPressed) {
        painter = painter.Tinted(pressedColor).Within({.origin = {0, -pressDepth}});
    } else {
        painter = painter.Tinted(normalColor);
    }
}

// Settled at the press: switching the control on while the pointer is held does not sink it.
void Control::OnPointerDown(const PointerEvent&) { m_isPressed = IsInteractable(); }

void Control::OnPointerUp(const PointerEvent&) { m_isPressed = false; }

void Control::OnDisable() { m_isPressed = false; }

} // namespace engine
