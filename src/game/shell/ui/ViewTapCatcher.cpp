/*
 * Polls input on each update while the screen is visible; the key counts wherever the pointer is,
 * a press only off the UI.
 */
#include "game/shell/ui/ViewTapCatcher.h"

#include "engine/app/Input.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/UiInput.h"

namespace Trevalon {

REFLECT(ViewTapCatcher, Component);

bool ViewTapCatcher::IsTouchOverUI() { return UiInput::IsOverUi(Input::PointerPosition()); }

void ViewTapCatcher::OnUpdate() {
    if (!view || !view->IsVisible) return;
    if (Input::TapKeyPressed() || (Input::PointerPressed() && !IsTouchOverUI())) view->OnClickAnywhere();
}

} // namespace Trevalon
