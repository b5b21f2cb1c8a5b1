#pragma once

#include <memory>

#include "game/shell/ui/ModalView.h"

namespace engine {
class GridLayout;
} // namespace engine

namespace Trevalon {

struct PromotionModel;

/// One special offer, with its countdown and its buy button. Its show data is the PromotionModel.
class PromotionView : public ModalView {
public:
    Ref<GridLayout> rewardGrid;

    /// At every boot. From then on a fresh offer opens the screen by itself, unless the player is busy elsewhere.
    static void Init();

private:
    void SubscribeEvents() override;
    void OnShow(const Value& data) override;
    void OnHide() override;
    /// Counts the figure up.
    void SetDicount(int discount);
    void CountOn(int percent);
    void StopAnimation();
    void UpdateTimeRemaining(const PromotionModel& model);
    void RenderRewardItems(const PromotionModel& model);
    void SetupBuyButton();
    void Buy();
    void OnSaleFailed();

    std::shared_ptr<PromotionModel> m_offer;
    int discountValue = 0;
};

/// For whoever writes the offers: lists them all, and opens any of them.
class PromotionPreviewView : public ModalView {
public:
    Ref<SceneObject> rewardGrid;

private:
    void OnShow(const Value& data) override;
    void OnHide() override;
    void RenderPromotions();
};

} // namespace Trevalon
