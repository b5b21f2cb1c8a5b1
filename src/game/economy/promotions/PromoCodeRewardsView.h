#pragma once

#include "game/shell/ui/ModalView.h"

namespace Trevalon {

struct RewardGift;

/// Shows and gives what a promo code was worth. Its show data is a table of "code" and "rewards", a list of RewardGift.
class PromoCodeRewardsView : public ModalView {
public:
    /// Hidden until it has an icon to frame.
    Ref<SceneObject> rewardsPanel;
    Ref<SceneObject> rewardsContainer;

    void OnClickAnywhere() override;

private:
    void OnViewInit() override;
    void OnShow(const Value& data) override;
    void FillRewards(const Value& data);
    void AddReward(const RewardGift& reward);
    void StampCode();

    Ref<CanvasGroup> rewardCanvasGroup;
    bool animationOver = false;
};

} // namespace Trevalon
