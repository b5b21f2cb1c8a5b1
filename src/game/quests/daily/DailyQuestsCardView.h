#pragma once

#include "engine/ui/Image.h"
#include "game/quests/daily/DailyQuest.h"
#include "game/shell/ui/View.h"

namespace Trevalon {

/// One of today's quests, or the lack of one.
class DailyQuestsCardView : public View {
public:
    Ref<SceneObject> easyDiff, mediumDiff, hardDiff;
    Ref<SceneObject> skipButton, completeRect;
    /// The card's two faces.
    Ref<SceneObject> questInfo, questNone;
    Ref<SceneObject> rewardContainer;
    Ref<Label> title, description, progress, completedText, textComebackTomorrow;
    Ref<Image> progressSlider;
    Ref<Button> skip;

    void SetQuest(const DailyQuest::Ptr& quest);
    /// Swaps the quest for another, once a video has paid for that.
    static void SkipQuest(const DailyQuest::Ptr& quest);

private:
    void Describe(const DailyQuest& quest);
    void ShowReward(const DailyQuest& quest);
};

} // namespace Trevalon
