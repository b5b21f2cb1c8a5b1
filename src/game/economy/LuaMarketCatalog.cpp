/*
 * Gathers what the economy script declares into two lists that the whole file shares, and hands
 * out copies of them. Init must run before the script, since it empties the lists and registers
 * the functions that fill them. A catalog copies the lists when it is built, so one built earlier
 * lacks whatever is declared later.
 */
#include "game/economy/LuaMarketCatalog.h"

#include "game/core/lua/LuaMap.h"
#include "game/core/lua/LuaReader.h"
#include "game/economy/gear/GearPack.h"
#include "game/economy/ledger/Store.h"
#include "game/economy/promotions/Promotions.h"

namespace Trevalon {
namespace {

/// Screens show the terms of the item's id instead.
constexpr auto kLocalized = "[localized]";

std::vector<MarketCurrencyPack> currencyPacks;
std::vector<MarketItem> goods;

// The inner braces fill the MarketItem base in its declared order, the rest the pack's own fields,
// so reordering either struct's members would misplace values here.
void DeclareCurrencyPack(const Value& table) {
    currencyPacks.push_back({
        {LuaReader::Read<std::string>(table["ItemID"]), LuaReader::Read<std::string>(table["ProductID"]), kLocalized,
         kLocalized},
        LuaReader::Read<double>(table["DefaultPrice"]),
        LuaReader::Read<int>(table["Amount"]),
        LuaReader::Read<std::string>(table["CurrencyID"]),
    });
}

// Store::gear gets the pack itself, goods only an entry that uses the ItemID as product id too.
void DeclareGearPack(const Value& table) {
    const auto pack = GearPack::FromLua(table);
    Store::gear.push_back(pack);
    goods.push_back({pack->ItemID, pack->ItemID, kLocalized, kLocalized});
}

// A promotion for which registration returns nothing adds no goods.
void DeclarePromotion(const Value& table) {
    if (const auto offer = Promotions::RegisterPromotionModel(table)) {
        goods.push_back({offer->ID, offer->IAP_ID, kLocalized, kLocalized});
    }
}

} // namespace

// Store::gear is emptied along with goods because DeclareGearPack appends to both; otherwise a
// second run would list each pack twice.
void LuaMarketCatalog::Init() {
    currencyPacks.clear();
    goods.clear();
    Store::gear.clear();
    LuaMap::Register("VirtualCurrencyPack", &DeclareCurrencyPack);
    LuaMap::Register("GearPack", &DeclareGearPack);
    LuaMap::Register("Promotion", &DeclarePromotion);
}

LuaMarketCatalog::LuaMarketCatalog()
    : AllVirtualPacks(currencyPacks),
      AllVirtualGoods(goods),
      version(LuaReader::Read<int>(LuaMap::Get("MARKET_STORE_VERSION"))) {}

std::vector<MarketItem> LuaMarketCatalog::GetCurrencies() const {
    std::vector<MarketItem> currencies;
    for (const char* id : {"coins", "diamonds"}) currencies.push_back({.ItemID = id, .Name = id, .Description = id});
    return currencies;
}

} // namespace Trevalon
