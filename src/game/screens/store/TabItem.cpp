/*
 * Turns a pooled tile into one offer of the store. OnCreate finds the parts, OnEnable clears what
 * the last offer left behind, and a public setter then fills in pictures and texts and installs
 * the tap action. Layouts may lack some parts, so several helpers accept null. The tap actions
 * hold their own copy, id or shared pointer of the offer, because they run long after the setter
 * has returned.
 */
#include "game/screens/store/TabItem.h"

#include "engine/motion/Tween.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ads_analytics/AdEvent.h"
#include "game/ads_analytics/Analytics.h"
#include "game/ads_analytics/ads/AdsMap.h"
#include "game/core/Helpers.h"
#include "game/core/localization/L.h"
#include "game/economy/LuaMarketCatalog.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/gear/GearPack.h"
#include "game/economy/ledger/Reward.h"
#include "game/economy/ledger/Store.h"
#include "game/screens/ShopEvent.h"
#include "game/screens/ShopText.h"
#include "game/screens/store/Diamonds.h"
#include "game/shell/ui/UISprites.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {
namespace {

template <class T>
Ref<T> Part(const SceneObject& tile, std::string_view name) {
    // A part that the layout lacks becomes null instead of an error, and the helpers that tolerate
    // this test for it.
    const Ref<SceneObject> child = tile.FindDescendant(name);
    return child ? child->GetComponent<T>() : nullptr;
}

// Either side may be missing from the layout, in which case only the other is switched.
void ShowInsteadOf(const Component* shown, const Component* hidden) {
    if (shown) shown->GetObject()->SetActive(true);
    if (hidden) hidden->GetObject()->SetActive(false);
}

/// The game takes no real money, so there is no payment step.
void Credit(const MarketCurrencyPack& pack) {
    // The ledger is credited first, so that the sync and the event come after the new balance.
    Store::Give(pack.CurrencyID, pack.Amount);
    Analytics::Resource("source", "HardCurrency", pack.ItemID, pack.Amount, pack.CurrencyID);
    UserEconomy::SyncInAppPurchases();
    ShopEvent::Emit(ShopEvent::PURCHASE_DIAMONDS);
}

} // namespace

REFLECT(TabItem, Component).Field("title", &TabItem::title);

void TabItem::OnCreate() {
    const SceneObject& tile = *GetObject();
    icon = Part<Image>(tile, "Icon");
    iconUp = Part<Image>(tile, "IconUp");
    priceIcon = Part<Image>(tile, "PriceIcon");
    description = Part<Label>(tile, "Description");
    amount = Part<Label>(tile, "Amount");
    price = Part<Label>(tile, "Price");
    freeAnim = tile.FindDescendant("FreeBtn");
    buyButton = GetComponent<Button>();
}

void TabItem::OnEnable() {
    // A reused tile may last have shown a video offer, and setting a text price does not switch
    // this off. The whole reset must precede the setter, or it would wipe the new title and price.
    freeAnim->SetActive(false);
    SetTitle("");
    // Offers that name no price cost nothing.
    SetPrice(L::T("button_get"));
}

void TabItem::SetCurrencyPackInfo(std::shared_ptr<CurrencyPackPI> item) {
    SetIcon(UISprites::Get("Shop", "shop_" + item->ItemID));
    SetPrice(ShopText::CurrencyIcon(item->CurrencyID) + std::to_string(item->Price));
    // SetDescription switches it on again when the tile is reused for another kind of offer.
    if (description) description->GetObject()->SetActive(false);
    SetAmount(std::to_string(item->Amount));
    buyButton->onClick.Set([item] {
        // Checked at the tap and not when the tile is built, since the balance can change while
        // the store is open.
        if (item->CanAfford()) {
            Store::Buy(item->ItemID, 1);
        } else {
            ViewManager::Show("NotEnoughDiamonds");
        }
    });
}

void TabItem::SetGearPackInfo(std::shared_ptr<GearPack> item) {
    SetTitle(L::T(item->ItemID + "_title"));
    SetIconUp(UISprites::Get("Shop", item->ItemID));
    SetAmount("");
    SetDescription(L::T(item->ItemID + "_info"));
    // The currency decides both the price shown and the tap action. Coins and diamonds show a
    // number, and "ads" shows the video mark. Anything else keeps the "button_get" text from
    // OnEnable, and a tap gives the pack at once.
    if (item->CurrencyID == "coins" || item->CurrencyID == "diamonds") {
        SetVirtualGearPackInfo(item);
    } else if (item->CurrencyID == "ads") {
        SetAdPackInfo(item);
    } else {
        buyButton->onClick.Set([item] { item->Give(); });
    }
}

