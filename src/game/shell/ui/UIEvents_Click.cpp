/*
 * Emits the chosen UIEvent on pointer down. An object without a button emits it too; with one, its
 * interactable flag decides.
 */
#include "game/shell/ui/UIEvents_Click.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "game/core/events/UIEvent.h"
#include "game/devtools/EditorAttributes.h"

namespace Trevalon {

REFLECT(UIEvents_Click, Component)
    .Field("eventName", &UIEvents_Click::eventName)
    .Mark(EventDropDownAttribute{&TypeOf<UIEvent>()});

void UIEvents_Click::OnPointerDown(const PointerEvent&) {
    const Ref<Button> button = GetComponent<Button>();
    if (!button || button->interactable) UIEvent::Emit(eventName);
}

} // namespace Trevalon
