/*
 * Shows the hero's gear in typed slots and the unworn gear as buttons in a grid. InitGear builds
 * both, EquipCharacterGear refills the slots whenever another hero is shown, and the gear events
 * then move single pieces between slot and grid. The grid buttons are pooled and found again by
 * item hash. The slot list is static, which lets static code look up a slot through FindGearSlot.
 */
#include <algorithm>

#include "game/core/Helpers.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/core/timing/Timer.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/gear/Gear.h"
#include "game/economy/gear/GearSlot.h"
#include "game/economy/ledger/Store.h"
#include "game/economy/ledger/VirtualItem.h"
#include "game/screens/home/ShopView.h"
#include "game/screens/store/Diamonds.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {
namespace {

// Used when the store has no entry for the slot unlock.
constexpr int kDefaultSlotPrice = 5;
constexpr float kGearHintSeconds = 5;

void RefreshLocks(const std::string& hero) { UIEvent::Emit(UIEvent::GEAR_SLOT_REFRESH_LOCK_STATE, hero); }

// An empty slot holds no other piece, so this is false for it. Pieces are told apart by hash, not
// by kind.
bool HoldsAnother(const GearSlot& slot, const GearItem& item) {
    return slot.GetItem() && slot.GetItem()->hash != item.hash;
}

} // namespace

Ref<GearSlot> ShopView::FindGearSlot(const std::string& slotType) {
    // The static list can outlast the view that filled it, so each reference is tested before it
    // is read.
    const auto found = std::ranges::find_if(slots, [&](auto slot) { return slot && slot->slotType == slotType; });
    return found != slots.end() ? *found : nullptr;
}

void ShopView::OnNoFreeSlots(Action OnSlotPurchase) {
    const auto slotItem = Store::GetItemByID<ConsumablePI>("unlock_gear_slot");
    const int price = slotItem ? slotItem->Price : kDefaultSlotPrice;
    const std::string question =
        L::T("not_enough_character_slots", "You need more free slots on this character. Unlock now for {diamonds} ?");
    // The price is fixed when the dialog opens, but selectedCharacter is read when the player
    // agrees. If the diamonds are not spent, neither the slot nor the callback follows.
    const auto unlock = [price, OnSlotPurchase] {
        if (!Diamonds::SpendOrShop(price)) return;
        Gear::IncreaseAvailablSlotsForCharacter(selectedCharacter);
        if (OnSlotPurchase) OnSlotPurchase();
    };
    ViewManager::ShowTwoButtonDialog(Helpers::Replace(question, "{diamonds}", Diamonds::Text(price)), L::T("unlock"),
                                     unlock, L::T("button_close"));
}

void ShopView::SubscribeGearEvents() {
    const std::pair<const char*, void (ShopView::*)(const GearPtr&)> handlers[] = {
        {UIEvent::GEAR_ITEM_ADDED, &ShopView::Render_AddGearItem},
        {UIEvent::GEAR_ITEM_EQUIPED, &ShopView::OnGearEquipped},
        {UIEvent::GEAR_ITEM_UNEQUIPED, &ShopView::OnGearUnequipped},
        {UIEvent::GEAR_ITEM_SOLD, &ShopView::OnGearSold}};
    for (const auto& [event, handler] : handlers) {
        // The member pointer is copied into the handler because the table is gone once this method
        // returns.
        On<UIEvent>(event,
                    [this, handler = handler](const UIEvent& e) { (this->*handler)(e.sender.AsRecord<GearItem>()); });
    }
}

// The grid buttons carry a GearSlot too. So the old ones are recycled before the hero's slots are
// collected, and the new ones are added only afterwards; otherwise FindGearSlot could return a
// button from the grid.
void ShopView::InitGear() {
    for (const auto& [hash, button] : std::exchange(inventorySlotsUI, {})) AssetPool::Recycle(button);
    slots = GetComponentsInChildren<GearSlot>(Search::IncludeInactive);
    for (const Ref<GearSlot> slot : slots) slot->IsInventoryUI = false;
    for (const GearPtr& item : Gear::inventory) Render_AddGearItem(item);
}

