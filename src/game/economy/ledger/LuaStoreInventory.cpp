/*
 * Keeps the Store's items and rewards as scripts declare them. The constructor registers one
 * script function for each item kind and one for rewards; calling one builds an object from its
 * table and files it by `ItemID`. Items and rewards lie in two separate lists in order of
 * declaration, and lookups search them from the front.
 */
#include "game/economy/ledger/LuaStoreInventory.h"

#include <algorithm>
#include <iterator>

#include "engine/app/Log.h"
#include "game/core/lua/LuaMap.h"
#include "game/core/lua/LuaReader.h"
#include "game/economy/ledger/Store.h"

namespace Trevalon {
namespace {

// Gives the end of the list for an unknown id. Being a template, it serves const and changeable
// lists alike.
template <class Entries>
auto FindEntry(Entries& entries, std::string_view id) {
    return std::ranges::find(entries, id, [](const auto& entry) -> std::string_view { return entry->ItemID; });
}

template <class T>
void AddOrReplace(std::vector<std::shared_ptr<T>>& entries, std::shared_ptr<T> entry) {
    // Overwriting the pointer in place keeps the entry's position. Whoever still holds the old
    // object keeps it alive, but it is no longer the one found here.
    if (const auto old = FindEntry(entries, entry->ItemID); old != entries.end()) {
        *old = std::move(entry);
    } else {
        entries.push_back(std::move(entry));
    }
}

} // namespace

// `Kind` decides which class the script function creates, and `function` is the name that scripts
// call. Declaring the same id again, even as another kind, replaces the earlier item.
template <class Kind>
void LuaStoreInventory::RegisterItemKind(const char* function) {
    const std::function<void(const Value&)> declare = Bind([this](const Value& table) {
        const auto item = std::make_shared<Kind>();
        LuaReader::ReadClassData(item.get(), table);
        Add(item);
    });
    LuaMap::Register(function, declare);
}

LuaStoreInventory::LuaStoreInventory() {
    RegisterItemKind<VirtualCurrency>("Currency");
    RegisterItemKind<CurrencyPackPI>("CurrencyPack");
    RegisterItemKind<LifetimePI>("LifetimeItem");
    RegisterItemKind<ConsumablePI>("ConsumableItem");
    LuaMap::Register("Reward", std::function<void(const Value&)>(Bind(&LuaStoreInventory::ReadReward)));
}

void LuaStoreInventory::ReadReward(const Value& table) {
    const auto reward = std::make_shared<Reward>();
    LuaReader::ReadClassData(reward.get(), table);
    // The gifts are read one by one from their own table, and a reward without "Gifts" simply has
    // none added here.
    if (const Value& gifts = table["Gifts"]; !gifts.IsNil()) {
        for (const Value& gift : gifts.GetTable().Values()) reward->AddGift(LuaReader::Read<RewardGift>(gift));
    }
    // Filed only once its gifts are in, so that a lookup cannot find it half read.
    AddReward(reward);
}

void LuaStoreInventory::Add(std::shared_ptr<VirtualItem> item) { AddOrReplace(items, std::move(item)); }

void LuaStoreInventory::AddReward(std::shared_ptr<Reward> r) { AddOrReplace(rewards, std::move(r)); }

// Says nothing about an unknown id, whereas GetRewardByID logs it before giving null.
std::shared_ptr<VirtualItem> LuaStoreInventory::Find(std::string_view id) const {
    const auto found = FindEntry(items, id);
    return found == items.end() ? nullptr : *found;
}

std::shared_ptr<Reward> LuaStoreInventory::GetRewardByID(std::string_view rewardID) const {
    if (const auto found = FindEntry(rewards, rewardID); found != rewards.end()) return *found;
    Log::Info(fmt::format("Reward not found: {}", rewardID));
    return nullptr;
}

// The result shares the items with the catalogue and keeps their order. An unknown category gives
// an empty list.
std::vector<std::shared_ptr<VirtualItem>> LuaStoreInventory::GetItemsByCategory(std::string_view category) const {
    std::vector<std::shared_ptr<VirtualItem>> found;
    std::ranges::copy_if(items, std::back_inserter(found),
                         [&](const auto& item) { return item->Category == category; });
    return found;
}

void LuaStoreInventory::SetZeroBalance() {
    // A copy, since each balance is announced and whoever listens may change the catalogue.
    for (const auto& item : std::vector(items)) Store::SetItemBalance(item->ItemID, 0);
    for (const auto& reward : rewards) Store::SetRewardClaimCount(reward->ItemID, 0);
}

} // namespace Trevalon