void TabItem::SetVirtualGearPackInfo(std::shared_ptr<GearPack> item) {
    SetPrice(fmt::format("{}{}", ShopText::CurrencyIcon(item->CurrencyID), item->Price));
    buyButton->onClick.Set([item] {
        if (item->CanAfford()) {
            item->Give();
        } else {
            ViewManager::Show("ShopOverlay", "Coins");
        }
    });
}

void TabItem::SetAdPackInfo(std::shared_ptr<GearPack> item) {
    // Replaces the pack's own picture, which SetGearPackInfo has set just before this call.
    SetIconUp(UISprites::Get("Cards", "card_back_small"));
    ShowVideoPrice();
    buyButton->onClick.Set([item] {
        // The pack is given on completion, not on the tap. The captured pointer keeps it alive
        // while the video plays.
        AdEvent::Emit(AdEvent::ADS_SHOW_INCENTIVIZED, {},
                      {.placement = AdsMap::AD_GEAR_PACK_TAB, .OnComplete = [item] { item->Give(); }});
    });
}

void TabItem::SetAdPackInfo(const Reward& item) {
    SetIcon(UISprites::Get("Shop", "shop_diamonds_vxxsmall"));
    // Without gifts there is no first element to read, so the amount stays blank. Of several gifts
    // only the first is shown.
    SetAmount(item.Gifts.empty() ? ""
                                 : ShopText::CurrencyIcon(item.Gifts[0].ItemID) + std::to_string(item.Gifts[0].Amount));
    SetDescription("");
    ShowVideoPrice();
    // Keeps only the id, since the reward arrives by reference; EarnByVideo looks it up again
    // after the video.
    buyButton->onClick.Set([id = item.ItemID] { Diamonds::EarnByVideo(AdsMap::AD_DIAMOND_PACK_NOT_ENOUGH, id); });
}

void TabItem::SetPurchasableVirtualItemInfo(const MarketCurrencyPack& pack) {
    SetTitle(L::T(pack.ItemID + "_title"));
    SetDescription("");
    SetAmount(ShopText::CurrencyIcon("diamonds") + std::to_string(pack.Amount));
    SetIcon(UISprites::Get("Shop", "shop_" + pack.ItemID));
    // The pack is copied into the action, because the caller's list is local and gone by the time
    // of a tap.
    buyButton->onClick.Set([pack] { Credit(pack); });
}

void TabItem::ShowVideoPrice() {
    // Also hides the text price that OnEnable has put up.
    SetPriceIcon(UISprites::Get("Icons", "ui_home_icon_reward"));
    freeAnim->SetActive(true);
    Tween::Of(freeAnim).Play();
}

void TabItem::SetIcon(const Sprite* sprite) {
    icon->sprite = sprite;
    ShowInsteadOf(icon, iconUp);
}

void TabItem::SetIconUp(const Sprite* sprite) {
    iconUp->sprite = sprite;
    ShowInsteadOf(iconUp, icon);
}

void TabItem::SetPrice(std::string text) {
    // OnEnable calls this on any tile, so a layout without a price label has to be tolerated here.
    if (!price) return;
    L::SetText(price, std::move(text));
    ShowInsteadOf(price, priceIcon);
}

void TabItem::SetPriceIcon(const Sprite* sprite) {
    priceIcon->sprite = sprite;
    ShowInsteadOf(priceIcon, price);
}

void TabItem::SetAmount(std::string text) { L::SetText(amount, std::move(text)); }

void TabItem::SetTitle(std::string text) { L::SetText(title, std::move(text)); }

void TabItem::SetDescription(const std::string& text) {
    if (!description) return;
    // The placeholder is replaced after the bullets are added, so the icon's text does not itself
    // pass through Bulleted.
    L::SetText(description,
               Helpers::Replace(ShopText::Bulleted(text), "{diamond_icon}", ShopText::CurrencyIcon("diamonds")));
    description->GetObject()->SetActive(true);
}

} // namespace Trevalon
