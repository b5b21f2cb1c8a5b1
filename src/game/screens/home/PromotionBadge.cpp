/*
 * Keeps the badge in step with the running offer. SetupPromotionsEvents clears the old state,
 * shows an offer that is already running and subscribes to the ones to come. Activation leads to
 * ShowOffer, expiry to HideOffer, and the ticks in between refresh the countdown and start the
 * last-chance animation. isExpireAnimationActive makes that animation start once per offer.
 */
#include "game/screens/home/PromotionBadge.h"

#include "engine/motion/TweenAnimation.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Label.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/localization/L.h"
#include "game/economy/promotions/PromotionEvent.h"
#include "game/economy/promotions/Promotions.h"
#include "game/shell/Globals.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {
namespace {

constexpr int kLastChanceSeconds = 15;
constexpr Vec2 kPreviewTitlePosition{-4.5f, -13};

} // namespace

REFLECT(PromotionBadge, View);

void PromotionBadge::OpenOffer() {
    if (Globals::SHOW_PROMOTIONS_PREVIEW) {
        ViewManager::Show("PromotionPreview");
    } else {
        ViewManager::Show("Promotion", Promotions::ActivePromotion());
    }
}

void PromotionBadge::OnViewAwake() { promotionRemainingLabel = GetLabel("Text_PromoRemaining"); }

void PromotionBadge::SetupPromotionsEvents() {
    if (Globals::SHOW_PROMOTIONS_PREVIEW) OpenOffer();
    // Makes a repeated call harmless: without it each handler below would be registered twice.
    UnsubscribeAll();
    HideOffer();
    if (Promotions::ActivePromotion()) ShowOffer(*Promotions::ActivePromotion());
    // Has to follow HideOffer, which ends the ticks.
    FollowTicks(true);
    On<PromotionEvent>(PromotionEvent::ON_PROMOTION_ACTIVATE, [this](const PromotionEvent& e) {
        ShowOffer(*e.promotionModel);
        FollowTicks(!Globals::SHOW_PROMOTIONS_PREVIEW);
    });
    On<PromotionEvent>(PromotionEvent::ON_PROMOTION_EXPIRE, &PromotionBadge::HideOffer);
}

void PromotionBadge::ShowTitle() {
    if (Globals::SHOW_PROMOTIONS_PREVIEW) {
        SetLabel("Text_PromoTitle", "Promotions");
        GetLabel("Text_PromoTitle")->GetRectTransform()->SetAnchoredPosition(kPreviewTitlePosition);
    } else if (Promotions::ActivePromotion()) {
        SetTerm("Text_PromoTitle", Promotions::ActivePromotion()->Title);
    }
}

void PromotionBadge::ShowOffer(const PromotionModel& offer) {
    const bool isPreview = Globals::SHOW_PROMOTIONS_PREVIEW;
    SetTerm("Text_PromoTitle", offer.Title);
    // Replaces the offer's own title, set just above, with the preview's fixed one.
    if (isPreview) ShowTitle();
    SetLabel("Text_PromoDiscount", isPreview ? "" : fmt::format("-{}%", offer.Discount));
    L::SetText(promotionRemainingLabel, isPreview ? "" : ExtensionMethods::ExpiringString(offer.Remaining));
    promotionRemainingLabel->GetObject()->SetActive(!isPreview);
    isExpireAnimationActive = false;
    // Rewinds the animation and holds it at its start, so a new offer does not inherit the
    // last-chance look of the one before.
    GetComponent<TweenAnimation>()->GetTween().Restart().Pause();
    GetObject()->SetActive(true);
}

void PromotionBadge::HideOffer() {
    GetObject()->SetActive(false);
    FollowTicks(false);
    isExpireAnimationActive = false;
}

void PromotionBadge::FollowTicks(bool follow) {
    // Dropping the old subscription first keeps it to one handler, however often ticks are turned
    // on.
    Unsubscribe(PromotionEvent::ON_PROMOTION_TICK);
    if (follow) On(PromotionEvent::ON_PROMOTION_TICK, &PromotionBadge::OnPromotionTick);
}

void PromotionBadge::OnPromotionTick(const PromotionEvent& e) {
    const int remaining = e.promotionModel->Remaining;
    L::SetText(promotionRemainingLabel, ExtensionMethods::ExpiringString(remaining));
    // At 16 seconds the flag is left alone. At 15 it turns true and the animation plays; at 14 it
    // is already true, so the animation is not started again.
    if (remaining <= kLastChanceSeconds && !std::exchange(isExpireAnimationActive, true))
        GetComponent<TweenAnimation>()->Play();
    // Goes out on every tick from the last-chance mark on, but only while the countdown can be
    // seen.
    if (isExpireAnimationActive && promotionRemainingLabel->IsActiveAndEnabled())
        PromotionEvent::Emit(PromotionEvent::LAST_CHANCE_TICK);
}

} // namespace Trevalon
