/*
 * Holds the gear map, the player's items and the number of slots open to each hero. Running a Lua
 * source fills the map through RegisterGear, and Own gives each new inventory item its map
 * properties by id. What the player does changes the inventory at once, goes to GoodsChanges and
 * is announced to the screens, while Adopt and ApplyChange merge incoming data without reporting
 * it. Items are identified by hash, and the objects are shared with the screens, so a known item
 * is changed in place.
 */
#include "game/economy/gear/Gear.h"

#include <algorithm>
#include <iterator>
#include <random>

#include <fmt/format.h>

#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "game/ads_analytics/Analytics.h"
#include "game/backend/User.h"
#include "game/core/GameGuard.h"
#include "game/core/events/UIEvent.h"
#include "game/core/lua/LuaMap.h"
#include "game/core/lua/LuaReader.h"
#include "game/economy/GoodsChanges.h"
#include "game/economy/JsonMember.h"
#include "game/economy/PickByWeight.h"
#include "game/economy/gear/GearPack.h"
#include "game/economy/ledger/Store.h"

namespace Trevalon {
namespace {

using Json = nlohmann::ordered_json;

constexpr auto kCoins = "coins";

/// The device names each new item, so that it can be worn or sold before the backend has answered.
std::string NewHash() {
    // Three 32-bit numbers as eight hex digits each give 24 characters; the zero padding keeps
    // that length, as 255 becomes "000000ff".
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}", entropy(), entropy(), entropy());
}

// The inventory gets a new object built from the record. Where the map knows the id, its values
// replace those of the record.
GearItem::Ptr Own(const Json& record) {
    const auto item = std::make_shared<GearItem>(GearItem::FromJSON(record));
    Gear::UpdateDefaultMapProperties(*item);
    Gear::inventory.push_back(item);
    return item;
}

/// Tells the screens, and the analytics under the same name.
void Announce(const char* event, const GearItem::Ptr& item) {
    UIEvent::Emit(event, item);
    Analytics::SendActionEvent(event);
}

GearItem::List Draw(const std::vector<GearItem>& candidates, int count) {
    GearItem::List drawn;
    // An entry can be drawn more than once, and each draw is a copy of its own, so that Add can
    // give each a different hash.
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        drawn.push_back(std::make_shared<GearItem>(PickByWeight(candidates, &GearItem::dropWeight)));
    }
    return drawn;
}

int RequireWhole(const Value& number) {
    if (!number.IsNumber()) number.ThrowExpected("a number");
    return number.As<int>();
}

} // namespace

void Gear::Init() {
    if (initialized) return;
    // Both functions must be registered before the source is loaded, because the source calls them
    // while it runs.
    LuaMap::Register("Gear", &RegisterGear);
    LuaMap::Register("AddGear", &AddGear);
    LoadLocalSource();
    initialized = true;
}

std::filesystem::path Gear::DefinitionsFile() { return Files::DataFolder() / "gear.map"; }

void Gear::LoadLocalSource() {
    if (const auto text = Files::Read(DefinitionsFile())) RunSource(GameGuard::Decode(*text));
}

void Gear::LoadRemoteSource(const std::string& source) {
    // Running comes before saving: if the source throws, the file keeps the earlier one.
    RunSource(source);
    SaveLocalSource(source);
}

void Gear::SaveLocalSource(const std::string& source) { Files::Write(DefinitionsFile(), GameGuard::Encode(source)); }

void Gear::RunSource(const std::string& source) {
    // RegisterGear appends, so without this a second source would leave the old entries in the map
    // and in the random draws.
    map.clear();
    LuaMap::Compile(source);
    ReadVersion();
}

// When GEAR_VERSION is absent, the earlier version stays.
void Gear::ReadVersion() { version = LuaMap::GetAsText("GEAR_VERSION").value_or(version); }

void Gear::RegisterGear(const Value& table) {
    GearItem item{
        .id = LuaReader::Read<std::string>(table["id"]),
        .skill = LuaReader::Read<std::string>(table["skill"]),
        .tier = RequireWhole(table["tier"]),
        .rarety = LuaReader::Read<std::string>(table["rarety"]),
        .slot = LuaReader::Read<std::string>(table["slot"]),
        .sellPrice = RequireWhole(table["sellPrice"]),
    };
    // The weight is optional; without it the entry keeps the default of GearItem.
    if (table["dropWeight"].IsNumber()) item.dropWeight = table["dropWeight"].As<float>();
    map.push_back(std::move(item));
}

