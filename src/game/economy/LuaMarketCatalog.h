#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Trevalon {

/// Something that the platform's store knows by a product id.
struct MarketItem {
    std::string ItemID;
    std::string ProductID;
    std::string Name;
    std::string Description;
};

/// `Amount` of the currency `CurrencyID`, for real money.
struct MarketCurrencyPack : MarketItem {
    double DefaultPrice = 0;
    int Amount = 0;
    std::string CurrencyID;
};

/// What the economy script offers beside the ledger's items: currency packs, gear packs and promotions. An instance is
/// a snapshot of what has been declared so far.
class LuaMarketCatalog {
public:
    /// Forgets all that was declared, Store::gear too, and gives scripts VirtualCurrencyPack, GearPack and Promotion.
    static void Init();

    LuaMarketCatalog();

    int GetVersion() const { return version; }
    std::vector<MarketItem> GetCurrencies() const;
    /// Gear packs and promotions.
    const std::vector<MarketItem>& GetGoods() const { return AllVirtualGoods; }
    const std::vector<MarketCurrencyPack>& GetCurrencyPacks() const { return AllVirtualPacks; }
    std::vector<std::string> GetCategories() const { return {}; }

    std::vector<MarketCurrencyPack> AllVirtualPacks;
    std::vector<MarketItem> AllVirtualGoods;
    int version = 0;
};

} // namespace Trevalon
