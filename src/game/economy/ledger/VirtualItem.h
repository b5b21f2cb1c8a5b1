#pragma once

#include <string>

#include "game/economy/ledger/StoreErrorCode.h"

namespace Trevalon {

/// An entry of the store's catalogue. It only describes: how many the player has is kept in the Store, so a newer
/// script can replace the entry.
class VirtualItem {
public:
    std::string ItemID;
    std::string Category;

    virtual ~VirtualItem() = default;
    virtual void Give(int /*amount*/) {}
    virtual void Take(int /*amount*/) {}
};

class VirtualCurrency : public VirtualItem {
public:
    int Balance() const;
    void SetBalance(int value);

    void Give(int amount) override;
    /// Stops at 0.
    void Take(int amount) override;
};

/// Something with a price in a virtual currency. While its count is unwritten (-1) it cannot be given or bought.
class PurchasableItem : public VirtualItem {
public:
    std::string CurrencyID;
    int Price = 0;

    int CountBought() const;
    void SetCountBought(int value);
    bool Owned() const { return CountBought() > 0; }

    void Give(int qty) override;
    /// Takes nothing when there are too few.
    void Take(int qty) override;
    /// For Store::Buy, which checks the price and reports the outcome.
    virtual StoreErrorCode Buy(int /*qty*/) { return StoreErrorCode::SUCCESS; }
    /// Whether the player can pay for one.
    virtual bool CanAfford() const;
};

/// Can be bought again and again.
class ConsumablePI : public PurchasableItem {
public:
    StoreErrorCode Buy(int qty) override;
};

/// Exchanges one currency for `Amount` of `ItemCurrencyID`.
class CurrencyPackPI : public PurchasableItem {
public:
    int Amount = 0;
    std::string ItemCurrencyID;

    /// Exchanges one pack's worth, whatever `qty`.
    StoreErrorCode Buy(int qty) override;
};

/// Is owned once or not at all, like a hero.
class LifetimePI : public PurchasableItem {
public:
    void Give(int amount) override;
    StoreErrorCode Buy(int qty) override;
};

} // namespace Trevalon
