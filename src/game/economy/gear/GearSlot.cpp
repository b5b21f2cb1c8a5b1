/*
 * Shows one gear item, or a placeholder picture, with its lock, highlight and tier label. A click
 * leads to one of three outcomes, for a locked, an empty or a filled slot. One static selection is
 * shared by all slots, so selecting one takes the highlight from the one before.
 */
#include "game/economy/gear/GearSlot.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/backend/User.h"
#include "game/core/Helpers.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/economy/gear/Gear.h"
#include "game/screens/home/ShopView.h"
#include "game/shell/ui/UISprites.h"

namespace Trevalon {

REFLECT(GearSlot, Component)
    .Field("IsInventoryUI", &GearSlot::IsInventoryUI)
    .Field("IsLocked", &GearSlot::IsLocked)
    .Property("IsEmpty", &GearSlot::IsEmpty);

// A level equal to the tier is enough: at tier 5, level 4 is locked and level 5 is not.
bool GearSlot::IsTierLocked(const GearItem& item) { return User::Current->level < item.tier && !item.bypassTierGate; }

void GearSlot::OnCreate() {
    icon = GetObject()->Find("Icon")->GetComponent<Image>();
    lockIcon = GetObject()->Find("Lock");
    if (const Ref<SceneObject> level = GetObject()->Find("Level")) tierLabel = level->GetComponent<Label>();
    background = GetComponent<Image>();
    // "HeadSlot" becomes "Head", which serves as the name of the placeholder picture in "Gear".
    slotType = Helpers::Replace(Name(), "Slot", "");
    GetComponent<Button>()->onClick.Add(Bind(&GearSlot::OnClick));
}

void GearSlot::OnEnable() {
    // The slot can be enabled many times, and the flag keeps it to one set of subscriptions.
    if (std::exchange(m_isSubscribed, true)) return;
    // The sender of this event is the hero's id as text.
    On<UIEvent>(UIEvent::GEAR_SLOT_REFRESH_LOCK_STATE, [this](const UIEvent& e) { UpdateLock(e.sender.ToText()); });
    On<ClientEvent>(ClientEvent::LANGUAGE_CHANGE, &GearSlot::UpdateTierLabel);
    On<UIEvent>(UIEvent::GEAR_ITEM_UNLOCKED, &GearSlot::UpdateTierLabel);
}

void GearSlot::OnClick() {
    // Tested before emptiness, since UpdateLock locks only empty slots and their clicks would
    // otherwise count as clicks on a free one.
    if (IsLocked) return ShopView::OnNoFreeSlots();
    if (IsEmpty()) return UIEvent::Emit(UIEvent::GEAR_EMPTY_SLOT_CLICKED);
    // Selected before the event goes out, so that listeners already find this slot in `selection`.
    SetSelected(true);
    UIEvent::Emit(UIEvent::GEAR_SLOT_SELECTED, this);
}

void GearSlot::SetItem(GearItem::Ptr shown) {
    item = std::move(shown);
    icon->sprite = UISprites::Get("Gear", item->id);
    UpdateTierLabel();
}

void GearSlot::Empty() {
    item = nullptr;
    icon->sprite = UISprites::Get("Gear", slotType);
    SetSelected(false);
}

bool GearSlot::IsEquiped() const { return item && !item->equiped.empty(); }

void GearSlot::SetSelected(bool isSelected) {
    if (isSelected) {
        // Deselecting the other slot does not touch `selection`, so the next line can simply
        // overwrite it.
        if (selection && selection != this) selection->SetSelected(false);
        selection = this;
    }
    selected = isSelected;
    background->sprite = UISprites::Get("Gear", isSelected ? "ui_home_icon_gold_base" : "ui_home_icon_character_base");
}

void GearSlot::SetLocked(bool isLocked) {
    IsLocked = isLocked;
    lockIcon->SetActive(isLocked);
}

void GearSlot::UpdateLock(const std::string& hero) {
    // A filled slot is never locked here. A hero with two places and two items keeps both of those
    // slots open, while the empty ones lock.
    if (!IsInventoryUI) SetLocked(IsEmpty() && !Gear::HasUnlockedSlotsForCharacter(hero));
}

void GearSlot::UpdateTierLabel() {
    if (!tierLabel || !item) return;
    L::SetText(tierLabel, fmt::format("{} {}", L::T("lvl"), item->tier));
    // Shown only in the spare gear list and only while the player's level is too low, so unlocking
    // the item hides it.
    tierLabel->GetObject()->SetActive(IsInventoryUI && IsTierLocked(*item));
}

} // namespace Trevalon
