#pragma once

#include <memory>
#include <vector>

#include "game/shell/ui/View.h"

namespace engine {
class CanvasGroup;
} // namespace engine

namespace Trevalon {

class SkillCard;
class SmallCardView;
struct ShopEvent;

/// The lobby's panel in which the player picks the cards for the race, and can buy more. The choice itself lives in
/// the local racer's CharacterWeapon.
class UI_SkillRoll : public View {
public:
    static constexpr auto lobbyOffer_PackID = "booster_pack_3";

    /// Draws a random owned card into that slot of the racer.
    void RollSkill(int idx);
    /// These two turn the idx-th card of the panel.
    void ShowSkill(int idx, const std::shared_ptr<SkillCard>& card);
    void HideSkill(int idx);
    void OnButton_BuyCards();

private:
    void OnViewAwake() override;
    void OnViewShow() override;
    void ShowOffer();

    void UpdateCardSlots();
    void AddCard(const std::shared_ptr<SkillCard>& card);
    void ToggleCard(Ref<SmallCardView> view);
    void RestCardSelection();
    void SetSkillInfo(SmallCardView& view, const SkillCard& card);
    static void SetSkill(const std::shared_ptr<SkillCard>& card);
    static void UnsetSkill(const std::shared_ptr<SkillCard>& card);

    void ShowNoCards();
    /// Lays out the cards that are new, and draws the eye to the panel.
    void TutorialUpdateCards();
    void PunchScaleCards();
    void OnPurchase(const ShopEvent& e);

    std::vector<Ref<SmallCardView>> cardViews;
    Ref<SceneObject> grid;
    Ref<SceneObject> firstCardSpot;
    Ref<CanvasGroup> nocardsCanvasGroup;
    Tween nocardsTween;
    int cardsEquiped = 0;
    Ref<SmallCardView> lastCardSelected;
};

} // namespace Trevalon
