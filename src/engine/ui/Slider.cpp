/*
 * Turns a press or drag into a value from 0 to 1 across the handle's parent, and shows it through
 * the fill and the handle's anchors.
 */
#include "engine/ui/Slider.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"

namespace engine {

REFLECT(Slider, Control).Field("value", &Slider::m_value).Field("fill", &Slider::fill).Field("handle", &Slider::handle);

void Slider::SetValue(float value) {
    value = Clamp01(value);
    // An unchanged value ends here, so a listener that sets the same value again does not start a
    // loop.
    if (value == m_value) return;
    m_value = value;
    ShowValue();
    onValueChanged.Invoke(value);
}

void Slider::OnPointerDown(const PointerEvent& event) { OnDrag(event); }

void Slider::OnDrag(const PointerEvent& event) {
    const RectTransform* track = handle ? RectTransform::Of(handle->Parent()) : nullptr;
    if (!track || track->Width() <= 0 || !IsInteractable()) return;
    SetValue((track->ScreenToLocal(event.position).x - track->LocalRect().x) / track->Width());
}

void Slider::ShowValue() {
    if (fill) fill->fillAmount = m_value;
    if (!handle) return;
    // Both horizontal anchors coincide at the value; the vertical ones stay as they were.
    handle->SetAnchorMin({m_value, handle->AnchorMin().y});
    handle->SetAnchorMax({m_value, handle->AnchorMax().y});
}

} // namespace engine
