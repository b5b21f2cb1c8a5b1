#pragma once

#include "game/core/events/GameEvent.h"
#include "game/economy/promotions/PromotionModel.h"

namespace Trevalon {

/// The life of a special offer.
struct PromotionEvent : Payload<PromotionEvent> {
    static constexpr auto ON_PROMOTION_ACTIVATE = "ON_PROMOTION_ACTIVATE";    ///< It starts or resumes.
    static constexpr auto ON_PROMOTION_TICK = "ON_PROMOTION_TICK";            ///< At once, and then every second.
    static constexpr auto ON_PROMOTION_EXPIRE = "ON_PROMOTION_EXPIRE";        ///< Its time is up, or it was bought.
    static constexpr auto START_PROMOTION_PURCHASE = "ON_PROMOTION_PURCHASE"; ///< The buy button was pressed.
    static constexpr auto ON_PROMOTION_PURCHASE_FAILED = "ON_PROMOTION_PURCHASE_FAILED"; ///< From PromotionSale.
    static constexpr auto LAST_CHANCE_TICK = "LAST_CHANCE_TICK";     ///< From a badge in its last seconds; no offer.
    static constexpr auto SERVER_TIME_SYNCED = "SERVER_TIME_SYNCED"; ///< No offer.

    PromotionModel::Ptr promotionModel;
};

} // namespace Trevalon