void Gear::AddGear(const Value& id) { Add(LuaReader::Read<std::string>(id)); }

void Gear::FromJSON(const std::string& json) {
    // With the list emptied first, Adopt finds no item to match and builds each one anew.
    inventory.clear();
    const Json account = Json::parse(json, nullptr, false);
    Adopt(JsonMember(account, "gear"));
}

void Gear::Adopt(const Json& gear) {
    if (const Json& slots = JsonMember(gear, "availableSlots"); !slots.is_null())
        availableSlots = Counts::FromJSON(slots);
    const Json& records = JsonMember(gear, "inventory");
    // Returning before the list is taken apart keeps the current items when the data has no
    // inventory.
    if (!records.is_array()) return;
    // The items that the screens hold stay the same objects.
    GearItem::List held = std::exchange(inventory, {});
    // The result follows the order of the records. If a and b are held and the records name b and
    // c, the list becomes the old object b and a new c, and a is dropped.
    for (const Json& record : records) {
        const GearItem item = GearItem::FromJSON(record);
        const auto same = std::ranges::find(held, item.hash, [](const GearItem::Ptr& known) { return known->hash; });
        if (same == held.end()) {
            Own(record);
            continue;
        }
        (*same)->equiped = item.equiped;
        (*same)->bypassTierGate = item.bypassTierGate;
        inventory.push_back(*same);
    }
}

void Gear::ApplyChange(const Json& change) {
    const auto find = [](const Json& hash) {
        return std::ranges::find_if(inventory, [&](const GearItem::Ptr& item) { return hash == item->hash; });
    };
    // Additions come before wearing, so that an item added by this change can be put on by it too.
    // A member that is missing or not an array counts as empty.
    for (const Json& hash : JsonMember(change, "sellGear").is_array() ? JsonMember(change, "sellGear") : Json::array())
        if (const auto sold = find(hash); sold != inventory.end()) inventory.erase(sold);
    for (const Json& record : JsonMember(change, "addGear").is_array() ? JsonMember(change, "addGear") : Json::array())
        if (find(JsonMember(record, "hash")) == inventory.end()) Own(record);
    for (const Json& record :
         JsonMember(change, "wearGear").is_array() ? JsonMember(change, "wearGear") : Json::array()) {
        const auto worn = find(JsonMember(record, "hash"));
        if (worn == inventory.end()) continue;
        const GearItem now = GearItem::FromJSON(record);
        // Just the fields that the record names are copied; a record with "equiped" alone leaves
        // the tier gate as it was.
        if (record.contains("equiped")) (*worn)->equiped = now.equiped;
        if (record.contains("bypassTierGate")) (*worn)->bypassTierGate = now.bypassTierGate;
    }
    // These numbers are added to the present count and do not replace it: a hero with 1 slot and a
    // change of 2 ends with 3.
    if (const Json& slots = JsonMember(change, "addSlots"); slots.is_object())
        for (const auto& [hero, count] : slots.items())
            if (count.is_number_integer())
                availableSlots.Set(hero, GetAvailableSlotsForCharacter(hero) + count.get<int>());
}

GearItem& Gear::UpdateDefaultMapProperties(GearItem& item) {
    if (const auto entry = std::ranges::find(map, item.id, &GearItem::id); entry != map.end()) {
        item.tier = entry->tier;
        item.rarety = entry->rarety;
        item.skill = entry->skill;
        item.slot = entry->slot;
        item.sellPrice = entry->sellPrice;
    }
    return item;
}

void Gear::Add(const GearItem::List& items) {
    if (items.empty()) return;
    for (const GearItem::Ptr& item : items) {
        // The hash is set on the item passed in, but the inventory holds a separate object made
        // from its JSON, and that is the one announced. A new hash per turn lets the same pointer
        // stand in the list twice and give two items.
        item->hash = NewHash();
        GoodsChanges::AddGear(*item);
        Announce(UIEvent::GEAR_ITEM_ADDED, Own(GearItem::AsAPIData(*item)));
    }
    UIEvent::Emit(UIEvent::GEAR_INVENTORY_CHANGED);
}

void Gear::Add(const GearItem::Ptr& item) {
    if (item) Add(GearItem::List{item});
}

void Gear::Add(const std::string& id) {
    // Just the id is set here; Own takes the other properties from the map.
    if (!id.empty()) Add(std::make_shared<GearItem>(GearItem{.id = id}));
}

