/*
 * Runs the card for a selected gear item. GEAR_SLOT_SELECTED brings the slot, whose item fills the
 * texts, prices and card background, and the button handlers then act on that same slot through
 * Gear. An item put on, taken off or sold closes the card, while an unlock keeps it open and
 * refreshes it. Selling and unlocking each pass through a question first. The handlers read the
 * slot's item without testing for it, so they rely on a filled slot having been selected before.
 */
#include "game/economy/gear/GearInfoPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Helpers.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/economy/gear/Gear.h"
#include "game/economy/gear/GearSlot.h"
#include "game/economy/ledger/Store.h"
#include "game/screens/ShopEvent.h"
#include "game/screens/ShopText.h"
#include "game/screens/home/ShopView.h"
#include "game/screens/store/Diamonds.h"
#include "game/shell/ui/UISprites.h"

namespace Trevalon {
namespace {

// Anchored heights of the title. A legendary card has the dragon head above, so its title sits 14
// units lower, at -111 instead of -97.
constexpr float kTitleY = -97;
constexpr float kTitleYBelowDragon = -111;

// Compared in lower case because the catalogue writes rarities in capitals: "LEGENDARY" becomes
// "legendary" and matches.
bool IsLegendary(const GearItem& item) { return Helpers::ToLower(item.rarety) == "legendary"; }

} // namespace

REFLECT(GearInfoPanel, View)
    .Field("title", &GearInfoPanel::title)
    .Field("info", &GearInfoPanel::info)
    .Field("equipButton", &GearInfoPanel::equipButton)
    .Field("sellButton", &GearInfoPanel::sellButton)
    .Field("skillIcon", &GearInfoPanel::skillIcon);

// The sell button only opens its question, and the sale itself hangs on "YesButton". Both "No"
// buttons pass null, which closes whichever question is up.
void GearInfoPanel::OnViewInit() {
    confirmSale = FindChild("ConfirmSale");
    confirmUnlock = FindChild("ConfirmUnlock");
    equipButton->onClick.Set(Bind(&GearInfoPanel::OnEquip));
    sellButton->onClick.Set(Bind([this] { Ask(confirmSale); }));
    SetButtonAction("CardBackground", [this] { Dismiss(); });
    SetButtonAction("NoButton", [this] { Ask(nullptr); });
    SetButtonAction("NoUnlockButton", [this] { Ask(nullptr); });
    SetButtonAction("YesButton", [this] { OnSell(); });
    SetButtonAction("YesUnlockButton", [this] { OnUnlock(); });
}

void GearInfoPanel::OnViewShow() {
    // Drops what an earlier showing subscribed, so that no event is handled twice after the view
    // is shown again.
    UnsubscribeAll();
    On(UIEvent::GEAR_SLOT_SELECTED, &GearInfoPanel::GearSlotSelected);
    On<UIEvent>({UIEvent::GEAR_ITEM_UNEQUIPED, UIEvent::GEAR_ITEM_EQUIPED, UIEvent::GEAR_ITEM_SOLD},
                &GearInfoPanel::ShowCharacterPreview);
    On(ShopEvent::ITEM_SELECTED, &GearInfoPanel::OnItemSelected);
    On<ClientEvent>(ClientEvent::LANGUAGE_CHANGE, &GearInfoPanel::InitGUI);
    ShowCharacterPreview();
}

void GearInfoPanel::ShowCharacterPreview() {
    GetObject()->SetActive(false);
    UIEvent::Emit(UIEvent::SHOW_CHARACTER_PREVIEW);
}

void GearInfoPanel::HideCharacterPreview() {
    GetObject()->SetActive(true);
    UIEvent::Emit(UIEvent::HIDE_CHARACTER_PREVIEW);
}

void GearInfoPanel::Dismiss() {
    ShowCharacterPreview();
    // The shared selection has to be cleared here, since SetSelected(false) only removes the
    // highlight and leaves `GearSlot::selection` pointing at the slot.
    if (const Ref<GearSlot> slot = std::exchange(GearSlot::selection, nullptr)) slot->SetSelected(false);
}

void GearInfoPanel::OnItemSelected(const ShopEvent& e) {
    if (e.view != "Shop") return;
    const bool isOwned = Store::GetItemBalance(e.inventoryID) > 0;
    UIEvent::Emit(isOwned ? UIEvent::HIDE_CHARACTER_INFO : UIEvent::SHOW_CHARACTER_INFO);
    const Ref<GearSlot> slot = GearSlot::selection;
    // The selection outlives a deselection, so its state is tested too. A hero's slot that was
    // emptied is no longer selected and does not bring the card back, but a button in the spare
    // gear list does even when its highlight is gone.
    if (isOwned && slot && (slot->Selected() || slot->IsInventoryUI)) {
        HideCharacterPreview();
    } else {
        ShowCharacterPreview();
    }
}

void GearInfoPanel::GearSlotSelected(const UIEvent& e) {
    const Ref<GearSlot> slot = e.sender.AsObject<GearSlot>();
    if (!slot || slot->IsEmpty()) return;
    // Set before InitGUI, which reads the item from here.
    selectedSlot = slot;
    InitGUI();

    const GearItem& item = *slot->GetItem();
    FindChild<Image>("CardBackground")->sprite =
        UISprites::Get("Cards", "gear_rarity_" + Helpers::ToLower(item.rarety));
    RectTransform* titleRect = title->GetRectTransform();
    titleRect->SetAnchoredPosition({titleRect->AnchoredPosition().x, IsLegendary(item) ? kTitleYBelowDragon : kTitleY});
    // A question about the item before must not be answered for this one.
    Ask(nullptr);
    HideCharacterPreview();
}

void GearInfoPanel::InitGUI() {
    // A language change can arrive before anything was selected, or after the selected slot was
    // emptied.
    if (!selectedSlot || selectedSlot->IsEmpty()) return;
    const GearItem& item = *selectedSlot->GetItem();
    // The tier lock is tested first, as in OnEquip, so the button's text agrees with what a click
    // does. At level 5 an item of tier 8 without the bypass reads "unlock", even if it is worn.
    SetTerm("EquipButtonTitle", GearSlot::IsTierLocked(item) ? "unlock"
                                : selectedSlot->IsEquiped()  ? "unequip"
                                                             : "equip");
    L::SetText(title, L::T(item.id + "_title"));
    L::SetText(info, ShopText::Bulleted(L::T(item.id + "_info")));
    if (skillIcon) skillIcon->sprite = UISprites::Get("Gear", item.id);
    SetLabel("SellPrice", ShopText::CurrencyIcon("coins") + std::to_string(item.sellPrice));
    SetLabel("UnlockSellPrice",
             ShopText::CurrencyIcon("diamonds") + std::to_string(Gear::GetGearCurrentUnlockPrice(item)));
}

void GearInfoPanel::DragonHeadVisibility(bool isVisible) {
    // The item is read only when the head may show, so hiding it works without an item.
    SetChildActive("DragonHead", isVisible && IsLegendary(*selectedSlot->GetItem()));
}

void GearInfoPanel::Ask(Ref<SceneObject> question) {
    // Each box is active only if it is the one asked for, so opening one closes the other, and
    // null matches neither.
    for (const Ref<SceneObject> box : {confirmSale, confirmUnlock}) box->SetActive(box == question);
    DragonHeadVisibility(!question);
}

void GearInfoPanel::OnEquip() {
    if (GearSlot::IsTierLocked(*selectedSlot->GetItem())) {
        Ask(confirmUnlock);
    } else {
        EquipGearSlot(*selectedSlot);
    }
}

void GearInfoPanel::EquipGearSlot(const GearSlot& slot) {
    // A pointer of its own, because GetItem returns a reference into the slot, which may be
    // emptied or refilled while Gear handles the change. The lambda below keeps a copy as well.
    const GearItem::Ptr item = slot.GetItem();
    if (slot.IsEquiped()) return Gear::Unequip(item);

    // The item goes to the hero's slot of its own kind, such as "Head".
    const Ref<GearSlot> target = ShopView::FindGearSlot(item->slot);
    if (!target) return;
    // The hero is looked up when this runs, not when it is made, which matters if it is run later.
    const auto wear = [item] { Gear::Equip(item, ShopView::selectedCharacter); };
    // Tested before the lock: a swap frees the place that it fills, so it needs no further slot.
    if (!target->IsEmpty()) {
        Gear::Swap(target->GetItem(), item);
    } else if (target->IsLocked) {
        ShopView::OnNoFreeSlots(wear);
    } else {
        wear();
    }
}

void GearInfoPanel::OnSell() {
    // Closed before the sale, while the slot still holds the item that the dragon head's test
    // reads.
    Ask(nullptr);
    Gear::Sell(selectedSlot->GetItem());
}

void GearInfoPanel::OnUnlock() {
    Ask(nullptr);
    const GearItem::Ptr item = selectedSlot->GetItem();
    // The price is taken while the tier gate still holds. If the payment does not go through, the
    // item stays locked and the card stays open.
    if (!Diamonds::SpendOrShop(Gear::GetGearCurrentUnlockPrice(*item))) return;
    Gear::Unlock(item);
    // Turns the button from "unlock" into what the item now allows, with no new selection needed.
    InitGUI();
}

} // namespace Trevalon
