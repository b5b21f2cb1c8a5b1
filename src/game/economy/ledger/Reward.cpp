/*
 * Passes a reward's claim count through to the Store under its `ItemID`, so the object holds no
 * counter, while its gifts sit in a list that is searched by level.
 */
#include "game/economy/ledger/Reward.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "game/economy/ledger/Store.h"

namespace Trevalon {

REFLECT(RewardGift)
    .Property("ItemID", &RewardGift::ItemID)
    .Property("Amount", &RewardGift::Amount)
    .Property("Level", &RewardGift::Level);
REFLECT(Reward, VirtualItem).Property("ClaimCount", &Reward::ClaimCount, &Reward::SetClaimCount);

int Reward::ClaimCount() const { return Store::GetRewardClaimCount(ItemID); }

void Reward::SetClaimCount(int value) { Store::SetRewardClaimCount(ItemID, value); }

bool Reward::Claim() {
    SetClaimCount(ClaimCount() + 1);
    return true;
}

// `ItemID` must be set before this is called, since the gift takes a copy of it.
void Reward::AddGift(RewardGift item) {
    item.RewardID = ItemID;
    Gifts.push_back(std::move(item));
}

// The first match wins when two gifts share a level.
const RewardGift* Reward::GetGiftForLevel(std::string_view level) const {
    const auto found = std::ranges::find(Gifts, level, &RewardGift::Level);
    return found == Gifts.end() ? nullptr : &*found;
}

} // namespace Trevalon
