/*
 * Runs the collection screen: it opens on the cards with the gear hidden, and leads back to "Shop"
 * or on to the shop overlay. The free button emits a request for an incentivized ad and hands over
 * OpenFreePack as its completion, so the pack is opened only from that callback.
 */
#include "game/economy/cards/CardsView.h"

#include "engine/reflect/Reflect.h"
#include "game/ads_analytics/AdEvent.h"
#include "game/ads_analytics/ads/AdsMap.h"
#include "game/core/events/UIEvent.h"
#include "game/core/timing/Timer.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/ledger/Store.h"
#include "game/economy/ledger/VirtualItem.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {
namespace {

constexpr auto kFreePack = "booster_pack_3";
constexpr float kFreePackDelay = 0.1f;

void OpenFreePack() {
    const auto pack = Store::GetItemByID(kFreePack);
    if (!pack) return;
    Timer::Wait(kFreePackDelay, [pack] {
        // The pack is rolled, given and sent when the timer fires, not when the video completes.
        // The view receives the ids that were given.
        ViewManager::Show("CardPack", UserEconomy::OnBuyNewCardPack(*pack));
    })->Start();
}

} // namespace

REFLECT(CardsView, BaseView)
    .Field("cardsView", &CardsView::cardsView)
    .Field("gearView", &CardsView::gearView)
    .Method("OnButton_Free", &CardsView::OnButton_Free);

void CardsView::SubscribeEvents() {
    SetButtonAction("Button_Shop", &CardsView::ShowShop);
    On<UIEvent>(UIEvent::BACK_BUTTON, [this] {
        // With a modal on top, the back button must not close the screen beneath it.
        if (!ViewManager::IsAnyModalVisible()) OnButton_Close();
    });
    On<UIEvent>(UIEvent::GEAR_PACK_REWARD,
                [](const UIEvent& e) { ViewManager::Show("ChestReward", e.additionalData); });
}

void CardsView::OnShow(const Value&) {
    cardsView->SetActive(true);
    gearView->SetActive(false);
    SetChildActive("Button_Free", true);
    OverrideOnBackButton = true;
}

void CardsView::OnButton_Close() { ViewManager::TransitionTo("Shop"); }

void CardsView::ShowShop() { ViewManager::Show("ShopOverlay", "Gear"); }

void CardsView::OnButton_Free() {
    AdEvent::Emit(AdEvent::ADS_SHOW_INCENTIVIZED, this,
                  {.placement = AdsMap::AD_CARDS_VIEW_FREE_CARDS, .OnComplete = OpenFreePack});
}

} // namespace Trevalon
