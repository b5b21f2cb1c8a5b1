#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/economy/ledger/Reward.h"

namespace Trevalon {

/// The Store's catalogue. Items and rewards have separate ids.
class IStoreInventory {
public:
    virtual ~IStoreInventory() = default;

    /// An item of the same id is replaced, and its place in the order kept.
    virtual void Add(std::shared_ptr<VirtualItem> item) = 0;
    /// Null for an unknown id, and for an item of another kind.
    template <class T = VirtualItem>
    std::shared_ptr<T> GetById(std::string_view id) const {
        return std::dynamic_pointer_cast<T>(Find(id));
    }
    /// Forgets the items, but not the rewards.
    virtual void Reset() = 0;
    virtual int ItemCount() const = 0;
    /// Writes 0 for every item and every reward.
    virtual void SetZeroBalance() = 0;
    virtual std::vector<std::shared_ptr<VirtualItem>> GetItemsByCategory(std::string_view category) const = 0;
    virtual void AddReward(std::shared_ptr<Reward> r) = 0;
    virtual std::shared_ptr<Reward> GetRewardByID(std::string_view rewardID) const = 0;

private:
    virtual std::shared_ptr<VirtualItem> Find(std::string_view id) const = 0;
};

} // namespace Trevalon
