/*
 * Declares a modal list of achievement cards that hooks into the ModalView life cycle and keeps
 * its cards as scene objects, reached by index as card views.
 */
#pragma once

#include "game/quests/achievements/Achievement.h"
#include "game/shell/ui/ModalView.h"

namespace Trevalon {

// A forward declaration is enough, as the card type appears only inside Ref.
class AchievementCardView;

/// The list of all achievements, where completed levels are claimed.
class AchievementsView : public ModalView {
public:
    Ref<SceneObject> m_ScrollContent;

    void OnButton_Social();

private:
    void InitGUI() override;
    void OnShow(const Value& data) override;
    void OnHide() override;

    Ref<AchievementCardView> CardAt(std::size_t index);
    void UpdateCard(const Achievement::Ptr& achievement, Ref<AchievementCardView> card);
    void UpdateClaimedCount();

    std::vector<Ref<SceneObject>> cardsGo;
    bool m_hasClaimedAchievements = false;
};

} // namespace Trevalon
