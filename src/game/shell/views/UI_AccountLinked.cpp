/*
 * Shows the name and icon of the linked login service, or deactivates its own object. OnViewShow
 * does all the work and runs again on a language change, because the label is built from a
 * translated term.
 */
#include "game/shell/views/UI_AccountLinked.h"

#include "engine/reflect/Reflect.h"
#include "game/backend/User.h"
#include "game/backend/services/SocialHub.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/localization/L.h"
#include "game/shell/ui/UISprites.h"

namespace Trevalon {

REFLECT(UI_AccountLinked, View).Field("text", &UI_AccountLinked::text).Field("icon", &UI_AccountLinked::icon);

void UI_AccountLinked::OnViewInit() { On<ClientEvent>(ClientEvent::LANGUAGE_CHANGE, &UI_AccountLinked::OnViewShow); }

void UI_AccountLinked::OnViewShow() {
    const auto service = SocialHub::Current;
    // The null checks come first, so a missing service or user counts as not linked.
    const bool isLinked = service && User::Current && service->IsUserLinked(*User::Current);
    GetObject()->SetActive(isLinked);
    if (!isLinked) return;
    L::SetText(text, L::T("logged_in_with") + " " + service->ServiceName());
    icon->sprite = UISprites::Get("Social", "icon_service_" + service->ServiceName());
}

} // namespace Trevalon
