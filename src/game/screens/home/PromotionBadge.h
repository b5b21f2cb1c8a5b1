#pragma once

#include "game/shell/ui/View.h"

namespace Trevalon {

struct PromotionEvent;
struct PromotionModel;

/// The home screen's reminder of the running offer, with its countdown. It is hidden while none runs.
class PromotionBadge : public View {
public:
    /// Shows the running offer, or the list of all while `Globals::SHOW_PROMOTIONS_PREVIEW` is set.
    static void OpenOffer();

    /// Follows the offers until the screen hides.
    void SetupPromotionsEvents();
    /// In the current language.
    void ShowTitle();

private:
    void OnViewAwake() override;
    void ShowOffer(const PromotionModel& offer);
    void HideOffer();
    void FollowTicks(bool follow);
    void OnPromotionTick(const PromotionEvent& e);

    Ref<Label> promotionRemainingLabel;
    bool isExpireAnimationActive = false;
};

} // namespace Trevalon
