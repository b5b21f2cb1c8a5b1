/*
 * Runs the hero, pet, currency and status displays of the home screen. OnShow looks up the
 * previews, fills the gear, starts the swipe strips and then settles on the hero page. A strip
 * announces its centred item with ITEM_SELECTED, OnItemSelected hands it to SelectCharacter or
 * SelectPet, and an item the player owns goes on to Choose, which writes it into User::Current and
 * syncs it. OnPurchase joins the same path. Store ids carry a "character_" or "pet_" prefix, while
 * User, the previews and selectedCharacter use the bare id. Tagged timers animate the hero until
 * OnHide stops them.
 */
#include "game/screens/home/ShopView.h"

#include <map>

#include "engine/app/Device.h"
#include "engine/app/Random.h"
#include "engine/motion/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/audio_fx/Audio.h"
#include "game/backend/User.h"
#include "game/characters/rig/FaceExpression.h"
#include "game/characters/rig/Inventory.h"
#include "game/characters/rig/InventoryModel.h"
#include "game/core/Helpers.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/core/timing/Timer.h"
#include "game/economy/GameBalance.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/gear/Gear.h"
#include "game/economy/ledger/Store.h"
#include "game/economy/ledger/VirtualItem.h"
#include "game/screens/ShopEvent.h"
#include "game/screens/ShopText.h"
#include "game/screens/home/PromotionBadge.h"
#include "game/screens/home/ShopItemCarrousel.h"
#include "game/shell/GameBoot.h"
#include "game/shell/Globals.h"
#include "game/shell/ui/UISprites.h"
#include "game/shell/ui/UI_Button.h"
#include "game/shell/ui/ViewManager.h"
#include "game/shell/views/GenericDialogView.h"
#include "game/shell/views/LoadingScreen.h"
#include "game/shell/views/RatePopupView.h"
#include "game/social/NotificationPopup.h"
#include "game/social/friends/UserFriends.h"
#include "game/social/friends/UserRequests.h"

