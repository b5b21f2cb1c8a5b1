/*
 * Joins the catalogue, which knows what an item is, with two tables of counts, which know how many
 * the player has. Give, Take and Buy look the item up and let its class decide; the class writes
 * back through SetItemBalance, which records the difference, stores the count and tells the
 * handler. Claims come back in the same way through SetClaimCount, but raise no event of their
 * own.
 */
#include "game/economy/ledger/Store.h"

#include <algorithm>

#include "game/economy/GoodsChanges.h"

#include "engine/app/Log.h"

namespace Trevalon {
namespace {

std::shared_ptr<VirtualItem> RequireItem(const std::string& itemID) {
    auto item = Store::GetItemByID(itemID);
    if (!item) engine::Log::Error("Unknown item: " + itemID);
    return item;
}

StoreErrorCode Purchase(const std::string& itemID, int amount) {
    // An unknown id and an item that has no price, such as a currency, both end as NO_SUCH_ITEM.
    const auto item = Store::GetItemByID<PurchasableItem>(itemID);
    if (!item) return StoreErrorCode::NO_SUCH_ITEM;
    return item->CanAfford() ? item->Buy(amount) : StoreErrorCode::CAN_NOT_AFFORD;
}

} // namespace

// `i` must not be null. Claims are empty afterwards, so saved ones have to be loaded after this
// call.
void Store::Init(std::shared_ptr<IStoreInventory> i) {
    storeInventory = std::move(i);
    storeInventory->SetZeroBalance();
    ResetClaimRewards();
}

void Store::AddItem(const std::shared_ptr<VirtualItem>& item) {
    if (!storeInventory) return;
    storeInventory->Add(item);
    // The written 0 is what makes a purchasable item usable, as it refuses to be given or bought
    // while its count is -1.
    SetBalance(item->ItemID, 0);
    if (storeEventsHandler) storeEventsHandler->OnNewItemAdded(*item);
}

void Store::AddReward(std::shared_ptr<Reward> r) {
    if (storeInventory) storeInventory->AddReward(std::move(r));
}

std::vector<std::shared_ptr<VirtualItem>> Store::GetItemsByCategory(const std::string& category) {
    if (!storeInventory) return {};
    return storeInventory->GetItemsByCategory(category);
}

int Store::GetItemBalance(const std::string& itemID) { return GetItemByID(itemID) ? GetBalance(itemID) : 0; }

void Store::SetItemBalance(const std::string& itemID, int count) {
    if (!GetItemByID(itemID)) return;
    // A negative or unwritten balance counts as 0, so going from -1 to 5 is recorded as 5 and not
    // 6. The old value has to be read before SetBalance replaces it.
    const int before = std::max(0, balance.Find(itemID).value_or(0));
    GoodsChanges::Item(itemID, std::int64_t{std::max(0, count)} - before);
    SetBalance(itemID, count);
    if (storeEventsHandler) storeEventsHandler->OnItemBalanceUpdated(itemID, count);
}

int Store::GetBalance(const std::string& id) {
    const std::optional<int> amount = balance.Find(id);
    if (!amount) engine::Log::Info("Could not find the balance for item:  " + id);
    return amount.value_or(-1);
}

void Store::Give(const std::string& itemID, int amount) {
    if (const auto item = RequireItem(itemID)) item->Give(amount);
}

void Store::Take(const std::string& itemID, int amount) {
    if (const auto item = RequireItem(itemID)) item->Take(amount);
}

void Store::Buy(const std::string& itemID, int amount) {
    // The caller's text may belong to a screen that one of the balance events changes or closes.
    const std::string id = itemID;
    const StoreErrorCode code = Purchase(id, amount);
    // Without a handler the purchase still takes place; only its report is dropped.
    if (!storeEventsHandler) return;
    if (code == StoreErrorCode::SUCCESS) {
        storeEventsHandler->OnPurchaseCompleted(id, amount);
    } else {
        storeEventsHandler->OnPurchaseFailed(id, code);
    }
}

void Store::SetClaimCount(const std::string& rewardID, int count) {
    // Records the difference, so it must run before Set: going from 2 claims to 3 records 1.
    GoodsChanges::Claim(rewardID, std::int64_t{count} - GetClaimCount(rewardID));
    claimedRewards.Set(rewardID, count);
}

std::shared_ptr<Reward> Store::GetRewardById(const std::string& id) {
    return storeInventory ? storeInventory->GetRewardByID(id) : nullptr;
}

bool Store::Claim(const std::string& rewardID) {
    const auto reward = GetRewardById(rewardID);
    return reward && reward->Claim();
}

bool Store::IsClaimed(const std::string& rewardID) {
    const auto reward = GetRewardById(rewardID);
    return reward && reward->ClaimCount() > 0;
}

std::shared_ptr<Reward> Store::GiveReward(const std::string& rewardID) {
    auto reward = GetRewardById(rewardID);
    if (!reward || reward->ItemID == "level") return reward;
    reward->Claim();
    for (const RewardGift& gift : reward->Gifts) Give(gift.ItemID, gift.Amount);
    // The handler comes last, when the claim and the gifts are already booked.
    if (storeEventsHandler) storeEventsHandler->OnRewardGive(*reward);
    return reward;
}

// Counts no claim, unlike GiveReward, and does nothing when the reward or the level is unknown.
void Store::GiveRewardForLevel(const std::string& rewardID, const std::string& level) {
    const auto reward = GetRewardById(rewardID);
    const RewardGift* gift = reward ? reward->GetGiftForLevel(level) : nullptr;
    if (!gift) return;
    Give(gift->ItemID, gift->Amount);
    if (storeEventsHandler) storeEventsHandler->OnGiftGive(*gift);
}

} // namespace Trevalon
