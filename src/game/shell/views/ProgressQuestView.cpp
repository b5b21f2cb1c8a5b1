/*
 * Fills a celebration from the daily quest passed as show data, then emits USER_PROGRESS_UP.
 * Nothing is paid here; the reward is only displayed.
 */
#include "game/shell/views/ProgressQuestView.h"

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/core/Helpers.h"
#include "game/core/events/UIEvent.h"
#include "game/quests/daily/DailyQuest.h"

namespace Trevalon {

REFLECT(ProgressQuestView, CelebrationView);

void ProgressQuestView::OnShow(const Value& data) {
    const auto quest = data.AsRecord<DailyQuest>();
    if (!quest) {
        Log::Error("Null Daily Quest provided..");
        // Without a quest there is nothing to announce, so the view just becomes closable and no
        // progress event goes out.
        return AllowClosing();
    }
    SetTerm("Text_Title", "progress_daily_quest", "Daily Quest Completed");
    FillReward(*quest);
    Announce("Text_Description", quest->GetTitle());
    UIEvent::Emit(UIEvent::USER_PROGRESS_UP);
}

void ProgressQuestView::FillReward(const DailyQuest& quest) {
    if (quest.rewards.empty()) return;
    // Only the first reward's entry 0 is shown.
    const AchievementReward& reward = quest.rewards.front();
    ShowReward(Helpers::ToLower(reward.GetRewardType(0)), reward.GetReward(0));
}

} // namespace Trevalon
