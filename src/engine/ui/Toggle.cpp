/*
 * Flips a state on each click while interactable, and shows it by activating one of two marks.
 */
#include "engine/ui/Toggle.h"

#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(Toggle, Control)
    .Field("isOn", &Toggle::m_isOn)
    .Field("onMark", &Toggle::onMark)
    .Field("offMark", &Toggle::offMark);

void Toggle::SetOn(bool on) {
    if (on == m_isOn) return;
    m_isOn = on;
    // The marks change before the listeners run, so these find the new state already showing.
    ShowState();
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetOn(!m_isOn);
}

void Toggle::ShowState() {
    if (onMark) onMark->SetActive(m_isOn);
    if (offMark) offMark->SetActive(!m_isOn);
}

} // namespace engine
