/*
 * Shows toasts through the one host kept in `s_instance`; without it the static calls do nothing.
 * Show takes a toast from the pool, lists it and starts its fade. The end of the fade and ClearAll
 * both lead to ClearNotification, which unlists the toast and gives it back to the pool.
 */
#include "game/social/Notifications.h"

#include <algorithm>

#include "engine/motion/Tween.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/social/NotificationMessage.h"

namespace Trevalon {

REFLECT(Notifications, Component).Field("grid", &Notifications::grid);

void Notifications::OnCreate() {
    s_instance = this;
    if (const auto place = RectTransform::Of(grid)) m_gridPlace = place->AnchoredPosition();
    On<UIEvent>(UIEvent::VIEW_HIDING, ClearAll);
}

Ref<SceneObject> Notifications::Show(const std::string& message, float fadeTime, float displayTime) {
    if (!s_instance) return nullptr;
    const Ref<SceneObject> object = AssetPool::GetInto(R::NotificationMessage, s_instance->grid);
    if (!object) return nullptr;

    s_instance->notificationList.push_back(object);
    object->SetAsFirstSibling();

    const Ref<NotificationMessage> toast = object->GetComponent<NotificationMessage>();
    L::SetText(toast->message, message);
    // With the default times a toast stays for 2 seconds, fades for 4, and is cleared after 6.
    Tween::Fade(toast->group, 0, fadeTime).Delay(displayTime).OnComplete([object] { ClearNotification(object); });
    return object;
}

void Notifications::ClearAll() {
    if (!s_instance) return;
    // Walks a copy, because ClearNotification erases from the list itself.
    for (const Ref<SceneObject> toast : std::vector(s_instance->notificationList)) ClearNotification(toast);
}

void Notifications::ShiftSideways(float by) {
    if (!s_instance) return;
    // Counted from the stored place, so shifts do not add up: 30 and then 50 ends at 50.
    if (const auto place = RectTransform::Of(s_instance->grid))
        place->SetAnchoredPosition(s_instance->m_gridPlace + Vec2{by, 0});
}

void Notifications::ClearNotification(Ref<SceneObject> n) {
    // A toast no longer listed has been cleared already, and must not be recycled twice.
    if (!s_instance || std::erase(s_instance->notificationList, n) == 0 || !n) return;
    // Its fade would otherwise go on in whichever toast reuses the object.
    Tween::Of(n->GetComponent<NotificationMessage>()->group).Kill();
    AssetPool::Recycle(n);
}

} // namespace Trevalon
