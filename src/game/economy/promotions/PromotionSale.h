#pragma once

#include "game/economy/promotions/PromotionModel.h"

namespace Trevalon {

/// Where a platform's store would take the money for an offer. The desktop has none, so every sale is on the house.
class PromotionSale {
public:
    /// Ends a moment later, in Promotions::OnSaleCompleted or with ON_PROMOTION_PURCHASE_FAILED.
    static void Start(const PromotionModel::Ptr& offer);
    static std::string PriceText(const PromotionModel& offer);
};

} // namespace Trevalon
