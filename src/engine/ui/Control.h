#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace engine {

class Sprite;

/// A widget that the player works. It needs a graphic on or below it that is a `raycastTarget`. Its state shows on
/// everything below it: it sinks and darkens while pressed, and greys while switched off.
class Control : public Widget, public IPointerPressHandler {
public:
    /// The control's own switch; a group above it can also switch it off.
    bool interactable = true;
    Color normalColor;
    Color pressedColor{0.86f, 0.86f, 0.86f, 1};
    Color disabledColor{0.72f, 0.72f, 0.72f, 1};
    /// In canvas units.
    float pressDepth = 0;
    /// For the image on the same object, while `interactable` is off.
    const Sprite* disabledSprite = nullptr;

    /// Whether it would react now.
    bool IsInteractable() const;

    void Affect(Painter& painter) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    bool m_isPressed = false;
};

} // namespace engine