// The slots are emptied first because the next hero may wear fewer pieces, and the former hero's
// would stay in the rest. A piece whose kind has no slot is passed over.
void ShopView::EquipCharacterGear(const std::string& id) {
    ClearGearSlots();
    for (const GearPtr& item : Gear::GetGearForCharacter(id)) {
        if (const Ref<GearSlot> slot = FindGearSlot(item->slot)) slot->SetItem(item);
    }
    RefreshLocks(id);
}

void ShopView::ClearGearSlots() {
    for (const Ref<GearSlot> slot : slots) slot->Empty();
}

void ShopView::SetSlotsShown(bool areShown) {
    // The slots, the spare gear and the way to the gear store all lie on the panel.
    SetChildActive("GearPanel", areShown);
    SetChildActive("SwitchPetButton", areShown);
    companion->SetActive(areShown);
}

// Worn gear gets no button. An earlier button for the same hash is recycled first, since
// overwriting its map entry would leave it in the grid with nothing to find it by.
void ShopView::Render_AddGearItem(const GearPtr& item) {
    if (!item->equiped.empty()) return;
    Render_RemoveGearItem(item);
    const Ref<SceneObject> button = AssetPool::GetInto(R::GearItemButton, inventoryItemsGrid);
    const Ref<GearSlot> slot = button->GetComponent<GearSlot>();
    slot->SetItem(item);
    slot->SetSelected(false);
    slot->Unlock();
    inventorySlotsUI[item->hash] = button;
}

void ShopView::Render_RemoveGearItem(const GearPtr& item) {
    // extract returns an empty node for an unknown hash, so calling this for a piece without a
    // button does nothing.
    if (const auto entry = inventorySlotsUI.extract(item->hash)) AssetPool::Recycle(entry.mapped());
}

// The piece moves from grid to slot. Here the locks are refreshed for the hero named in the item,
// while the other two handlers use the hero on show.
void ShopView::OnGearEquipped(const GearPtr& item) {
    GearSlot::selection = nullptr;
    if (const Ref<GearSlot> slot = FindGearSlot(item->slot)) {
        slot->SetItem(item);
        slot->SetSelected(false);
    }
    Render_RemoveGearItem(item);
    RefreshLocks(item->equiped);
}

void ShopView::OnGearUnequipped(const GearPtr& item) {
    const Ref<GearSlot> slot = FindGearSlot(item->slot);
    // If piece B already sits in the slot when the event for piece A arrives, the slot is left
    // alone, so B is not wiped.
    if (!slot || HoldsAnother(*slot, *item)) return;
    slot->Empty();
    Render_AddGearItem(item);
    RefreshLocks(selectedCharacter);
}

void ShopView::OnGearSold(const GearPtr& item) {
    Render_RemoveGearItem(item);
    const Ref<GearSlot> slot = FindGearSlot(item->slot);
    // The sold piece may have been worn or spare. Selling a spare hat while the hero wears another
    // leaves the worn one in place, because the hashes differ.
    if (slot && !HoldsAnother(*slot, *item)) slot->Empty();
    GearSlot::selection = nullptr;
    RefreshLocks(selectedCharacter);
}

// Points to the gear store only when there is nothing spare to put on; an empty inventory counts
// as that too. The reminder goes after 5 seconds.
void ShopView::ShowGearHint() {
    if (std::ranges::any_of(Gear::inventory, [](const GearPtr& item) { return item->equiped.empty(); })) return;
    gearBuyReminder->SetActive(true);
    Timer::Wait(kGearHintSeconds, Bind([this] { gearBuyReminder->SetActive(false); }))
        ->Tag(kGearHintTimer)
        ->Unique()
        ->Start();
}

} // namespace Trevalon
