#pragma once

#include <string>

#include "game/economy/ledger/StoreErrorCode.h"

namespace Trevalon {

class Reward;
class VirtualItem;
struct RewardGift;

/// Hears what happens in the Store, as it happens. It may call the Store again.
class IStoreEvents {
public:
    virtual ~IStoreEvents() = default;

    virtual void OnNewItemAdded(const VirtualItem& itemAdded) = 0;
    virtual void OnItemBalanceUpdated(const std::string& itemID, int newBalance) = 0;
    virtual void OnPurchaseCompleted(const std::string& itemID, int amount) = 0;
    virtual void OnPurchaseFailed(const std::string& itemID, StoreErrorCode errorCode) = 0;
    virtual void OnRewardGive(const Reward& r) = 0;
    virtual void OnGiftGive(const RewardGift& r) = 0;
};

} // namespace Trevalon