void Gear::Equip(GearItem::Ptr item, const std::string& character) {
    item->equiped = character;
    GoodsChanges::WearGear(*item);
    Announce(UIEvent::GEAR_ITEM_EQUIPED, item);
}

void Gear::Unequip(GearItem::Ptr item) {
    item->equiped.clear();
    GoodsChanges::WearGear(*item);
    Announce(UIEvent::GEAR_ITEM_UNEQUIPED, item);
}

void Gear::Swap(GearItem::Ptr worn, GearItem::Ptr replacement) {
    // The replacement must take over the hero's name before it is cleared on the worn item, or it
    // would end up on nobody.
    replacement->equiped = worn->equiped;
    worn->equiped.clear();
    GoodsChanges::WearGear(*worn);
    GoodsChanges::WearGear(*replacement);
    UIEvent::Emit(UIEvent::GEAR_ITEM_UNEQUIPED, worn);
    UIEvent::Emit(UIEvent::GEAR_ITEM_EQUIPED, replacement);
    Analytics::SendActionEvent("GEAR_ITEM_SWAP");
}

// The item is taken by value, because erasing drops the inventory's hold on it while its price,
// hash and event are still needed.
void Gear::Sell(GearItem::Ptr item) {
    // An item that is no longer in the inventory stops here, so selling it twice pays once.
    if (std::erase(inventory, item) == 0) return;
    Store::Give(kCoins, item->sellPrice);
    GoodsChanges::SellGear(item->hash);
    GoodsChanges::Send();
    UIEvent::Emit(UIEvent::GEAR_ITEM_SOLD, item);
    UIEvent::Emit(UIEvent::GEAR_INVENTORY_CHANGED);
    Analytics::SendActionEvent(UIEvent::GEAR_ITEM_SOLD);
}

void Gear::Unlock(GearItem::Ptr item) {
    item->bypassTierGate = true;
    GoodsChanges::WearGear(*item);
    GoodsChanges::Send();
    Announce(UIEvent::GEAR_ITEM_UNLOCKED, item);
}

int Gear::GetGearCurrentUnlockPrice(const GearItem& item) {
    // The price is the number of levels still missing: tier 7 costs 3 at level 4 and nothing from
    // level 7 on. Without a current user the level counts as 0, so the price is the full tier.
    return std::max(0, item.tier - (User::Current ? User::Current->level : 0));
}

bool Gear::HasGearItemInInventory(const GearItem& item) {
    return std::ranges::count(inventory, item.id, &GearItem::id) > 0;
}

GearItem::List Gear::GetGearForCharacter(const std::string& character) {
    GearItem::List worn;
    // Items that nobody wears have an empty `equiped`, so an empty name would match all of them
    // without the first test.
    std::ranges::copy_if(inventory, std::back_inserter(worn),
                         [&](const GearItem::Ptr& item) { return !character.empty() && item->equiped == character; });
    return worn;
}

int Gear::GetAvailableSlotsForCharacter(const std::string& character) {
    return availableSlots.Find(character).value_or(0);
}

int Gear::GetEquipedSlotsForCharacter(const std::string& character) {
    return static_cast<int>(GetGearForCharacter(character).size());
}

bool Gear::HasUnlockedSlotsForCharacter(const std::string& character) {
    // The comparison is strict: with 2 slots and 2 worn items there is no room. A hero without an
    // entry has 0 slots.
    return GetAvailableSlotsForCharacter(character) > GetEquipedSlotsForCharacter(character);
}

void Gear::IncreaseAvailablSlotsForCharacter(const std::string& character) {
    availableSlots.Set(character, GetAvailableSlotsForCharacter(character) + 1);
    GoodsChanges::AddSlot(character);
    UIEvent::Emit(UIEvent::GEAR_SLOT_REFRESH_LOCK_STATE, character);
}

GearItem::List Gear::GetRandomGear(const GearDropChance& roll) {
    // The rarity is rolled once, so all items of this roll share it. If the map has no entry of
    // that rarity, the result is empty.
    const std::string rarity = roll.CalculateRarity();
    std::vector<GearItem> candidates;
    std::ranges::copy_if(map, std::back_inserter(candidates),
                         [&](const GearItem& entry) { return entry.rarety == rarity; });
    return Draw(candidates, roll.Count);
}

GearItem::List Gear::GetRandomGearAny(int count) { return Draw(map, count); }

} // namespace Trevalon
