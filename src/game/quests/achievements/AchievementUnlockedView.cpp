/*
 * Shows one completed level with its medal and reward, and pays it while showing. OnShow fills the
 * view, and FillReward claims the level and sends its achievement's record to the account.
 */
#include "game/quests/achievements/AchievementUnlockedView.h"

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "game/core/Helpers.h"
#include "game/core/events/UIEvent.h"
#include "game/quests/achievements/Achievements.h"

namespace Trevalon {

REFLECT(AchievementUnlockedView, CelebrationView);

void AchievementUnlockedView::OnShow(const Value& data) {
    const auto level = data.AsRecord<AchievementLevel>();
    if (!level) {
        Log::Error("Null Achievement provided..");
        // Without a level there is nothing to celebrate, so the view may be closed at once.
        return AllowClosing();
    }
    SetTerm("Text_Title", "progress_achievement_unlocked", "Achievement Unlocked");
    if (level->parent) FindChild<Image>("Medal")->sprite = level->parent->GetIcon();
    FillReward(*level);
    Announce("Text_Description", fmt::format("{} {}", level->GetTitle(), level->id));
    PlayLevelUpTweens();
    UIEvent::Emit(UIEvent::USER_PROGRESS_UP);
}

void AchievementUnlockedView::FillReward(AchievementLevel& level) {
    if (level.rewards.empty()) return;
    // The first reward is displayed, but Claim pays the whole list.
    const AchievementReward& reward = level.rewards.front();
    ShowReward(Helpers::ToLower(reward.GetRewardType(level.id)), reward.GetReward(level.id));
    level.Claim();
    // Comes after the claim, which updates the last_claimed_level that is sent.
    if (level.parent) Achievements::SyncRemote(*level.parent);
}

} // namespace Trevalon
