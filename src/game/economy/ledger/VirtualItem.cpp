/*
 * Turns giving, taking and buying into new counts in the Store. The items hold no count
 * themselves: they read the current one, work out the next and write it through
 * Store::SetItemBalance. The classes differ over -1, the unwritten count, which a currency treats
 * like 0 and a purchasable item refuses. The Buy methods hand over the goods before they take the
 * price, and leave the check of funds to Store::Buy.
 */
#include "game/economy/ledger/VirtualItem.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/economy/ledger/Store.h"
#include "protocol/AccountChange.h"

namespace Trevalon {

namespace {

/// A balance stops at the largest that the backend keeps, so that no sum wraps.
int Bounded(std::int64_t balance) {
    // The sum arrives in 64 bits, so the clamp sees its true value: two billion plus two billion
    // would already have overflowed an int.
    return static_cast<int>(std::clamp<std::int64_t>(balance, 0, protocol::kMostOfAnyGood));
}

} // namespace

REFLECT(VirtualItem).Property("ItemID", &VirtualItem::ItemID).Property("Category", &VirtualItem::Category);
REFLECT(VirtualCurrency, VirtualItem).Property("Balance", &VirtualCurrency::Balance, &VirtualCurrency::SetBalance);
REFLECT(PurchasableItem, VirtualItem)
    .Property("CurrencyID", &PurchasableItem::CurrencyID)
    .Property("Price", &PurchasableItem::Price)
    .Property("CountBought", &PurchasableItem::CountBought, &PurchasableItem::SetCountBought);
REFLECT(ConsumablePI, PurchasableItem);
REFLECT(CurrencyPackPI, PurchasableItem)
    .Property("Amount", &CurrencyPackPI::Amount)
    .Property("ItemCurrencyID", &CurrencyPackPI::ItemCurrencyID);
REFLECT(LifetimePI, PurchasableItem);

int VirtualCurrency::Balance() const { return Store::GetItemBalance(ItemID); }

void VirtualCurrency::SetBalance(int value) { Store::SetItemBalance(ItemID, value); }

// An unwritten -1 is raised to 0 first, so that giving 10 results in 10 and not 9.
void VirtualCurrency::Give(int amount) { SetBalance(Bounded(std::int64_t{std::max(0, Balance())} + amount)); }

void VirtualCurrency::Take(int amount) { SetBalance(Bounded(std::int64_t{Balance()} - amount)); }

int PurchasableItem::CountBought() const { return Store::GetItemBalance(ItemID); }

void PurchasableItem::SetCountBought(int value) { Store::SetItemBalance(ItemID, value); }

void PurchasableItem::Give(int qty) {
    if (const int count = CountBought(); count >= 0) SetCountBought(Bounded(std::int64_t{count} + qty));
}

void PurchasableItem::Take(int qty) {
    const int count = CountBought();
    if (count < 0) return;
    // All or nothing: with 3 owned, taking 5 leaves 3, where a currency would drop to 0.
    if (count < qty) return engine::Log::Error("Not enough items available: " + ItemID);
    SetCountBought(count - qty);
}

bool PurchasableItem::CanAfford() const { return Store::GetItemBalance(CurrencyID) >= Price; }

StoreErrorCode ConsumablePI::Buy(int qty) {
    if (CountBought() < 0) return StoreErrorCode::UNDEFINED;
    Give(qty);
    Store::Take(CurrencyID, qty * Price);
    return StoreErrorCode::SUCCESS;
}

StoreErrorCode CurrencyPackPI::Buy(int qty) {
    if (CountBought() < 0) return StoreErrorCode::UNDEFINED;
    // This counts the pack itself; the next line credits the currency inside it.
    Give(qty);
    Store::Give(ItemCurrencyID, Amount);
    Store::Take(CurrencyID, Price);
    return StoreErrorCode::SUCCESS;
}

void LifetimePI::Give(int /*amount*/) {
    // Writes 1 instead of adding, so the count stays 1 however often the item is given.
    if (CountBought() >= 0) SetCountBought(1);
}

StoreErrorCode LifetimePI::Buy(int /*qty*/) {
    if (CountBought() < 0) return StoreErrorCode::UNDEFINED;
    // Has to come before any write, or an owned item would be paid for again.
    if (Owned()) {
        engine::Log::Error("Could not buy this item: " + ItemID + " more than once");
        return StoreErrorCode::COUNT_LIMIT;
    }
    SetCountBought(1);
    Store::Take(CurrencyID, Price);
    return StoreErrorCode::SUCCESS;
}

} // namespace Trevalon
