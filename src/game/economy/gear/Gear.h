#pragma once

#include <filesystem>

#include "game/core/Prelude.h"
#include "game/economy/Counts.h"
#include "game/economy/gear/GearItem.h"

namespace Trevalon {

struct GearDropChance;

/// The gear catalogue, the player's items and each hero's number of slots. Items and slots live on the backend alone,
/// so offline there are none but those still on their way to it. Changes are announced as UIEvents whose sender is the
/// `GearItem::Ptr`, and go to the backend with the frame's GoodsChanges. A sale pays its coins here; an unlock or a
/// slot that costs something is paid by the caller, in the ledger, in the same frame, so that the price and what it
/// buys reach the backend in one change. Nothing here checks a tier: the screens do.
class Gear {
public:
    /// The catalogue. Of two entries with one id, the first counts.
    static inline std::vector<GearItem> map;
    static inline GearItem::List inventory;
    /// How many items each hero may wear at once.
    static inline Counts availableSlots;
    static inline std::string version = "0";

    /// Once per process: gives scripts `Gear` and `AddGear`, and loads the kept catalogue.
    static void Init();
    static std::filesystem::path DefinitionsFile();
    static void LoadLocalSource();
    /// Replaces the catalogue, and keeps the script for later starts.
    static void LoadRemoteSource(const std::string& source);
    static void SaveLocalSource(const std::string& source);

    /// Reads the account data.
    static void FromJSON(const std::string& json);
    /// Takes what the catalogue decides from there.
    static GearItem& UpdateDefaultMapProperties(GearItem& item);

    /// Takes the account's gear as the backend has it. Items that the inventory holds already stay the same objects.
    static void Adopt(const nlohmann::ordered_json& gear);
    /// Does what a change still on its way to the backend does to the gear.
    static void ApplyChange(const nlohmann::ordered_json& change);

    /// The items join the inventory at once, each under a hash of its own.
    static void Add(const GearItem::List& items);
    static void Add(const GearItem::Ptr& item);
    static void Add(const std::string& id);

    static void Equip(GearItem::Ptr item, const std::string& character);
    static void Unequip(GearItem::Ptr item);
    static void Swap(GearItem::Ptr worn, GearItem::Ptr replacement);
    /// Pays the item's `sellPrice` in coins. Does nothing for an item that is not in the inventory, so that none is
    /// paid for twice.
    static void Sell(GearItem::Ptr item);
    /// Lifts the item's tier gate. Take its price first.
    static void Unlock(GearItem::Ptr item);
    /// Diamonds: one for each level that the player lacks.
    static int GetGearCurrentUnlockPrice(const GearItem& item);
    /// Whether any owned item has its id.
    static bool HasGearItemInInventory(const GearItem& item);

    static GearItem::List GetGearForCharacter(const std::string& character);
    static int GetAvailableSlotsForCharacter(const std::string& character);
    static int GetEquipedSlotsForCharacter(const std::string& character);
    /// Whether the hero can wear one more.
    static bool HasUnlockedSlotsForCharacter(const std::string& character);
    /// Take its price first, when it has one.
    static void IncreaseAvailablSlotsForCharacter(const std::string& character);

    /// New copies of catalogue entries, drawn by their weights: all of one rarity, or of any.
    static GearItem::List GetRandomGear(const GearDropChance& roll);
    static GearItem::List GetRandomGearAny(int count);

private:
    static void RunSource(const std::string& source);
    static void ReadVersion();
    static void RegisterGear(const Value& table);
    static void AddGear(const Value& id);

    static inline bool initialized = false;
};

} // namespace Trevalon
