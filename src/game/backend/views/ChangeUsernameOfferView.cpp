/*
 * Turns the rename popup into an offer with its own texts, records whether the player accepted or
 * declined, and closes itself once the new name is announced.
 */
#include "game/backend/views/ChangeUsernameOfferView.h"

#include "engine/reflect/Reflect.h"
#include "game/ads_analytics/Analytics.h"
#include "game/core/events/UIEvent.h"

namespace Trevalon {

REFLECT(ChangeUsernameOfferView, ChangeUsernameView);

void ChangeUsernameOfferView::OnShow(const Value& data) {
    // The base runs first because it sets Text_Header too, and the offer's header has to win.
    ChangeUsernameView::OnShow(data);
    SetTerm("Text_Header", "username_change_header_offer");
    SetTerm("Text_Offer", "username_change_offer");
    SetTerm("Text_Notnow", "username_change_notnow");

    On<UIEvent>(UIEvent::USERNAME_UPDATED, [this] {
        Analytics::SendActionEvent("UsernameOfferAccepted");
        Close();
    });
}

void ChangeUsernameOfferView::OnButton_Close() {
    Analytics::SendActionEvent("UsernameOfferDenied");
    ChangeUsernameView::OnButton_Close();
}

} // namespace Trevalon
