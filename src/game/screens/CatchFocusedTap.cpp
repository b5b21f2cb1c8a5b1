/*
 * Turns a tap on its control into UI_CONTROL_CLICKED, but only while that control holds the focus;
 * at other times the tap sends nothing.
 */
#include "game/screens/CatchFocusedTap.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "game/core/events/UIEvent.h"
#include "game/shell/ui/FocusControl.h"

namespace Trevalon {

REFLECT(CatchFocusedTap, Component);

void CatchFocusedTap::OnPointerClick(const PointerEvent&) {
    RectTransform* rect = RectTransform::Of(GetTransform());
    if (FocusControl::IsFocusedRightNow(rect)) UIEvent::Emit(UIEvent::UI_CONTROL_CLICKED, rect);
}

} // namespace Trevalon
