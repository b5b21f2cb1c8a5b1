/*
 * Answers a click, if the button is interactable, by calling the method named in `calls`, searched
 * for anew each time from the button's own object up to the root, and then invoking `onClick`.
 */
#include "engine/ui/Button.h"

#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(Button, Control).Field("calls", &Button::calls);

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (!calls.empty()) CallNamedMethod();
    onClick.Invoke();
}

void Button::CallNamedMethod() {
    for (Ref<SceneObject> object = GetObject(); object; object = object->Parent()) {
        for (Component* component : object->ComponentList()) {
            if (Instance::Of(*component).Call(calls)) return;
        }
    }
    Log::Fault(fmt::format("Nothing above {} has a method {}", GetObject()->Path(), calls));
}

} // namespace engine
