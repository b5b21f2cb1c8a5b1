/*
 * On every update copies the first world corner of its rectangle to the target; without a target
 * or a rectangle it does nothing.
 */
#include "game/shell/ui/UI_RectToWorld.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace Trevalon {

REFLECT(UI_RectToWorld, Component).Field("target", &UI_RectToWorld::target);

void UI_RectToWorld::OnUpdate() {
    const RectTransform* rectTransform = RectTransform::Of(GetTransform());
    if (target && rectTransform) target->SetPosition(rectTransform->WorldCorners().front());
}

} // namespace Trevalon
