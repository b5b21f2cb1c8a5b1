/*
 * Joins the Store ledger to the rest of the game. A Lua script fills the catalogue, a player
 * record fills balances and claim counts, and the ledger's callbacks become shop events, analytics
 * and a send of the pending changes. Script and record may come in either order: balances that
 * arrive first wait in heldBalances and are applied again on STORE_SOURCE_COMPILED. Init has to
 * run before a script is compiled, since it subscribes to that event. Each showing of the "Shop"
 * view is also the moment to offer the first gear pack or an unpaid level reward.
 */
#include "game/economy/UserEconomy.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "game/ads_analytics/Analytics.h"
#include "game/backend/User.h"
#include "game/core/GameGuard.h"
#include "game/core/Helpers.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/core/lua/LuaMap.h"
#include "game/core/timing/Timer.h"
#include "game/economy/GoodsChanges.h"
#include "game/economy/JsonMember.h"
#include "game/economy/LuaMarketCatalog.h"
#include "game/economy/UserEconomyEvent.h"
#include "game/economy/cards/SkillCards.h"
#include "game/economy/cards/UserCards.h"
#include "game/economy/gear/Gear.h"
#include "game/economy/gear/GearPack.h"
#include "game/economy/ledger/LuaStoreInventory.h"
#include "game/economy/ledger/Store.h"
#include "game/screens/ActorDialogView.h"
#include "game/screens/ShopEvent.h"
#include "game/shell/Globals.h"
#include "game/shell/ui/UISprites.h"
#include "game/shell/ui/ViewManager.h"
#include "game/social/Notifications.h"

