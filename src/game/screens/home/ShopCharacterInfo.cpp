/*
 * Fills the panel from one store id, kept in selectedInventory. The id comes from the player's
 * current hero or pet when the view shows, and afterwards from ITEM_SELECTED events. PopulateInfo
 * turns it into texts, price and buttons. Buying only sends the request to the store; the outcome
 * comes back as an event, which OnPurchased or OnPurchaseFailed handles.
 */
#include "game/screens/home/ShopCharacterInfo.h"

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/backend/User.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/ledger/Store.h"
#include "game/economy/ledger/VirtualItem.h"
#include "game/screens/ShopEvent.h"
#include "game/screens/ShopText.h"
#include "game/screens/home/ShopView.h"
#include "game/shell/ui/UISprites.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {

REFLECT(ShopCharacterInfo, View)
    .Field("category", &ShopCharacterInfo::category)
    .Field("view", &ShopCharacterInfo::view)
    .Field("characterSkillInfo", &ShopCharacterInfo::characterSkillInfo)
    .Field("characterSkillInfoCloseArea", &ShopCharacterInfo::characterSkillInfoCloseArea)
    .Method("OnButton_Buy", &ShopCharacterInfo::OnButton_Buy);

void ShopCharacterInfo::OnViewInit() {
    characterInfoButton = FindChild<Button>("CharacterName/Button_CharacterInfo");
    characterInfoButton->onClick.Set(Bind(&ShopCharacterInfo::ShowCharacterInfo));
    characterSkillInfoCloseArea->onClick.Set(Bind(&ShopCharacterInfo::HideCharacterInfo));
}

void ShopCharacterInfo::OnViewShow() {
    // The texts are looked up when they are set, so a new language means filling the panel again
    // with the same item.
    On<ClientEvent>(ClientEvent::LANGUAGE_CHANGE, [this] { PopulateInfo(selectedInventory); });
    On<ShopEvent>(ShopEvent::ITEM_SELECTED, [this](const ShopEvent& e) {
        // Both must match, so that a hero panel ignores pets and a panel on one screen ignores
        // choices made on another.
        if (e.inventoryCategory == category && e.view == view) PopulateInfo(e.inventoryID);
    });
    On(ShopEvent::ITEM_PURCHASE_SUCCESS, &ShopCharacterInfo::OnPurchased);
    On(ShopEvent::ITEM_PURCHASE_FAILED, &ShopCharacterInfo::OnPurchaseFailed);
    On<UIEvent>(UIEvent::SHOW_CHARACTER_INFO, &ShopCharacterInfo::ShowCharacterInfo);
    On<UIEvent>(UIEvent::HIDE_CHARACTER_INFO, &ShopCharacterInfo::HideCharacterInfo);

    const User& user = *User::Current;
    // The user record holds bare names, while the store's ids carry a prefix: "dutch" becomes
    // "character_dutch".
    PopulateInfo(category == UserEconomy::CATEGORY_CHARACTERS ? "character_" + user.inventory : "pet_" + user.pet_id);
    HideCharacterInfo();
}

void ShopCharacterInfo::PopulateInfo(const std::string& inventoryID) {
    // With no id the panel keeps what it shows, and selectedInventory stays as it was.
    if (inventoryID.empty()) return;
    selectedInventory = inventoryID;
    SetLabel("Text_CharacterDescription", ShopText::Bulleted(L::T(inventoryID + "_description")));
    SetLabel("Text_CharacterName", ShopText::UpperCase(L::T(inventoryID + "_title")));
    PopulateSkill();
    const bool isOwned = Store::GetItemBalance(inventoryID) != 0;
    SetChildActive("Button_Buy", !isOwned);
    isOwned ? EnableCharacterInfoButton() : DisableCharacterInfoButton();
    // An id that the store does not list as purchasable leaves the price blank.
    const auto item = Store::GetItemByID<PurchasableItem>(inventoryID);
    SetLabel("Text_CharacterPrice", item ? ShopText::CurrencyIcon(item->CurrencyID) + std::to_string(item->Price) : "");
}

// Goes by ShopView::selectedCharacter and not by selectedInventory, so the choice there must be up
// to date before PopulateInfo runs. The text, title and icon all derive from the one "skill_" key.
void ShopCharacterInfo::PopulateSkill() {
    const std::string skill = "skill_" + ShopView::selectedCharacter;
    SetLabel("Text_SkillInfo", ShopText::Bulleted(L::T(skill + "_info", skill)));
    SetTerm("Text_SkillName", skill + "_title", skill);
    FindChild<Image>("SkillIcon")->sprite = UISprites::Get("Skills", "icon_" + skill);
}

void ShopCharacterInfo::EnableCharacterInfoButton() { ShowInfoButton(true); }

void ShopCharacterInfo::DisableCharacterInfoButton() { ShowInfoButton(false); }

// The three change together: the hint to tap, the button that opens the details and the area that
// closes them.
void ShopCharacterInfo::ShowInfoButton(bool isShown) {
    SetChildActive("Text_TapToClose", isShown);
    characterInfoButton->GetObject()->SetActive(isShown);
    characterSkillInfoCloseArea->SetEnabled(isShown);
}

void ShopCharacterInfo::OnButton_Buy() {
    const auto item = Store::GetItemByID<PurchasableItem>(selectedInventory);
    if (!item) return;
    // Nothing is bought here. The overlay opens at the currency that the player is short of.
    if (!item->CanAfford()) return ViewManager::Show("ShopOverlay", item->CurrencyID == "coins" ? "Coins" : "Diamonds");
    Store::Buy(selectedInventory, 1);
    // Sparkles for the tap itself, without waiting to hear whether the purchase went through.
    UIEvent::Emit(UIEvent::SPARKLE_TAP, FindChild("Button_Buy"));
}

// Switches the panel from buying to owning without filling it again, as the texts stay the same.
// Purchases in another category are left to the panels that show them.
void ShopCharacterInfo::OnPurchased(const ShopEvent& e) {
    if (e.item->Category != category) return;
    HideCharacterInfo();
    SetChildActive("Button_Buy", false);
    EnableCharacterInfoButton();
}

// The buttons stay as they are, so the player can try again. The event may come without an item,
// hence the check before its category is read.
void ShopCharacterInfo::OnPurchaseFailed(const ShopEvent& e) {
    if (e.item && e.item->Category == category)
        Log::Info("Failed to buy: " + e.item->ItemID + " reason: " + EnumName(e.errorCode));
}

} // namespace Trevalon
