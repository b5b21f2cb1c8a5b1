/*
 * Schedules special offers one at a time and pays out what a sold one holds. Boot completion leads
 * to a server time sync, and the sync event leads to a choice: resume the saved offer, pick a new
 * one, or wait out the rest of the pause. A picked or resumed offer is activated and then counted
 * down by a timer until it runs out or is bought, and both ends go through ExpirePromotion. The
 * saved seconds left and the saved server time carry the state across restarts, so they have to be
 * read before an expiry or a new countdown overwrites them.
 */
#include "game/economy/promotions/Promotions.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <optional>
#include <sstream>

#include <fmt/chrono.h>
#include <fmt/ranges.h>

#include "engine/app/Log.h"
#include "engine/app/Preferences.h"
#include "game/backend/RestTime.h"
#include "game/backend/User.h"
#include "game/core/GameGuard.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/lua/LuaMap.h"
#include "game/core/timing/Timer.h"
#include "game/economy/GoodsChanges.h"
#include "game/economy/PickByWeight.h"
#include "game/economy/cards/SkillCards.h"
#include "game/economy/cards/UserCards.h"
#include "game/economy/gear/Gear.h"
#include "game/economy/ledger/Store.h"
#include "game/economy/promotions/PromotionEvent.h"
#include "game/economy/promotions/PromotionSale.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {
namespace {

// The same text serves as a preference key here and as a timer tag in kCountdownTag; the two uses
// are independent.
constexpr auto kSecondsLeftKey = "PROMOTION_TIMER_TICK";
constexpr auto kUsedIDsKey = "USED_MODEL_IDS_KEY";
constexpr auto kLastUsedIDKey = "LAST_USED_PROMOTION_ID_KEY";

constexpr auto kCountdownTag = "PROMOTION_TIMER_TICK";
constexpr auto kWaitTag = "PROMOTION_WAIT";

// Writes whole seconds in UTC, in the layout that SecondsSinceStoredTime parses. The two formats
// must change together.
void StoreServerTime(const std::string& key) {
    Preferences::SetString(key, fmt::format("{:%F %T}", fmt::gmtime(static_cast<std::time_t>(RestTime::Now()))));
}

/// Nothing when the key holds no time.
std::optional<int> SecondsSinceStoredTime(const std::string& key) {
    std::tm stored{};
    if (!strptime(Preferences::GetString(key).c_str(), "%Y-%m-%d %H:%M:%S", &stored)) return std::nullopt;
    // timegm reads the fields as UTC, matching gmtime on the writing side, so the device's time
    // zone does not shift the result.
    return Value(RestTime::Now() - static_cast<double>(timegm(&stored))).As<int>();
}

// A global that is missing or not a number leaves the setting at its present value.
void ReadGlobal(const char* name, int& setting) {
    if (const Value value = LuaMap::Get(name); value.IsNumber()) setting = value.As<int>();
}

void Emit(const char* event, const PromotionModel::Ptr& offer) {
    PromotionEvent::Emit(event, {}, {.promotionModel = offer});
}

// Each entry is copied into an object of its own, so changing an item leaves the catalogue as it
// was. A catalogue of 10 entries with times at 2 gives 20 items.
GearItem::List WholeGearCatalogue(int times) {
    GearItem::List items;
    for (int i = 0; i < times; ++i) {
        for (const GearItem& entry : Gear::map) items.push_back(std::make_shared<GearItem>(entry));
    }
    return items;
}

} // namespace

void Promotions::Init() {
    AvailableModels.clear();
    LuaMap::Init();
    // A wait begun before this boot would otherwise still call PickNewPromotion.
    Timer::StopAll(kWaitTag);

    const Identity observer = TypeOf<Promotions>();
    // Dropping the old subscriptions first keeps a repeated Init from handling a purchase event
    // twice.
    GameEvent::UnsubscribeAll(observer);
    GameEvent::Once<ClientEvent>(observer, ClientEvent::GAME_BOOT_COMPLETE, &RemoteTimeSync);
    GameEvent::Once<PromotionEvent>(observer, PromotionEvent::SERVER_TIME_SYNCED, &StartPromotionsLogic);
    GameEvent::On<PromotionEvent>(observer, PromotionEvent::START_PROMOTION_PURCHASE,
                                  [](const PromotionEvent& e) { PromotionSale::Start(e.promotionModel); });
}

