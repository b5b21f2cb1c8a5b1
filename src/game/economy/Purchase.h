#pragma once

#include "game/core/ErrorCode.h"
#include "game/economy/gear/GearItem.h"

#include <functional>

namespace Trevalon {

/// One purchase on its way to the backend, which keeps all of it or none of it: the player may quit, or lose the
/// connection, between any two requests, so a purchase is never more than one. It carries the ledger's balances and
/// the card counts whole, as they are when it is sent, together with the gear that it adds, sells or changes.
///
/// Make the purchase's changes to the ledger and the cards first, then send it; the player's file is saved once, with
/// the cost and the goods together. New gear joins the inventory from the backend's reply, since only the backend
/// names an owned item. A resend after a lost reply is applied once, because each purchase has an id of its own.
///
///     Store::Take("coins", pack.Price);
///     UserCards::GiveEach(cards);
///     Purchase().Add(gear).Send();
class Purchase {
public:
    Purchase();

    Purchase& Add(const GearItem::List& items);
    /// The item is already out of the inventory, and its price in the ledger.
    Purchase& Sell(const GearItem::Ptr& item);
    /// Sends what the item is now.
    Purchase& Update(const GearItem::Ptr& item);
    /// One more gear slot for the hero; Gear counts it already.
    Purchase& AddSlot(const std::string& hero);

    /// Saves the player's file and sends the purchase, unless one before it is unconfirmed: then the next reading of
    /// the account undoes it.
    void Send() const;

    /// Whether a purchase has had no answer. The backend may or may not have applied it, so until the account has been
    /// read again nothing is sent that carries the balances: it would carry that purchase's price without its goods.
    static bool IsUnconfirmed() { return s_isUnconfirmed; }
    /// The balances, cards and gear are the backend's again.
    static void OnAccountRead() { s_isUnconfirmed = false; }

    /// Sends what must not reach the backend before the purchases sent so far are applied, such as the choice of a
    /// hero just bought: at once when none is on its way, else once all have been answered. Nothing is sent after a
    /// purchase without an answer, since the next reading of the account may undo it.
    static void AfterPurchases(std::function<void()> send);

    /// What the request carries.
    nlohmann::ordered_json AsAPIData() const;

private:
    std::string m_id;
    GearItem::List m_added;
    GearItem::List m_sold;
    GearItem::List m_updated;
    std::vector<std::string> m_slots;

    /// Only the account as the backend has it can say whether the purchase was made, so the player is offered a
    /// reload, which reads it again.
    static void OnUnanswered(ErrorCode code);
    static void OnApplied(const std::string& reply);

    static inline bool s_isUnconfirmed = false;
    static inline int s_onTheirWay = 0;
    static inline std::vector<std::function<void()>> s_waiting;
};

} // namespace Trevalon
