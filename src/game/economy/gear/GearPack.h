#pragma once

#include "game/core/Prelude.h"
#include "game/economy/gear/GearItem.h"

namespace Trevalon {

/// One roll of a pack: when it hits, `Count` items of one rarity.
struct GearDropChance {
    int Count = 0;
    /// The weights of common, rare and legendary. Without any, all is common.
    std::vector<float> Rarity;
    /// From 1 to 99 it hits one percent more often than it says.
    int Chance = 100;

    bool RollChance() const;
    std::string CalculateRarity() const;
};

/// What one opening gave. Events and screens get it as a `shared_ptr`.
struct GearDrop {
    GearItem::List gear;
    std::vector<std::string> cards;
    int diamonds = 0;
};

/// A chest of cards and random gear. The packs are in Store::gear, not among the ledger's items, and have no balance.
class GearPack {
public:
    float Price = 0;
    /// "coins", "diamonds", "ads" or "inapp". The last two take nothing from the ledger.
    std::string CurrencyID = "inapp";
    int CardsCount = 0;
    std::string ItemID;
    std::string Category = "gearpack";
    bool BypassTierGate = false;
    std::vector<GearDropChance> GearDropList;
    /// Of the last opening.
    std::shared_ptr<GearDrop> drop;

    static std::shared_ptr<GearPack> FromLua(const Value& table);
    static std::vector<GearDropChance> ReadGearDropList(const Value& rolls);
    static GearItem::List GenerateDrop(const std::vector<GearDropChance>& rolls);

    bool CanAfford() const;
    bool canBuy() const { return true; }
    /// Opens the pack, takes its price and emits GEAR_PACK_REWARD; the price, the cards and the gear are one Purchase.
    /// It never refuses, so ask `CanAfford` first.
    void Give();
};

} // namespace Trevalon