PromotionModel::Ptr Promotions::RegisterPromotionModel(const Value& table) {
    PromotionModel::Ptr offer = PromotionModel::FromLuaModel(table);
    // Only real offers get in, so the loops over AvailableModels can dereference each entry
    // without a check.
    if (offer) AvailableModels.push_back(offer);
    return offer;
}

void Promotions::RemoteTimeSync() {
    // The user's id is part of the key, so each user on a device has a separate saved time.
    TIME_SAVE_KEY = GameGuard::Encode((User::Current ? User::Current->id : "") + "_last_server_promotion_time");
    ReadGlobal("MINIMUM_PROMOTION_REFRESH_TIME", MINIMUM_PROMOTION_REFRESH_TIME);
    ReadGlobal("PROMOTIONS_START_AT_SESSION", PROMOTIONS_START_AT_SESSION);

    // Only OnRemoteTimeSync sets the counter back to 0. After three calls without an answer, the
    // fourth returns here and no promotion logic starts.
    if (SYNC_RETRIES++ >= MAX_NUM_SYNC_RETRIES) return;
    if (RestTime::IsSynced()) return OnRemoteTimeSync();
    RestTime::Sync(&OnRemoteTimeSync);
}

void Promotions::OnRemoteTimeSync() {
    SYNC_RETRIES = 0;
    Emit(PromotionEvent::SERVER_TIME_SYNCED, nullptr);
}

// The used IDs are loaded first because HasPendingPromotion needs lastUsedPromotionID.
void Promotions::StartPromotionsLogic() {
    LoadUsedModelIDS();
    const int elapsed = IsWithinPromotionAvailability();
    if (HasPendingPromotion()) return ResumePendingPromotion();
    // An elapsed time of 0 covers the first run, when no time was saved, and gives an offer at
    // once. With a pause of 79200 and 7200 seconds elapsed, the wait below is 72000.
    if (elapsed == 0 || elapsed > MINIMUM_PROMOTION_REFRESH_TIME) return PickNewPromotion();

    Log::Info("Time between promotions has not yet passed. Wait a while for a new promotion.");
    PickNewPromotionIn(MINIMUM_PROMOTION_REFRESH_TIME - elapsed);
}

void Promotions::LoadUsedModelIDS() {
    lastUsedPromotionID = Preferences::GetString(kLastUsedIDKey);
    const std::string stored = Preferences::GetString(kUsedIDsKey);
    // With nothing saved, the list in memory stays as it is.
    if (stored.empty()) return;
    UsedModelIDS.clear();
    std::istringstream ids(stored);
    // The list is saved joined by commas, so an offer ID must not contain one.
    for (std::string id; std::getline(ids, id, ',');) UsedModelIDS.push_back(id);
}

bool Promotions::HasPendingPromotion() {
    return !lastUsedPromotionID.empty() && Preferences::GetInt(kSecondsLeftKey) > 0;
}

// Returns the seconds since the saved time, not a yes or no. When no time is saved it also saves
// the present one, so a later start has something to measure from.
int Promotions::IsWithinPromotionAvailability() {
    const std::optional<int> elapsed = SecondsSinceStoredTime(TIME_SAVE_KEY);
    if (elapsed) {
        Log::Info(fmt::format("Delta: {}", *elapsed));
    } else {
        StoreServerTime(TIME_SAVE_KEY);
    }
    return elapsed.value_or(0);
}

void Promotions::ResumePendingPromotion() {
    const auto found = std::ranges::find(AvailableModels, lastUsedPromotionID, &PromotionModel::ID);
    // The saved offer may no longer be among those registered at this boot.
    if (found == AvailableModels.end()) return PickNewPromotion();
    const PromotionModel::Ptr offer = *found;
    // On true, the offer has already been expired and its successor picked or scheduled, so
    // nothing may be activated here.
    if (CheckForExpiration(offer)) return;
    Log::Info("RESUMING PROMOTION: " + offer->ID);
    ActivatePromotion(offer);
}

