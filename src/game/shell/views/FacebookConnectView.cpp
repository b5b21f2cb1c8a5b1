/*
 * Offers the link, with the store's gift if there is one, and starts it on the button press. The
 * popup then stays until `SOCIAL_USER_LINKED` arrives, which closes it and leads to a reload or,
 * for some failures, an error dialog.
 */
#include "game/shell/views/FacebookConnectView.h"

#include "engine/reflect/Reflect.h"
#include "game/backend/services/FB_SocialService.h"
#include "game/core/Helpers.h"
#include "game/core/localization/L.h"
#include "game/economy/ledger/Reward.h"
#include "game/economy/ledger/Store.h"
#include "game/shell/ConnectionIntegrity.h"
#include "game/shell/GameBoot.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {

REFLECT(FacebookConnectView, ModalView).Method("OnButton_Connect", &FacebookConnectView::OnButton_Connect);

void FacebookConnectView::SubscribeEvents() { On(ClientEvent::SOCIAL_USER_LINKED, &FacebookConnectView::OnLinked); }

void FacebookConnectView::OnViewShow() {
    const auto reward = Store::GetRewardById("facebook_connect");
    const bool hasGift = reward && !reward->Gifts.empty();
    // The label's parent is switched, so whatever surrounds the text goes with it. A reward with
    // an empty gift list hides it too.
    GetLabel("Text_Diamonds")->GetObject()->Parent()->SetActive(hasGift);
    if (hasGift)
        SetLabel("Text_Diamonds", Helpers::Format(L::T("facebook_connect_diamonds"), {reward->Gifts.front().Amount}));
}

void FacebookConnectView::OnButton_Connect() {
    if (ConnectionIntegrity::IsOnlineWithDialog()) std::make_shared<FB_SocialService>()->LinkRemoteUser();
}

void FacebookConnectView::OnLinked(const ClientEvent& e) {
    Close();
    // An event that was emitted without a sender carries its class in that place.
    const bool hasSender = !e.sender.IsNil() && !e.sender.GetType();
    // Failures other than a failed login get a dialog only without a sender; with one, the popup
    // just closes.
    if (e.errorCode == ErrorCode::SUCCESS) {
        GameBoot::ReloadApp();
    } else if (e.errorCode == ErrorCode::FACEBOOK_LOGIN_FAILED || !hasSender) {
        ViewManager::ShowErrorDialog(L::T("error_failed_link"));
    }
}

} // namespace Trevalon
