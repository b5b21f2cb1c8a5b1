#pragma once

#include <string_view>
#include <vector>

#include "game/economy/ledger/VirtualItem.h"

namespace Trevalon {

struct RewardGift {
    /// The reward that it is part of.
    std::string RewardID;
    std::string ItemID;
    int Amount = 0;
    /// The number of the level or league that it is for, as text.
    std::string Level;
};

/// Gifts that are granted together, or one for each level.
class Reward : public VirtualItem {
public:
    std::vector<RewardGift> Gifts;

    int ClaimCount() const;
    void SetClaimCount(int value);
    /// Only counts; Store::GiveReward hands the gifts out.
    virtual bool Claim();

    void AddGift(RewardGift item);
    /// Null when that level has none. It lives as long as this reward.
    const RewardGift* GetGiftForLevel(std::string_view level) const;
};

} // namespace Trevalon