// Time away counts against the offer. With 600 seconds saved and 200 elapsed, Remaining becomes
// 400 and the offer goes on. With 4200 elapsed, left is -3600: the offer ended 3600 seconds ago,
// and that much is taken off the pause, leaving 75600 of 79200.
bool Promotions::CheckForExpiration(const PromotionModel::Ptr& offer) {
    const int stored = Preferences::GetInt(kSecondsLeftKey);
    const int left = (stored > 0 ? stored : offer->Expire) - SecondsSinceStoredTime(TIME_SAVE_KEY).value_or(0);
    if (left > 0) {
        offer->Remaining = left;
        return false;
    }
    ExpirePromotion(offer);
    if (const int overdue = -left; overdue > MINIMUM_PROMOTION_REFRESH_TIME) {
        PickNewPromotion();
    } else {
        PickNewPromotionIn(MINIMUM_PROMOTION_REFRESH_TIME - overdue);
    }
    return true;
}

void Promotions::PickNewPromotionIn(int seconds) {
    Timer::Wait(static_cast<float>(seconds), &PickNewPromotion)->Tag(kWaitTag)->Unique()->Start();
}

void Promotions::PickNewPromotion() {
    if (!User::Current || User::Current->analytics->sessions < PROMOTIONS_START_AT_SESSION) return;
    // Once every offer has had its turn, a new round begins. Only the list in memory is cleared;
    // ActivatePromotion saves the new one.
    if (UsedModelIDS.size() == AvailableModels.size()) UsedModelIDS.clear();
    std::vector<PromotionModel::Ptr> candidates = Candidates();
    if (candidates.empty()) {
        // Disabled and owned offers never get their turn, so the round is over without them.
        UsedModelIDS.clear();
        candidates = Candidates();
    }
    if (candidates.empty()) return Log::Info("No Allowed promotions at this time");

    const PromotionModel::Ptr& offer = PickByWeight(candidates, &PromotionModel::Priority);
    offer->Remaining = offer->Expire;
    Log::Info("PICK NEW PROMOTION: " + offer->ID);
    ActivatePromotion(offer);
}

std::vector<PromotionModel::Ptr> Promotions::Candidates() {
    std::vector<PromotionModel::Ptr> candidates;
    for (const PromotionModel::Ptr& offer : AvailableModels) {
        // The last offer is held back even after the used list is cleared, so it does not run
        // twice in a row, unless it is the only one registered.
        const bool hadItsTurn = std::ranges::count(UsedModelIDS, offer->ID) > 0 ||
                                (offer->ID == lastUsedPromotionID && AvailableModels.size() > 1);
        const bool isSoldOut = offer->SinglePurchase && Store::GetClaimCount(offer->ID) > 0;
        // The two markers are judged apart: owning all the characters in an offer rules it out
        // even if it also holds a pet the player lacks.
        const bool isOwned = OwnershipFilter(*offer, "character_") || OwnershipFilter(*offer, "pet_");
        if (offer->Enabled && !hadItsTurn && !isSoldOut && !isOwned) candidates.push_back(offer);
    }
    return candidates;
}

// True only if at least one content ID contains the marker and all such contents are owned. With
// two matching items and one owned the result is false; with none matching it is false too.
bool Promotions::OwnershipFilter(const PromotionModel& model, const char* marker) {
    bool hasAny = false;
    for (const PromotionRewardModel& content : model.Contents) {
        if (content.ID.find(marker) == std::string::npos) continue;
        if (Store::GetItemBalance(content.ID) <= 0) return false;
        hasAny = true;
    }
    return hasAny;
}

void Promotions::ActivatePromotion(const PromotionModel::Ptr& offer) {
    lastUsedPromotionID = offer->ID;
    // A resumed offer is usually in the list already, and a duplicate would upset the size
    // comparison in PickNewPromotion.
    if (std::ranges::count(UsedModelIDS, offer->ID) == 0) {
        UsedModelIDS.push_back(offer->ID);
        Preferences::SetString(kUsedIDsKey, fmt::format("{}", fmt::join(UsedModelIDS, ",")));
    }
    Preferences::SetString(kLastUsedIDKey, offer->ID);
    StartExpirationCountdown(offer);
}