namespace Trevalon {
namespace {

using Json = nlohmann::ordered_json;

constexpr auto kObserver = "UserEconomy";
constexpr auto kFirstGearClaim = "first_gear";
constexpr float kFirstGearDialogSeconds = 2;
constexpr float kPushQuestionDelaySeconds = 1;
constexpr auto kSocialLinkReward = "facebook_connect";
constexpr float kLinkGiftToastDelaySeconds = 1;

/// The balances of a record that was read before there was a catalogue. Until there is one, they are what gets saved.
std::optional<Counts> heldBalances;

std::filesystem::path LocalFile() { return Files::DataFolder() / UserEconomy::FILENAME; }

// An inventory without items counts as no catalogue; that is the state between InitStore and the
// first compiled script.
bool HasCatalogue() { return Store::Inventory() && Store::Inventory()->ItemCount() > 0; }

// Replaces rather than merges: everything is reset first, so an item or reward that the record
// does not mention ends at zero. The Quiet object lives until the function returns and so spans
// the reset as well as the new values.
void ApplyRecord(const Counts& balances, const Counts& claims) {
    const GoodsChanges::Quiet fromARecord;
    // Decided anew on each call. If a compiled script brought no items, the balances stay held and
    // wait for the next script.
    heldBalances = HasCatalogue() ? std::nullopt : std::optional(balances);
    if (Store::Inventory()) Store::Inventory()->SetZeroBalance();
    Store::ResetClaimRewards();
    for (const auto& [id, count] : balances) Store::SetItemBalance(id, count);
    for (const auto& [id, count] : claims) Store::SetRewardClaimCount(id, count);
}

void OnSourceCompiled() {
    // A script without ECONOMY_VERSION leaves the previous version in place.
    UserEconomy::version = LuaMap::GetAsText("ECONOMY_VERSION").value_or(UserEconomy::version);
    // Both copies are needed. ApplyRecord overwrites heldBalances and resets the claim counts
    // before it loops over its arguments, so references to the originals would be empty by then.
    // The claims come from the Store because only balances are held back.
    if (heldBalances) ApplyRecord(Counts(*heldBalances), Counts(Store::claimedRewards));
}

/// True when it gave the reward now. Another device of the same player may have claimed it since this one last read the
/// account: the backend then refuses it.
bool GiveOnce(const std::string& rewardID) {
    if (Store::GetRewardClaimCount(rewardID) > 0) return false;
    // Marked before the reward is given, because OnRewardGive sends the pending changes and a
    // later mark could miss that send.
    GoodsChanges::Once(rewardID);
    Store::GiveReward(rewardID);
    return true;
}

/// The gift for linking a social account comes with the login that follows the link, on the loading screen; the
/// player hears of it once the home screen is up.
void AnnounceLinkGift() {
    static constexpr auto kLinkGiftObserver = "social_link_gift";
    const auto reward = Store::GetRewardById(kSocialLinkReward);
    if (!reward || reward->Gifts.empty()) return;
    // Only the first gift's amount goes into the text. The message is built now and captured by
    // value, so the toast does not depend on the catalogue still holding this reward later.
    const std::string message =
        Helpers::Replace(L::T("social_link_gift"), "{diamonds}", std::to_string(reward->Gifts.front().Amount));
    // Dropping an earlier subscription first means that a repeated call replaces the waiting toast
    // instead of adding a second one.
    GameEvent::UnsubscribeAll(kLinkGiftObserver);
    GameEvent::On<UIEvent>(kLinkGiftObserver, UIEvent::VIEW_SHOWING, [message](const UIEvent& e) {
        if (e.viewName != "Shop") return;
        GameEvent::UnsubscribeAll(kLinkGiftObserver);
        Timer::Wait(kLinkGiftToastDelaySeconds, [message] { Notifications::Show(message, 4, 4); })->Start();
    });
}

/// Right after a present is the best moment for that question.
void AskForPushPermissionAfterChest() {
    static constexpr auto kChestObserver = "gear_reward_notification";
    GameEvent::UnsubscribeAll(kChestObserver);
    GameEvent::On<UIEvent>(kChestObserver, UIEvent::VIEW_HIDING, [](const UIEvent& e) {
        // Other views that hide in the meantime leave the subscription waiting for the chest.
        if (e.viewName != "ChestReward") return;
        GameEvent::UnsubscribeAll(kChestObserver);
        Timer::Wait(kPushQuestionDelaySeconds, [] {
            ClientEvent::Emit(ClientEvent::ASK_FOR_PUSH_PERMISSIONS);
        })->Start();
    });
}

// Rolls the cards and gives them, but does not send. Each caller follows with GoodsChanges::Send,
// which lets a bought pack's cards join the change that holds its price.
std::vector<std::string> OpenCardPack(const std::string& packID) {
    std::vector<std::string> cards = SkillCards::RollPack(packID);
    UserCards::GiveEach(cards);
    return cards;
}

/// What a bought item brings besides its count in the ledger goes in the same change as its price.
void SendPurchaseOf(const PurchasableItem& item) {
    if (item.Category == UserEconomy::CATEGORY_CARDPACKS) {
        UserEconomy::OpenedPack = OpenCardPack(item.ItemID);
    } else if (item.Category == UserEconomy::CATEGORY_CHARACTERS) {
        // A bought hero comes with a slot for its gear.
        Gear::IncreaseAvailablSlotsForCharacter(Helpers::Replace(item.ItemID, "character_", ""));
    }
    // Comes last so that the cards or the gear slot are already part of what is sent. Items of
    // other categories reach this line directly.
    GoodsChanges::Send();
}

/// A level whose popup never showed, such as one reached just before the game went to the background, pays when the
/// player is next at home.
void OfferWaitingLevelReward() {
    // Nothing is offered while the first gear pack is unclaimed, so a new player meets that dialog
    // first.
    if (Globals::AUTOPLAY || GoodsChanges::LevelRewards().empty() || Store::GetClaimCount(kFirstGearClaim) == 0) return;
    // An open modal wins. Nothing is used up here, so the offer is made again the next time the
    // shop shows.
    if (ViewManager::IsAnyModalVisible()) return;
    ViewManager::Show("Progress", Value(std::string("level")));
}

void ReportGift(const RewardGift& gift) {
    Analytics::Resource("source", "Reward", gift.RewardID, gift.Amount, gift.ItemID);
}

} // namespace

void UserEconomy::Init() {
    if (IsInitialized) return;
    InitStore();
    LuaMarketCatalog::Init();

    GameEvent::UnsubscribeAll(kObserver);
    GameEvent::On<UserEconomyEvent>(kObserver, UserEconomyEvent::STORE_SOURCE_COMPILED, &OnSourceCompiled);
    GameEvent::On<UserEconomyEvent>(kObserver, UserEconomyEvent::STORE_SOURCE_READY, [] { MarketSourceParsed = true; });
    GameEvent::On<UIEvent>(kObserver, UIEvent::VIEW_SHOWING, [](const UIEvent& e) {
        if (e.viewName != "Shop") return;
        // The order matters little to a player without the claim, as OfferWaitingLevelReward then
        // returns by itself.
        GiveOneFreeGear();
        OfferWaitingLevelReward();
    });
    IsInitialized = true;
}

void UserEconomy::InitStore() {
    const GoodsChanges::Quiet empty;
    // Created once and kept, so a repeated call installs the same handler but a new, empty
    // inventory.
    if (!s_instance) s_instance = std::make_shared<UserEconomy>();
    Store::SetEventsHandler(s_instance);
    Store::Init(std::make_shared<LuaStoreInventory>());
}

void UserEconomy::FromRemoteSource(const std::string& economyDataSource) {
    LuaMarketCatalog::Init();
    CompileRemote(economyDataSource);
    SaveLocal(economyDataSource);
}

// The kept local script runs through here too. The event follows the compile because
// OnSourceCompiled reads the script's version and checks the catalogue it filled.
void UserEconomy::CompileRemote(const std::string& source) {
    LuaMap::Compile(source);
    UserEconomyEvent::Emit(UserEconomyEvent::STORE_SOURCE_COMPILED);
}

void UserEconomy::SaveLocal(const std::string& economyDataSource) {
    // Stored encoded; CompileLocal applies the matching Decode before it compiles.
    Files::Write(LocalFile(), GameGuard::Encode(economyDataSource));
}

void UserEconomy::CompileLocal() {
    const std::optional<std::string> text = Files::Read(LocalFile());
    // Without a kept script no event is emitted, and held balances go on waiting.
    if (!text) return;
    // The market's lists only grow, so a reload would show every pack twice.
    LuaMarketCatalog::Init();
    CompileRemote(GameGuard::Decode(*text));
}

void UserEconomy::Ready() { UserEconomyEvent::Emit(UserEconomyEvent::STORE_SOURCE_READY); }

void UserEconomy::BalanceFromJSON(const std::string& json) {
    // With exceptions turned off, malformed text yields a discarded value instead of a throw.
    const Json record = Json::parse(json, nullptr, false);
    const Json& economy = JsonMember(record, "economy");
    const Json& items = JsonMember(economy, "items");
    // The claims are tied to the items: if "items" is null, any "rewards" in the record are
    // ignored and both sets start empty.
    ApplyRecord(Counts::FromJSON(items), items.is_null() ? Counts() : Counts::FromJSON(JsonMember(economy, "rewards")));
}

void UserEconomy::ToJSONWriter(Json& w) {
    // While balances are held, the Store's own do not yet stand for the player, and saving them
    // would lose the record's. Claims can come from the Store in both cases, since ApplyRecord
    // puts them there at once.
    w["economy"] = {{"items", (heldBalances ? *heldBalances : Store::balance).ToJSON()},
                    {"rewards", Store::claimedRewards.ToJSON()}};
}

Json UserEconomy::AsRemoteData() {
    Json fields;
    ToJSONWriter(fields);
    return fields;
}

void UserEconomy::SyncVirtualItemPurchases() { GoodsChanges::Send(); }

void UserEconomy::SyncInAppPurchases() {
    if (!User::Current) return;
    // Set before the two syncs so that they run with the new status.
    User::Current->paid = true;
    User::SyncLocal();
    User::SyncRemoteStatuses();
    GoodsChanges::Send();
}

void UserEconomy::SyncCardsPurchases() {
    UserCards::UpdateAvailableCards();
    GoodsChanges::Send();
    UIEvent::Emit(UIEvent::TABLEVIEW_UPDATED, {}, {.viewName = "CardsTableView"});
}

void UserEconomy::CheckDueRewards() {
    // GiveOnce runs only for a linked player, and the announcement is prepared only when the gift
    // was given just now, not on later checks.
    if (User::Current && User::Current->fbIsLinked && GiveOnce(kSocialLinkReward)) AnnounceLinkGift();
    GiveOnce("start_reward");
}

void UserEconomy::GiveOneFreeGear() {
    // The claim is written only when the dialog runs openPack. A player who leaves before that
    // gets the offer again.
    if (!User::Current || Store::GetClaimCount(kFirstGearClaim) > 0) return;
    const auto found = std::ranges::find(Store::gear, "gear_confidence_pack", &GearPack::ItemID);
    if (found == Store::gear.end()) return;

    // The callback holds its own copy of the pointer, so it does not rely on an iterator into
    // Store::gear, which may have changed by the time the dialog is answered.
    const auto openPack = [pack = *found] {
        // The claim travels with the pack, in one change.
        Store::SetClaimCount(kFirstGearClaim, 1);
        pack->Give();
    };
    ActorDialogView::Show(
        "first_gear_message", UISprites::Get("Character", "icon_character_" + User::Current->inventory),
        "first_gear_message_actor", "first_gear_message_continue", true, kFirstGearDialogSeconds, openPack);
    AskForPushPermissionAfterChest();
}

std::vector<std::string> UserEconomy::OnBuyNewCardPack(const VirtualItem& item) {
    // The cards go back to the caller, while OpenedPack keeps those of the last bought pack.
    std::vector<std::string> cards = OpenCardPack(item.ItemID);
    GoodsChanges::Send();
    return cards;
}

void UserEconomy::GiveCardsPack(const std::string& packID) {
    OpenCardPack(packID);
    GoodsChanges::Send();
}

void UserEconomy::OnItemBalanceUpdated(const std::string& itemID, int /*newBalance*/) {
    ShopEvent::Emit(ShopEvent::ITEM_BALANCE_UPDATED, {}, {.item = Store::GetItemByID(itemID)});
}

void UserEconomy::OnPurchaseCompleted(const std::string& itemID, int /*amount*/) {
    const auto item = Store::GetItemByID<PurchasableItem>(itemID);
    if (!item) return;
    // Has to precede ITEM_PURCHASE_SUCCESS, whose listeners read OpenedPack.
    SendPurchaseOf(*item);
    Analytics::Resource("sink", item->Category, item->ItemID, item->Price, item->CurrencyID);
    // A coin pack is reported twice. One that costs 100 and holds 500 is a sink of 100 in
    // CurrencyID and a source of 500 in ItemCurrencyID.
    if (const auto pack = std::dynamic_pointer_cast<CurrencyPackPI>(item); pack && pack->Category == CATEGORY_COINS) {
        Analytics::Resource("source", "CoinPacks", pack->ItemID, pack->Amount, pack->ItemCurrencyID);
    }
    ShopEvent::Emit(ShopEvent::ITEM_PURCHASE_SUCCESS, {}, {.item = item});
}

void UserEconomy::OnPurchaseFailed(const std::string& itemID, StoreErrorCode errorCode) {
    const auto item = Store::GetItemByID<PurchasableItem>(itemID);
    if (!item) return;
    // A lack of funds emits two events, this one and then the general failure, so a listener to
    // the latter hears of it as well.
    if (errorCode == StoreErrorCode::CAN_NOT_AFFORD) ShopEvent::Emit(ShopEvent::PURCHASE_CAN_NOT_AFFORD);
    ShopEvent::Emit(ShopEvent::ITEM_PURCHASE_FAILED, {}, {.item = item, .errorCode = errorCode});
}

void UserEconomy::OnRewardGive(const Reward& r) {
    // Each gift is reported by itself, but the whole reward needs just one send.
    std::ranges::for_each(r.Gifts, &ReportGift);
    SyncVirtualItemPurchases();
}

void UserEconomy::OnGiftGive(const RewardGift& r) {
    SyncVirtualItemPurchases();
    ReportGift(r);
}

} // namespace Trevalon
