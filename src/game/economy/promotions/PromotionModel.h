#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/Prelude.h"

namespace Trevalon {

/// One line of what an offer holds.
struct PromotionRewardModel {
    static constexpr auto REWARD_AMOUNT_TYPE_ALL = "all";
    static constexpr auto REWARD_AMOUNT_TYPE_RANDOM = "random";

    int Amount = 0;
    /// "scrolls" for skill cards, "gear", or the id of a store item.
    std::string ID;
    /// For scrolls and gear: `Amount` of every one, or `Amount` drawn at random.
    std::string AmountType;
};

/// A special offer that runs for a limited time.
struct PromotionModel {
    using Ptr = std::shared_ptr<PromotionModel>;

    static constexpr int DEFAULT_PROMOTION_EXPIRE = 79200;

    /// The Store counts its sales as claims of this id.
    std::string ID;
    /// Two terms.
    std::string Title;
    std::string Info;
    /// The product in the platform's store.
    std::string IAP_ID;
    /// Its weight in the draw.
    int Priority = 100;
    bool Enabled = true;
    /// The seconds that it runs, and those left.
    int Expire = DEFAULT_PROMOTION_EXPIRE;
    int Remaining = 0;
    bool SinglePurchase = false;
    /// Percent; only shown.
    int Discount = 0;
    std::vector<PromotionRewardModel> Contents;

    /// Null for a table without an ID or without Contents.
    static Ptr FromLuaModel(const Value& table);
    static std::vector<PromotionRewardModel> ReadContents(const Value& contents);
};

} // namespace Trevalon
