#include "game/economy/promotions/PromotionSale.h"

#include "game/core/localization/L.h"
#include "game/core/timing/Timer.h"
#include "game/economy/promotions/PromotionEvent.h"
#include "game/economy/promotions/Promotions.h"
#include "game/shell/Globals.h"

namespace Trevalon {
namespace {

constexpr float kSaleSeconds = 0.6f;

void Settle(const PromotionModel::Ptr& offer) {
    // Gear exists only on the backend, and the next login would take back the rest.
    if (!Globals::IsOnline)
        return PromotionEvent::Emit(PromotionEvent::ON_PROMOTION_PURCHASE_FAILED, {}, {.promotionModel = offer});
    Promotions::OnSaleCompleted(offer);
}

} // namespace

void PromotionSale::Start(const PromotionModel::Ptr& offer) {
    if (offer) Timer::Wait(kSaleSeconds)->OnComplete(&Settle, offer)->Tag("PROMOTION_SALE")->Unique()->Start();
}

std::string PromotionSale::PriceText(const PromotionModel& /*offer*/) { return L::T("promotion_price"); }

} // namespace Trevalon
