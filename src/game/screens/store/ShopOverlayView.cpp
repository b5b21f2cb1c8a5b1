/*
 * Runs the store screen with one container of tiles per tab: selecting a tab empties the
 * containers and fills the chosen one from the pool. The show data picks the first tab, and later
 * taps on the selectors go through the same SelectTab. Balances are drawn on opening and again
 * when a currency's balance changes. The offer wall is not a tab but an ad, whose credits are paid
 * out through a claim dialog.
 */
#include "game/screens/store/ShopOverlayView.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/ui/ScrollView.h"
#include "game/ads_analytics/AdEvent.h"
#include "game/ads_analytics/ads/Ads.h"
#include "game/ads_analytics/ads/AdsMap.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Helpers.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/economy/LuaMarketCatalog.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/gear/GearPack.h"
#include "game/economy/ledger/Reward.h"
#include "game/economy/ledger/Store.h"
#include "game/screens/ShopEvent.h"
#include "game/screens/ShopText.h"
#include "game/screens/store/Diamonds.h"
#include "game/screens/store/TabItem.h"

namespace Trevalon {
namespace {

/// Packs for real money come after all others.
float SortKey(const std::shared_ptr<GearPack>& pack) {
    // The sort is ascending, so dividing by a million moves the other prices to the front: 500
    // coins becomes 0.0005 and comes before a real-money pack at 2. Among themselves, those other
    // packs compare by their bare number, whatever the currency.
    return pack->CurrencyID == "inapp" ? pack->Price : pack->Price / 1e6f;
}

Ref<TabItem> AddTile(Ref<SceneObject> tab) { return AssetPool::GetInto(R::TabItem, tab)->GetComponent<TabItem>(); }

} // namespace

REFLECT(ShopOverlayView, ModalView)
    .Field("tab_coins", &ShopOverlayView::tab_coins)
    .Field("tab_diamonds", &ShopOverlayView::tab_diamonds)
    .Field("tab_gear", &ShopOverlayView::tab_gear)
    .Field("tab_offer_wall", &ShopOverlayView::tab_offer_wall)
    .Field("tab_free", &ShopOverlayView::tab_free);

void ShopOverlayView::OnShow(const Value& data) {
    // Filled before SelectTab, which ignores names that are not in this map.
    tabRenders = {{"Coins", tab_coins},
                  {"Diamonds", tab_diamonds},
                  {"Gear", tab_gear},
                  {"SpecialOffer", tab_offer_wall},
                  {"Free", tab_free}};
    SelectTab(data.IsNil() ? "Coins" : data.ToText());
    SetupSelect();
    UpdateCurrency();
    On<ShopEvent>(ShopEvent::ITEM_BALANCE_UPDATED, [this](const ShopEvent& e) {
        // Compares the exact type, so updates of other kinds of items do not redraw the balances.
        if (e.item && typeid(*e.item) == typeid(VirtualCurrency)) UpdateCurrency();
    });
    AlwaysDestroy = true;
}

void ShopOverlayView::SelectTab(const std::string& tab) {
    // The offer wall has a container, which HideAllTabs covers, but cannot be selected. An unknown
    // name leaves the current tab as it is.
    if (tab == "SpecialOffer" || !tabRenders.contains(tab)) return;
    // Without recycling first, selecting the same tab twice would show its tiles twice.
    HideAllTabs();
    const Ref<SceneObject> content = tabRenders[tab];
    // Active before the tiles are added, because a tile's OnEnable resets its title and price and
    // must run before its setter.
    content->SetActive(true);
    SetChildActive(tab + "Select/Selected", true);
    if (tab == "Coins") LoadCoins();
    if (tab == "Diamonds") LoadDiamonds();
    if (tab == "Gear") LoadGear();
    SetTerm("Text_Shop", Helpers::ToLower(tab));

    const Ref<ScrollView> shelf = content->GetComponentInParent<ScrollView>();
    shelf->content = RectTransform::Of(content);
    // Otherwise the position reached in a long tab would carry over to the next one.
    shelf->SetHorizontalPosition(0);
}

void ShopOverlayView::HideAllTabs() {
    for (const auto& [tab, content] : tabRenders) {
        ExtensionMethods::RecycleChildren(content);
        content->SetActive(false);
        SetChildActive(tab + "Select/Selected", false);
    }
}

void ShopOverlayView::SetupSelect() {
    for (const std::string tab : {"Coins", "Diamonds", "Gear"})
        SetButtonAction(tab + "Select", [this, tab] { SelectTab(tab); });
    SetChildActive("OfferWallSelect", Ads::OFFER_WALL_ENABLED);
    SetButtonAction("OfferWallSelect", [this] {
        // The completion is a static method and does not touch this view, which may be closed
        // before the credits arrive.
        AdEvent::Emit(AdEvent::ADS_SHOW_OFFERWALL, this,
                      {.placement = AdsMap::AD_OFFERWALL, .OnCompleteWithResult = &OnOfferWallComplete});
    });
}

void ShopOverlayView::UpdateCurrency() {
    SetLabel("Balance_Coins", ShopText::Balance("coins"));
    SetLabel("Balance_Diamonds", ShopText::Balance("diamonds"));
}

void ShopOverlayView::LoadCoins() {
    for (const auto& item : Store::GetItemsByCategory(UserEconomy::CATEGORY_COINS)) {
        // Items of this category that are not currency packs fail the cast and get no tile.
        if (const auto pack = std::dynamic_pointer_cast<CurrencyPackPI>(item))
            AddTile(tab_coins)->SetCurrencyPackInfo(pack);
    }
}

void ShopOverlayView::LoadDiamonds() {
    // The video offer comes before the packs, and is left out if the store has no such reward.
    if (const auto reward = Store::GetRewardById(Diamonds::kVideoReward)) AddTile(tab_diamonds)->SetAdPackInfo(*reward);
    std::vector<MarketCurrencyPack> packs = LuaMarketCatalog().GetCurrencyPacks();
    std::ranges::sort(packs, {}, &MarketCurrencyPack::Amount);
    for (const MarketCurrencyPack& pack : packs) AddTile(tab_diamonds)->SetPurchasableVirtualItemInfo(pack);
}

void ShopOverlayView::LoadGear() {
    // A copy, so that filtering and sorting leave the store's own list alone. The packs themselves
    // are shared.
    std::vector<std::shared_ptr<GearPack>> packs = Store::gear;
    std::erase_if(packs, [](const auto& pack) { return !pack->ItemID.starts_with("gear_"); });
    // Stable, so packs with equal keys keep the store's order.
    std::ranges::stable_sort(packs, {}, SortKey);
    for (const auto& pack : packs) AddTile(tab_gear)->SetGearPackInfo(pack);
}

void ShopOverlayView::OnOfferWallComplete(int credits) {
    if (credits == 0) return;
    Diamonds::OfferClaim(credits, [credits] {
        Store::Give("diamonds", credits);
        UserEconomy::SyncVirtualItemPurchases();
    });
}

} // namespace Trevalon
