#pragma once

#include "game/core/events/GameEvent.h"

#include <memory>

namespace Trevalon {

class VirtualItem;
enum class StoreErrorCode;

/// The store and the screens around it.
struct ShopEvent : Payload<ShopEvent> {
    static constexpr auto ITEM_SELECTED = "ITEM_SELECTED";                 ///< inventoryID, inventoryCategory, view
    static constexpr auto ITEM_BALANCE_UPDATED = "ITEM_BALANCE_UPDATED";   ///< item
    static constexpr auto ITEM_PURCHASE_SUCCESS = "ITEM_PURCHASE_SUCCESS"; ///< item
    static constexpr auto ITEM_PURCHASE_FAILED = "ITEM_PURCHASE_FAILED";   ///< item, errorCode
    static constexpr auto PURCHASE_CAN_NOT_AFFORD = "PURCHASE_CAN_NOT_AFFORD";
    static constexpr auto CARDPACK_OPENED = "CARDPACK_OPENED";

    /// "PURCHASE_" and the bought item's category, for the sound tables.
    static constexpr auto PURCHASE_CARDPACK = "PURCHASE_CARDPACK";
    static constexpr auto PURCHASE_COINS = "PURCHASE_COINS";
    static constexpr auto PURCHASE_DIAMONDS = "PURCHASE_DIAMONDS";
    static constexpr auto PURCHASE_CHARACTER = "PURCHASE_CHARACTER";
    static constexpr auto PURCHASE_PET = "PURCHASE_PET";

    /// The store's id, so a hero's begins with "character_" and a pet's with "pet_".
    std::string inventoryID;
    std::string inventoryCategory;
    /// The screen whose control it came from.
    std::string view;
    std::shared_ptr<VirtualItem> item;
    int amount = 0;
    StoreErrorCode errorCode = static_cast<StoreErrorCode>(-1);
};

} // namespace Trevalon