namespace Trevalon {
namespace {

// The hero goes back to idle 3.2 seconds into the 8, which leaves 4.8 seconds of idling before the
// next flourish. kFlourishSeconds must stay the shorter of the two, or a flourish would begin
// before the last one had ended.
constexpr float kFlourishEverySeconds = 8;
constexpr float kFlourishSeconds = 3.2f;
constexpr float kStatusSeconds = 0.3f;
constexpr float kStatusFadeSeconds = 2;
constexpr float kPushQuestionDelay = 1;
constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

// Takes the store's id with its prefix, not the bare id that User keeps.
bool IsOwned(const std::string& inventoryID) { return Store::GetItemBalance(inventoryID) > 0; }

bool CoinToss() { return Random::Value() > 0.5f; }

} // namespace

// These names are looked up as strings, so renaming a member here also breaks whatever refers to
// it by name. BindButtons does not bind the OnButton_ methods; they are exposed through this
// table.
REFLECT(ShopView, BaseView)
    .StaticField("selectedCharacter", &ShopView::selectedCharacter)
    .Field("characterPage", &ShopView::characterPage)
    .Field("petPage", &ShopView::petPage)
    .Field("companion", &ShopView::companion)
    .Field("inventoryItemsGrid", &ShopView::inventoryItemsGrid)
    .Field("gearBuyReminder", &ShopView::gearBuyReminder)
    .Field("purchaseStatusDialog", &ShopView::purchaseStatusDialog)
    .Field("promotionBadge", &ShopView::promotionBadge)
    .Field("heroBackgrounds", &ShopView::heroBackgrounds)
    .Method("OnButton_Race", &ShopView::OnButton_Race)
    .Method("OnButton_OfflinePractice", &ShopView::OnButton_OfflinePractice)
    .Method("OnButton_FriendRace", &ShopView::OnButton_FriendRace)
    .Method("OnButton_Leaderboards", &ShopView::OnButton_Leaderboards)
    .Method("OnButton_Settings", &ShopView::OnButton_Settings)
    .Method("OnButton_News", &ShopView::OnButton_News)
    .Method("OnButton_Friends", &ShopView::OnButton_Friends)
    .Method("OnButton_Cards", &ShopView::OnButton_Cards)
    .Method("OnButton_Quests", &ShopView::OnButton_Quests);

void ShopView::SubscribeEvents() {
    // A show of the visible screen would otherwise pay for every sale twice.
    UnsubscribeAll();
    SubscribeChatBadges();
    SubscribeNewsBadge();
    promotionBadge->SetupPromotionsEvents();
    // A change of language runs the whole of InitGUI again on the open view, so that its labels
    // are written anew.
    On<ClientEvent>(ClientEvent::LANGUAGE_CHANGE, &ShopView::InitGUI);
    On<UIEvent>(UIEvent::USERNAME_UPDATED, [this] { SetLabel("Username", User::Current->username); });
    On<UIEvent>(UIEvent::GEAR_PACK_REWARD,
                [](const UIEvent& e) { ViewManager::Show("ChestReward", e.additionalData); });
    On<UIEvent>(UIEvent::GEAR_EMPTY_SLOT_CLICKED, &ShopView::ShowGearHint);
    On<ClientEvent>(ClientEvent::ONLINE, &ShopView::OnConnectionBack);
    // The cast gives null for anything but a currency, so a change in the balance of a pet or hero
    // does not redraw the coins and diamonds.
    On<ShopEvent>(ShopEvent::ITEM_BALANCE_UPDATED, [this](const ShopEvent& e) {
        if (dynamic_cast<VirtualCurrency*>(e.item.get())) UpdateCurrency();
    });
    On(ShopEvent::ITEM_PURCHASE_SUCCESS, &ShopView::OnPurchase);
    On(ShopEvent::ITEM_SELECTED, &ShopView::OnItemSelected);
    SubscribeGearEvents();
    On<UIEvent>({UIEvent::SHOW_CHARACTER_PREVIEW, UIEvent::HIDE_CHARACTER_PREVIEW}, [this](const UIEvent& e) {
        characterPreview->GetObject()->SetActive(e.type == UIEvent::SHOW_CHARACTER_PREVIEW);
    });
    inventoryItemsGrid->SetActive(true);
}

// Runs again on each LANGUAGE_CHANGE, so every step in here must bear repeating while the view is
// open.
void ShopView::InitGUI() {
    BindButtons();
    promotionBadge->ShowTitle();
    UpdateLevelBar();
    UpdateCurrency();
    SetLockButton();
    gearBuyReminder->SetActive(false);
    AlwaysDestroy = true;
}

// The order matters. InitCarrousels makes the strips announce their items, and the handlers then
// use both previews, the background image and the gear slots, so these must be found first.
// ShowCharacterPage comes after the strips and takes down the pet page, which was up while they
// were set up.
void ShopView::OnShow(const Value&) {
    if (Globals::IsOnline && UserFriends::CanNotify()) UserFriends::UpdateFriends(UserFriends::NotifyForOnlineFriends);
    Audio::ResetListener();
    characterPreview = characterPage->GetComponentInChildren<Inventory>(Search::IncludeInactive);
    petPreview = petPage->GetComponentInChildren<Inventory>(Search::IncludeInactive);
    characterBackground = FindChild<Image>("CharacterBackground");
    characterPage->SetActive(true);
    petPage->SetActive(true);
    purchaseStatusDialog->alpha = 0;

    InitGear();
    InitCarrousels();
    ShowCharacterPage();
    LoadingScreen::Hide();
    GreetPlayer();
    UserRequests::PollForRequests();
    AnimateCharacter();
    SetupChatButton();
}

void ShopView::GreetPlayer() {
    if (NotificationPopup::HasNewEvent(NotificationPopupType::CLOSE_TO_LEVEL, false))
        NotificationPopup::SendNotification(NotificationPopupType::CLOSE_TO_LEVEL, false);
    RatePopupView::InitRateUs();
    // The level is read now, not when the timer fires, so a player still on level 1 is not asked
    // during this showing. The callback captures nothing of the view and the timer has no tag, so
    // it may fire after OnHide.
    if (Device::Platform() == PhonePlatform::Ios && User::Current->level > 1) {
        Timer::Wait(kPushQuestionDelay, [] { ClientEvent::Emit(ClientEvent::ASK_FOR_PUSH_PERMISSIONS); })->Start();
    }
}

// The callbacks of these timers reach into the hero preview and the gear reminder, so none should
// be left waiting once the view is hidden.
void ShopView::OnHide() {
    for (const char* tag : {kFlourishTimer, kIdleTimer, kGearHintTimer}) Timer::StopAll(tag);
}

// Turns the player's total XP into progress within the current level. If the levels before it took
// 300 XP and this one takes 200, a total of 350 gives 50 of 200 and a bar filled to 0.25. The cast
// keeps the division from being done in whole numbers, and the clamp bounds the bar but not the
// label.
void ShopView::UpdateLevelBar() {
    const User& user = *User::Current;
    const int gained = user.xp - GameBalance::GetXPForLevelAdditive(user.level - 1);
    const int span = GameBalance::GetXPForLevel(user.level);
    SetLabel("Text_LevelLarge", std::to_string(user.level));
    FindChild<Image>("XPProgressBar")->fillAmount = Clamp01(static_cast<float>(gained) / span);
    SetLabel("Text_XP", fmt::format("{} / {}", gained, span));
    SetLabel("Username", user.username);
}

void ShopView::UpdateCurrency() {
    SetLabel("Balance_Coins", ShopText::Balance("coins"));
    SetLabel("Balance_Diamonds", ShopText::Balance("diamonds"));
}

// The leagues open when the number of games played reaches the threshold: with a threshold of 3,
// two games leave the button locked and the third unlocks it.
void ShopView::SetLockButton() {
    const bool locked = User::Current->analytics->games_played < Globals::RACES_TO_UNLOCK_LEAGUES;
    GetButton("Button_Leaderboards")->interactable = !locked;
    FindChild<Image>("Button_Leaderboards/Icon")->color = locked ? kLockedTint : Color::White();
    SetChildActive("Button_Leaderboards/Locked", locked);
    SetLabel("LockedMessage", Helpers::Format(L::T("league_lock_label"), {Globals::RACES_TO_UNLOCK_LEAGUES}));
}

// Without `hide` the message stays up at full opacity. With it, the message holds for 0.3 seconds
// and then fades for 2, so it is gone after about 2.3.
void ShopView::ShowStatusAndHide(const std::string& statusMsg, bool hide) {
    purchaseStatusDialog->alpha = 1;
    SetLabel("Text_PruchaseStatus", statusMsg);
    if (!hide) return;
    // The first call builds the fade and keeps it; later calls start the same one over, so two
    // fades never compete for the dialog's alpha.
    if (purchaseStatusTween) {
        purchaseStatusTween.Restart();
    } else {
        purchaseStatusTween = Tween::Fade(purchaseStatusDialog, 0, kStatusFadeSeconds).Delay(kStatusSeconds).Keep();
    }
}

// The bought hero or pet goes through the same selection as a swiped one, so it becomes the
// current one only if the store already counts it as owned.
void ShopView::OnPurchase(const ShopEvent& e) {
    const VirtualItem& item = *e.item;
    if (item.Category == UserEconomy::CATEGORY_CARDPACKS) ViewManager::Show("CardPack", UserEconomy::OpenedPack);
    if (item.Category == UserEconomy::CATEGORY_PETS) SelectPet(item.ItemID);
    if (item.Category == UserEconomy::CATEGORY_CHARACTERS) SelectCharacter(item.ItemID);
    SetCanvasInteractable(true);
    ShowStatusAndHide(L::T("purchase_success", "PURCHASE SUCCESSFULL.."), true);
    // The event name is built from the category, so a category spelled "pets" would emit
    // "PURCHASE_PETS". Listeners depend on that spelling.
    ShopEvent::Emit("PURCHASE_" + Helpers::ToUpper(item.Category));
}

void ShopView::OnConnectionBack() {
    // The connection is polled no more, so this is the one way back online; but not to a server that no longer knows
    // the player, who chose to try again at the next start.
    if (GameBoot::s_toldOfLostAccount) return;
    GenericDialogView::OpenOrWait(L::T("dialog_connection_is_back"), &GameBoot::ReloadApp, L::T("button_ok", "OK"));
}

// Each strip is first built, then told its selection, then moved there. InitDefault is the step
// that announces, so the default must be set before it, or the strip would announce its first item
// instead.
void ShopView::InitCarrousels() {
    selectors = GetComponentsInChildren<ShopItemCarrousel>(Search::IncludeInactive);
    for (const Ref<ShopItemCarrousel> selector : selectors) {
        const bool showsHeroes = selector->ItemsCategory == UserEconomy::CATEGORY_CHARACTERS;
        selector->Init();
        // Any strip that does not show heroes is taken for a pet strip. The prefix is put back
        // because the strips work with store ids.
        selector->SetDefaultSelected(showsHeroes ? "character_" + User::Current->inventory
                                                 : "pet_" + User::Current->pet_id);
        selector->InitDefault();
    }
}

// Goes back to the player's current hero: selectedCharacter and the gear slots drop a hero who was
// only looked at.
void ShopView::ShowCharacterPage() {
    const User& user = *User::Current;
    selectedCharacter = user.inventory;
    petPage->SetActive(false);
    characterPage->SetActive(true);
    FindChild<Image>("SwitchPetButton/Icon")->sprite = UISprites::Get("Character", "icon_pet_" + user.pet_id);
    companion->GetComponentInChildren<Inventory>(Search::IncludeInactive)->Load(user.pet_id);
    EquipCharacterGear(user.inventory);
    UIEvent::Emit(UIEvent::HIDE_CHARACTER_INFO);
}

void ShopView::ShowPetPage() {
    const User& user = *User::Current;
    const std::string pet = "pet_" + user.pet_id;
    // The page must be active before the strip is searched for below, since that search does not
    // ask for inactive objects.
    petPage->SetActive(true);
    characterPage->SetActive(false);
    FindChild<Image>("SwitchCharacterButton/Icon")->sprite =
        UISprites::Get("Character", "icon_character_" + user.inventory);
    // The strip may have been left on a pet that the player only looked at.
    petPage->GetComponentInChildren<ShopItemCarrousel>()->Center(pet);
    // Center moves the strip silently, so the selection is announced here. It comes back through
    // OnItemSelected and reloads the pet preview; as the pet is already the current one, Choose
    // sends nothing.
    ShopEvent::Emit(ShopEvent::ITEM_SELECTED, this,
                    {.inventoryID = pet, .inventoryCategory = UserEconomy::CATEGORY_PETS, .view = ScreenName()});
}

// Strips on other screens may emit the same event, so only those that name this screen are heard.
void ShopView::OnItemSelected(const ShopEvent& e) {
    if (e.view != ScreenName()) return;
    if (e.inventoryCategory == UserEconomy::CATEGORY_PETS) SelectPet(e.inventoryID);
    if (e.inventoryCategory == UserEconomy::CATEGORY_CHARACTERS) SelectCharacter(e.inventoryID);
}

// Shows any hero, but makes only an owned one current. "character_fox" is looked up in the store
// as it stands, while the gear, preview, face and background are all loaded for "fox".
void ShopView::SelectCharacter(const std::string& inventoryID) {
    const std::string id = Helpers::Replace(inventoryID, "character_", "");
    EquipCharacterGear(id);
    selectedCharacter = id;
    characterPreview->Load(id);
    characterPreview->GetComponent<FaceExpression>()->Load(id);
    UpdateCharacterBackground(id);
    // A hero not owned stays on show without gear panel, pet button or companion, and
    // User::Current keeps the former hero.
    if (!IsOwned(inventoryID)) return HideSlots();

    ShowSlots();
    // An owned hero has at least one gear slot: a count of zero is raised here, and any other
    // count is left alone.
    if (Gear::GetAvailableSlotsForCharacter(id) == 0) Gear::IncreaseAvailablSlotsForCharacter(id);
    Choose(User::Current->inventory, id);
}

// The preview changes for any pet, so that the player can look at one before buying it.
void ShopView::SelectPet(const std::string& inventoryID) {
    const std::string id = Helpers::Replace(inventoryID, "pet_", "");
    petPreview->Load(id);
    if (IsOwned(inventoryID)) Choose(User::Current->pet_id, id);
}

/// Sent at once, as a change after any purchase still on its way, so that no answer to an earlier change undoes it.
void ShopView::Choose(std::string& current, const std::string& id) {
    // `current` refers to a field of User::Current, so the assignment below changes the player's
    // record itself. Selecting the same id again, as happens at each showing, causes no sync.
    if (current == id) return;
    current = id;
    User::SyncRemoteInventory();
}

void ShopView::UpdateCharacterBackground(const std::string& id) {
    // Uses find rather than the index operator, which would add an empty entry for each hero
    // without a background of its own.
    const auto home = heroBackgrounds.find(id);
    characterBackground->sprite =
        UISprites::Get("Backgrounds", home != heroBackgrounds.end() ? home->second : "jungle_background");
}

void ShopView::AnimateCharacter() {
    Timer::Create(kFlourishEverySeconds)->Tag(kFlourishTimer)->Unique()->OnStep(Bind(&ShopView::PlayFlourish))->Start();
}

// One toss decides between waving and cheering, the other which cheer it would be. So the hero
// waves about half the time and plays each cheer about a quarter of the time.
void ShopView::PlayFlourish() {
    const char* cheer = CoinToss() ? "character_finish1" : "character_finish2";
    const bool waves = !CoinToss();
    // The voice line goes with the wave only, and needs a loaded model for its id.
    if (waves && characterPreview->model) {
        UIEvent::Emit(UIEvent::CHARACTER_HOME_VO_LINE, {}, {.additionalData = characterPreview->model->id});
    }
    characterPreview->GetComponent<FaceExpression>()->SetExpression(FaceExpressionType::HAPPY);
    characterPreview->GetComponent<Animator>()->Play(waves ? "character_home_idle_2" : cheer);
    Timer::Wait(kFlourishSeconds, Bind(&ShopView::ReturnToIdle))->Tag(kIdleTimer)->Unique()->Start();
}

void ShopView::ReturnToIdle() {
    // Two separate tosses must come out false and then true, so the confident face appears about
    // one time in four and the plain idle face otherwise.
    const bool isConfident = !CoinToss() && CoinToss();
    characterPreview->GetComponent<FaceExpression>()->SetExpression(isConfident ? FaceExpressionType::CONFIDENT
                                                                                : FaceExpressionType::IDLE);
    characterPreview->GetComponent<Animator>()->Play("character_home_idle_1");
}

} // namespace Trevalon
