#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/economy/Counts.h"
#include "game/economy/ledger/IStoreEvents.h"
#include "game/economy/ledger/IStoreInventory.h"

namespace Trevalon {

class GearPack;

/// The ledger of virtual goods: how many of each item the player has, and how often each reward was claimed. It lives
/// in memory only; UserEconomy saves it. Before `Init` it behaves as with an empty catalogue.
class Store {
public:
    static inline Counts balance;
    /// Any id may be counted here, not only a reward's.
    static inline Counts claimedRewards;
    static inline std::vector<std::shared_ptr<GearPack>> gear;

    static void Init(std::shared_ptr<IStoreInventory> i);
    static const std::shared_ptr<IStoreInventory>& Inventory() { return storeInventory; }
    static void SetInventory(std::shared_ptr<IStoreInventory> i) { storeInventory = std::move(i); }
    static const std::shared_ptr<IStoreEvents>& EventsHandler() { return storeEventsHandler; }
    static void SetEventsHandler(std::shared_ptr<IStoreEvents> handler) { storeEventsHandler = std::move(handler); }
    static void ResetBalance() { balance.Clear(); }
    static void ResetClaimRewards() { claimedRewards.Clear(); }
    static void AddItem(const std::shared_ptr<VirtualItem>& item);
    static void AddReward(std::shared_ptr<Reward> r);

    /// Null for an unknown id, and for an item of another kind.
    template <class T = VirtualItem>
    static std::shared_ptr<T> GetItemByID(const std::string& itemID) {
        return storeInventory ? storeInventory->GetById<T>(itemID) : nullptr;
    }
    static std::vector<std::shared_ptr<VirtualItem>> GetItemsByCategory(const std::string& category);

    /// 0 for an unknown item, and -1 for a known one whose balance was never written.
    static int GetItemBalance(const std::string& itemID);
    /// Ignores an unknown item. What it changes goes to the backend with the frame's GoodsChanges.
    static void SetItemBalance(const std::string& itemID, int count);
    /// The bare entries: these two neither ask the catalogue nor tell the handler.
    static int GetBalance(const std::string& id);
    static void SetBalance(const std::string& id, int amount) { balance.Set(id, amount); }

    static void Give(const std::string& itemID, int amount);
    static void Take(const std::string& itemID, int amount);
    /// The outcome goes to the handler, and from there to the bus as a ShopEvent.
    static void Buy(const std::string& itemID, int amount);

    static std::shared_ptr<Reward> GetRewardById(const std::string& id);
    static int GetClaimCount(const std::string& rewardID) { return claimedRewards.Find(rewardID).value_or(0); }
    /// A rise goes to the backend with the frame's GoodsChanges.
    static void SetClaimCount(const std::string& rewardID, int count);
    static int GetRewardClaimCount(const std::string& rewardID) { return GetClaimCount(rewardID); }
    static void SetRewardClaimCount(const std::string& rewardID, int count) { SetClaimCount(rewardID, count); }
    /// Counts a claim without giving anything. False for an unknown reward.
    static bool Claim(const std::string& rewardID);
    static bool ClaimReward(const std::string& rewardID) { return Claim(rewardID); }
    static bool IsClaimed(const std::string& rewardID);
    /// Claims the reward and gives all of its gifts, however often it was claimed before. "level" is never given whole.
    static std::shared_ptr<Reward> GiveReward(const std::string& rewardID);
    static void GiveRewardForLevel(const std::string& rewardID, const std::string& level);

private:
    static inline std::shared_ptr<IStoreInventory> storeInventory;
    static inline std::shared_ptr<IStoreEvents> storeEventsHandler;
};

} // namespace Trevalon
