/*
 * Checks the canvas group after each frame's updates and emits the event once; OnEnable arms it
 * again.
 */
#include "game/shell/ui/UIEvents_Reveal.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/events/UIEvent.h"

namespace Trevalon {

REFLECT(UIEvents_Reveal, Component)
    .Field("eventName", &UIEvents_Reveal::eventName)
    .Field("additionalData", &UIEvents_Reveal::additionalData);

void UIEvents_Reveal::OnLateUpdate() {
    constexpr float kShownAlpha = 0.9f;
    if (m_isAnnounced) return;
    const Ref<CanvasGroup> group = GetObject()->GetComponentInParent<CanvasGroup>();
    // Without a group there is no fade to wait for. With one, an alpha of 0.85 still waits and 0.9
    // announces.
    m_isAnnounced = !group || group->alpha >= kShownAlpha;
    if (m_isAnnounced) UIEvent::Emit(eventName, GetObject(), {.additionalData = additionalData});
}

} // namespace Trevalon
