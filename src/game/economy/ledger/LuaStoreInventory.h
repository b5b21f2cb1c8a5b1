#pragma once

#include "game/core/Prelude.h"
#include "game/economy/ledger/IStoreInventory.h"

namespace Trevalon {

/// The catalogue that the economy script fills, by calling Currency, CurrencyPack, LifetimeItem, ConsumableItem and
/// Reward. Those functions serve the newest instance.
class LuaStoreInventory : public IStoreInventory, public Object {
public:
    LuaStoreInventory();

    void Add(std::shared_ptr<VirtualItem> item) override;
    void Reset() override { items.clear(); }
    int ItemCount() const override { return static_cast<int>(items.size()); }
    void SetZeroBalance() override;
    std::vector<std::shared_ptr<VirtualItem>> GetItemsByCategory(std::string_view category) const override;
    void AddReward(std::shared_ptr<Reward> r) override;
    std::shared_ptr<Reward> GetRewardByID(std::string_view rewardID) const override;

private:
    std::shared_ptr<VirtualItem> Find(std::string_view id) const override;
    template <class Kind>
    void RegisterItemKind(const char* function);
    void ReadReward(const Value& table);

    std::vector<std::shared_ptr<VirtualItem>> items;
    std::vector<std::shared_ptr<Reward>> rewards;
};

} // namespace Trevalon
