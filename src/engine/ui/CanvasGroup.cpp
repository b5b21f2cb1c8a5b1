/*
 * Alters a whole subtree instead of drawing anything itself: each widget swaps the painter it is
 * given for a tinted or clipped one, and answers whether the pointer may pass.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Painter.h"

namespace engine {

REFLECT(CanvasGroup, Widget)
    .Field("alpha", &CanvasGroup::alpha)
    .Field("interactable", &CanvasGroup::interactable)
    .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
REFLECT(RectMask, Widget);

// Climbs to the root, so one enabled group that is switched off decides; disabled groups are
// passed over.
bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

void CanvasGroup::Affect(Painter& painter) const { painter = painter.Tinted({1, 1, 1, Clamp01(alpha)}); }

void RectMask::Affect(Painter& painter) const { painter = painter.ClippedTo(GetRectTransform()->LocalRect()); }

bool RectMask::Admits(Vec2 point) const { return GetRectTransform()->LocalRect().Contains(point); }

} // namespace engine
