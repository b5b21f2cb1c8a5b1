/*
 * Fills one card of the daily quests' list and handles its skip button. SetQuest picks the face to
 * show and, if there is a quest, has its texts, progress and reward filled in. A tap on skip leads
 * to SkipQuest, which changes nothing itself: it asks for a video, and the callback of that video
 * has the controller replace the quest and the list redrawn.
 */
#include "game/quests/daily/DailyQuestsCardView.h"

#include "engine/reflect/Reflect.h"
#include "game/ads_analytics/AdEvent.h"
#include "game/ads_analytics/ads/AdsMap.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Helpers.h"
#include "game/core/localization/L.h"
#include "game/core/pools/AssetPool.h"
#include "game/quests/daily/DailyQuestController.h"
#include "game/quests/daily/DailyQuestsView.h"
#include "game/shell/ConnectionIntegrity.h"

namespace Trevalon {

REFLECT(DailyQuestsCardView, View)
    .Field("easyDiff", &DailyQuestsCardView::easyDiff)
    .Field("mediumDiff", &DailyQuestsCardView::mediumDiff)
    .Field("hardDiff", &DailyQuestsCardView::hardDiff)
    .Field("skipButton", &DailyQuestsCardView::skipButton)
    .Field("completeRect", &DailyQuestsCardView::completeRect)
    .Field("questInfo", &DailyQuestsCardView::questInfo)
    .Field("questNone", &DailyQuestsCardView::questNone)
    .Field("rewardContainer", &DailyQuestsCardView::rewardContainer)
    .Field("title", &DailyQuestsCardView::title)
    .Field("description", &DailyQuestsCardView::description)
    .Field("progress", &DailyQuestsCardView::progress)
    .Field("completedText", &DailyQuestsCardView::completedText)
    .Field("textComebackTomorrow", &DailyQuestsCardView::textComebackTomorrow)
    .Field("progressSlider", &DailyQuestsCardView::progressSlider)
    .Field("skip", &DailyQuestsCardView::skip);

void DailyQuestsCardView::SetQuest(const DailyQuest::Ptr& quest) {
    // NONE equals none of the three difficulties, so a card without a quest shows no difficulty at
    // all.
    const DailyQuestType type = quest ? quest->type : DailyQuestType::NONE;
    easyDiff->SetActive(type == DailyQuestType::EASY);
    mediumDiff->SetActive(type == DailyQuestType::MEDIUM);
    hardDiff->SetActive(type == DailyQuestType::HARD);
    questInfo->SetActive(quest != nullptr);
    questNone->SetActive(!quest);
    if (!quest)
        return L::SetText(textComebackTomorrow, L::T("quests_comeback_tomorrow", "Come back tomorrow for more"));

    Describe(*quest);
    ShowReward(*quest);
    // Captures a copy of the pointer, because the parameter is a reference that may be gone by the
    // time of the tap.
    skip->onClick.Set([quest] { SkipQuest(quest); });
}

void DailyQuestsCardView::Describe(const DailyQuest& quest) {
    L::SetText(title, quest.GetTitle());
    L::SetText(description, quest.GetInfo());
    L::SetText(progress, quest.GetProgressText());
    progressSlider->fillAmount = quest.GetProgress();

    SetTerm("Reward", "reward");
    SetTerm("Skip_Text", "skip");
    L::SetText(completedText, L::T("completed"));
    // One flag drives both objects, so a completed quest can't be skipped from the card.
    completeRect->SetActive(quest.completed);
    skipButton->SetActive(!quest.completed);
}

void DailyQuestsCardView::ShowReward(const DailyQuest& quest) {
    // Comes before the check for rewards, so that a reused card doesn't keep the row of its former
    // quest.
    ExtensionMethods::RecycleChildren(rewardContainer);
    if (quest.rewards.empty()) return;
    // The card has room for one reward: the first entry, and of that the item at index 0.
    const AchievementReward& reward = quest.rewards.front();
    // The row's asset is chosen by the type in lower case, so "Gold" would ask for
    // "ProgressReward_gold". A new type of reward needs an asset with such a name.
    const Ref<SceneObject> row =
        AssetPool::GetInto("ProgressReward_" + Helpers::ToLower(reward.GetRewardType(0)), rewardContainer);
    row->Find("Value")->GetComponent<Label>()->SetText(reward.GetReward(0));
}

void DailyQuestsCardView::SkipQuest(const DailyQuest::Ptr& quest) {
    if (!quest || !ConnectionIntegrity::IsOnlineWithDialog()) return;
    // The video takes a while, and a new day may begin meanwhile.
    const auto replace = [type = quest->type, id = quest->id, day = DailyQuestController::DaysBegun] {
        // These are the values from the tap. If DaysBegun was 7 then and is 8 when the video ends,
        // Skip still receives 7.
        DailyQuestController::Skip(type, id, day);
        TableView::NeedsUpdate<DailyQuestsTableView>();
    };
    AdEvent::Emit(AdEvent::ADS_SHOW_INCENTIVIZED, {},
                  {.placement = AdsMap::AD_SKIP_DAILY_QUEST, .OnComplete = replace});
}

} // namespace Trevalon