void Promotions::StartExpirationCountdown(const PromotionModel::Ptr& offer) {
    Emit(PromotionEvent::ON_PROMOTION_ACTIVATE, offer);
    Emit(PromotionEvent::ON_PROMOTION_TICK, offer);
    s_active = offer;
    StoreServerTime(TIME_SAVE_KEY);
    Timer::Create(1)->Tag(kCountdownTag)->Unique()->OnStep(&Tick, offer)->Start();
}

void Promotions::Tick(const PromotionModel::Ptr& offer) {
    // Decrements before testing: an offer with 3 left ticks to 2, then 1, and expires on the third
    // tick.
    if (--offer->Remaining <= 0) return ExpirePromotion(offer);
    // Together these two tell a later start how much time is left.
    Preferences::SetInt(kSecondsLeftKey, offer->Remaining);
    StoreServerTime(TIME_SAVE_KEY);
    Emit(PromotionEvent::ON_PROMOTION_TICK, offer);
}

// Takes the pointer by value because stopping the timer and clearing s_active may drop the
// references the caller passed in, while the last line still reads the ID.
void Promotions::ExpirePromotion(PromotionModel::Ptr offer) {
    offer->Remaining = 0;
    // Zero makes HasPendingPromotion false at the next start, and the time saved below is what
    // that start measures the pause from.
    Preferences::SetInt(kSecondsLeftKey, 0);
    StoreServerTime(TIME_SAVE_KEY);
    Emit(PromotionEvent::ON_PROMOTION_EXPIRE, offer);
    Timer::StopAll(kCountdownTag);
    s_active = nullptr;
    Log::Info("Expire Promotion with ID: " + offer->ID);
}

void Promotions::OnSaleCompleted(PromotionModel::Ptr offer) {
    if (offer->SinglePurchase) GoodsChanges::Once(offer->ID);
    // A negative count is treated as 0, so the first claim always gives 1. For a single purchase,
    // any count above 0 keeps the offer out of Candidates.
    Store::SetClaimCount(offer->ID, std::max(0, Store::GetClaimCount(offer->ID)) + 1);
    AwardPromotionContent(offer->Contents);
    Log::Info(offer->ID + " PURCHASED!");
    ExpirePromotion(offer);
    ViewManager::Hide("Promotion");
}

void Promotions::AwardPromotionContent(const std::vector<PromotionRewardModel>& contents) {
    // Gear from all entries is gathered here and added in one call after the loop.
    GearItem::List gear;
    for (const PromotionRewardModel& content : contents) {
        if (content.ID == "scrolls") {
            AwardScrolls(content);
        } else if (content.ID == "gear") {
            std::ranges::move(AwardGear(content), std::back_inserter(gear));
        } else {
            Store::Give(content.ID, content.Amount);
        }
    }
    // The claim of the offer, its currencies, cards and gear reach the backend together, in one change.
    if (User::Current) User::Current->paid = true;
    Gear::Add(gear);
    GoodsChanges::Send();
    User::SyncRemoteStatuses();
}

// Amount means copies of every card for ALL, but the number requested from the random draw for
// RANDOM. Any other type gives nothing.
void Promotions::AwardScrolls(const PromotionRewardModel& reward) {
    if (reward.AmountType == PromotionRewardModel::REWARD_AMOUNT_TYPE_ALL) {
        for (const SkillCard::Ptr& card : SkillCards::Cards) UserCards::Give(card->CardID, reward.Amount);
    } else if (reward.AmountType == PromotionRewardModel::REWARD_AMOUNT_TYPE_RANDOM) {
        UserCards::GiveEach(SkillCards::GetRandomCards(reward.Amount));
    }
}

// Only builds the items; AwardPromotionContent passes them to Gear::Add. An unknown amount type
// yields an empty list.
GearItem::List Promotions::AwardGear(const PromotionRewardModel& reward) {
    GearItem::List items;
    if (reward.AmountType == PromotionRewardModel::REWARD_AMOUNT_TYPE_ALL) {
        items = WholeGearCatalogue(reward.Amount);
    } else if (reward.AmountType == PromotionRewardModel::REWARD_AMOUNT_TYPE_RANDOM) {
        items = Gear::GetRandomGearAny(reward.Amount);
    }
    for (const GearItem::Ptr& item : items) item->bypassTierGate = true;
    return items;
}

} // namespace Trevalon
