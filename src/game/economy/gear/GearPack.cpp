/*
 * Reads packs from script tables and opens them. An opening draws cards and gear into a GearDrop,
 * hands both to the player, takes the price and announces the result. Each gear roll first decides
 * whether it hits, and only then are items drawn for it.
 */
#include "game/economy/gear/GearPack.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/app/Random.h"
#include "engine/reflect/Reflect.h"
#include "game/core/Helpers.h"
#include "game/core/events/UIEvent.h"
#include "game/core/lua/LuaReader.h"
#include "game/economy/GoodsChanges.h"
#include "game/economy/cards/SkillCards.h"
#include "game/economy/cards/UserCards.h"
#include "game/economy/gear/Gear.h"
#include "game/economy/ledger/Store.h"

namespace Trevalon {

REFLECT(GearDropChance)
    .Property("Count", &GearDropChance::Count)
    .Property("Rarity", &GearDropChance::Rarity)
    .Property("Chance", &GearDropChance::Chance);

bool GearDropChance::RollChance() const {
    const int percent = static_cast<int>(Random::Value() * 100);
    // The first test is needed because a percent of 0 would otherwise pass a chance of 0. With 25,
    // the whole percents 0 to 25 hit.
    return Chance > 0 && percent <= Chance;
}

std::string GearDropChance::CalculateRarity() const {
    static constexpr const char* kRarities[] = {"COMMON", "RARE", "LEGENDARY"};
    // The cap keeps the index inside the three names: a fourth weight, index 3, also gives
    // "LEGENDARY".
    return kRarities[std::min(Helpers::WeightedRandomIndex(Rarity), 2)];
}

std::shared_ptr<GearPack> GearPack::FromLua(const Value& table) {
    auto pack = std::make_shared<GearPack>();
    pack->ItemID = LuaReader::Read<std::string>(table["ItemID"]);
    // A price that reads as NaN leaves the default of 0 in place.
    if (const auto price = LuaReader::Read<float>(table["Price"]); !std::isnan(price)) pack->Price = price;
    if (table["CurrencyID"].IsText()) pack->CurrencyID = table["CurrencyID"].Text();
    pack->CardsCount = LuaReader::Read<int>(table["Cards"]);
    pack->GearDropList = ReadGearDropList(table["Gear"]);
    pack->BypassTierGate = table["BypassTierGate"].IsTruthy();
    return pack;
}

std::vector<GearDropChance> GearPack::ReadGearDropList(const Value& rolls) {
    std::vector<GearDropChance> list;
    if (rolls.IsNil()) return list;
    for (const Value& roll : rolls.GetTable().Values()) list.push_back(LuaReader::Read<GearDropChance>(roll));
    return list;
}

GearItem::List GearPack::GenerateDrop(const std::vector<GearDropChance>& rolls) {
    GearItem::List items;
    for (const GearDropChance& roll : rolls) {
        // Every roll is decided on its own, so one opening can collect items from several rolls or
        // from none.
        if (roll.RollChance()) std::ranges::move(Gear::GetRandomGear(roll), std::back_inserter(items));
    }
    return items;
}

bool GearPack::CanAfford() const {
    return CurrencyID == "inapp" || Store::GetItemBalance(CurrencyID) >= static_cast<double>(Price);
}

void GearPack::Give() {
    const auto opened = std::make_shared<GearDrop>();
    opened->cards = SkillCards::GetRandomCards(CardsCount);
    opened->gear = GenerateDrop(GearDropList);
    drop = opened;
    // Set before the items join the inventory, so that they arrive there with the gate already
    // lifted or not. Packs with the currency "inapp" lift it whatever their own flag says.
    for (const GearItem::Ptr& item : opened->gear) item->bypassTierGate = BypassTierGate || CurrencyID == "inapp";

    UserCards::GiveEach(opened->cards);
    if (CurrencyID != "inapp" && CurrencyID != "ads") Store::Take(CurrencyID, Value(Price).As<int>());
    Gear::Add(opened->gear);
    // Comes after the cards, the price and the gear, so that all three go out together.
    GoodsChanges::Send();
    // Emitted last, so that listeners find the goods already given. They share the same GearDrop
    // that `drop` holds.
    UIEvent::Emit(UIEvent::GEAR_PACK_REWARD, {}, {.additionalData = opened});
}

} // namespace Trevalon
