#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/ui/BaseView.h"

namespace engine {
class Image;
} // namespace engine

namespace Trevalon {

class GearSlot;
class Inventory;
class PromotionBadge;
class ShopItemCarrousel;
struct GearItem;
struct ShopEvent;

/// The home screen: the player's hero, pet and gear, and the way into every race and most other screens. Each showing
/// has an instance of its own. Choosing and showing are in ShopView.cpp, the buttons in ShopViewButtons.cpp, their
/// badges in ShopViewBadges.cpp and the gear in ShopViewGear.cpp.
class ShopView : public BaseView {
public:
    /// The id of the hero on show, without "character_". The player need not own that hero.
    static inline std::string selectedCharacter;

    Ref<SceneObject> characterPage;
    Ref<SceneObject> petPage;
    /// The pet that stands beside an owned hero.
    Ref<SceneObject> companion;
    Ref<SceneObject> inventoryItemsGrid;
    Ref<SceneObject> gearBuyReminder;
    Ref<CanvasGroup> purchaseStatusDialog;
    Ref<PromotionBadge> promotionBadge;
    /// The picture behind each hero who is not from the jungle.
    std::map<std::string, std::string> heroBackgrounds;

    /// The hero's slot for that kind of gear, or none.
    static Ref<GearSlot> FindGearSlot(const std::string& slotType);
    /// Offers the hero on show one more slot, for diamonds.
    static void OnNoFreeSlots(Action OnSlotPurchase = {});

    void OnButton_Race();
    void OnButton_OfflinePractice();
    void OnButton_FriendRace();
    void OnButton_Leaderboards();
    void OnButton_Settings();
    void OnButton_News();
    void OnButton_Friends();
    void OnButton_Cards();
    void OnButton_Quests();

private:
    using GearPtr = std::shared_ptr<GearItem>;

    void SubscribeEvents() override;
    void InitGUI() override;
    void OnShow(const Value& data) override;
    void OnHide() override;

    void UpdateLevelBar();
    void UpdateCurrency();
    void SetLockButton();
    void ShowStatusAndHide(const std::string& statusMsg, bool hide);
    void OnPurchase(const ShopEvent& e);
    static void OnConnectionBack();
    static void GreetPlayer();

    void InitCarrousels();
    void ShowCharacterPage();
    void ShowPetPage();
    void OnItemSelected(const ShopEvent& e);
    /// These two take the store's id, and make an owned hero or pet the player's current one.
    void SelectCharacter(const std::string& inventoryID);
    void SelectPet(const std::string& inventoryID);
    void Choose(std::string& current, const std::string& id);
    void UpdateCharacterBackground(const std::string& id);
    void AnimateCharacter();
    void PlayFlourish();
    void ReturnToIdle();

    void SubscribeChatBadges();
    void SubscribeNewsBadge();
    /// The button appears once the contacts have come.
    void SetupChatButton();

    void BindButtons();
    /// Whether an online race may start. Offline it starts a practice race instead.
    bool ClaimOnlineRace();

    void SubscribeGearEvents();
    void InitGear();
    void EquipCharacterGear(const std::string& id);
    void ClearGearSlots();
    void HideSlots() { SetSlotsShown(false); }
    void ShowSlots() { SetSlotsShown(true); }
    void SetSlotsShown(bool areShown);
    void Render_AddGearItem(const GearPtr& item);
    void Render_RemoveGearItem(const GearPtr& item);
    void OnGearEquipped(const GearPtr& item);
    void OnGearUnequipped(const GearPtr& item);
    void OnGearSold(const GearPtr& item);
    void ShowGearHint();

    static constexpr auto kFlourishTimer = "charcterAnim";
    static constexpr auto kIdleTimer = "charcterAnimIdle";
    static constexpr auto kGearHintTimer = "gear_buy_reminder";

    static inline std::vector<Ref<GearSlot>> slots;
    std::vector<Ref<ShopItemCarrousel>> selectors;
    /// The buttons of the gear that nobody wears, by the item's hash.
    std::map<std::string, Ref<SceneObject>> inventorySlotsUI;
    Ref<Inventory> characterPreview;
    Ref<Inventory> petPreview;
    Ref<Image> characterBackground;
    Tween purchaseStatusTween;
    bool m_raceButtonPressed = false;
};

} // namespace Trevalon
