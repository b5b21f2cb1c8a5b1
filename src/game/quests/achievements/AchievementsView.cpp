/*
 * Lists the achievements as cards and lets the player claim their levels. InitGUI fills a card for
 * each achievement, and a claim on a card pays the level, saves the record, refills that card and
 * emits an event. OnShow listens for that event to refresh the summary and to remember that OnHide
 * has to send the whole list.
 */
#include "game/quests/achievements/AchievementsView.h"

#include "engine/reflect/Reflect.h"
#include "game/backend/services/SocialHub.h"
#include "game/core/Helpers.h"
#include "game/core/events/UIEvent.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/quests/achievements/AchievementCardView.h"
#include "game/quests/achievements/Achievements.h"
#include "game/shell/ui/UISprites.h"

namespace Trevalon {

REFLECT(AchievementsView, ModalView)
    .Field("m_ScrollContent", &AchievementsView::m_ScrollContent)
    .Method("OnButton_Social", &AchievementsView::OnButton_Social);

void AchievementsView::InitGUI() {
    SetTerm("Text_PanelTitle", "achievements");
    SetTerm("Text_CompletedTitle", "completed");
    const auto& items = Achievements::GetItems();
    // Indexes must rise from 0 without gaps, because CardAt can add just the next card.
    for (std::size_t i = 0; i < items.size(); ++i) UpdateCard(items[i], CardAt(i));
    UpdateClaimedCount();
}

void AchievementsView::OnShow(const Value&) {
    On<UIEvent>(UIEvent::ACHIEVEMENT_CLAIMED, [this] {
        UpdateClaimedCount();
        m_hasClaimedAchievements = true;
    });
    // Starts each showing clean, so claims from an earlier one do not cause another sync.
    m_hasClaimedAchievements = false;

    const auto& service = SocialHub::Progress;
    SetChildActive("Button_Social", service != nullptr);
    if (service)
        FindChild<Image>("Button_Social/Icon")->sprite =
            UISprites::Get("Social", "icon_service_" + service->ServiceName());
}

void AchievementsView::OnHide() {
    // Each claim has already sent its own record; this also sends the progress of the other
    // achievements.
    if (m_hasClaimedAchievements) Achievements::SyncRemote();
}

void AchievementsView::OnButton_Social() {
    if (SocialHub::Progress) SocialHub::Progress->OpenAchievements();
}

Ref<AchievementCardView> AchievementsView::CardAt(std::size_t index) {
    // Cards are made once and found again by index, so filling the list again does not add more.
    if (index == cardsGo.size()) cardsGo.push_back(AssetPool::GetInto(R::AchievementCard, m_ScrollContent));
    return cardsGo[index]->GetComponent<AchievementCardView>();
}

void AchievementsView::UpdateCard(const Achievement::Ptr& achievement, Ref<AchievementCardView> card) {
    // The card may still show its earlier state, also when a claim calls this again.
    card->Reset();
    card->SetLabel("Text_Title", achievement->GetTitle());
    card->SetLabel("Text_Info", achievement->GetInfo());
    card->SetLabel("Text_Reward", achievement->GetRewardInfo());
    card->FindChild<Image>("Emblem")->sprite = achievement->GetIcon();
    card->FindChild<Image>("RewardBg/Text_RewardLabel/Icon")->sprite =
        UISprites::Get("Icons", "icon_currency_" + Helpers::ToLower(achievement->GetRewardType()));
    card->SetStars(achievement->CompletedLevelsCount());

    // With progress 30, targets 10, 20 and 50 and nothing claimed, the card offers level 1 against
    // 10, after a claim level 2 against 20, and then shows level 3 in progress against 50 with two
    // stars.
    if (const auto claimable = achievement->GetClaimLevel()) {
        card->SetProgress(achievement->progress, claimable->target);
        // The action holds this very level, so what it pays was fixed when the card was filled.
        card->SetClaim(Bind([this, achievement, claimable, card] {
            claimable->Claim();
            // The reward is on its way to the account; a quit before the hide must not leave the claim behind.
            Achievements::SyncRemote(*achievement);
            UpdateCard(achievement, card);
            // Comes last, so listeners count the level as claimed.
            UIEvent::Emit(UIEvent::ACHIEVEMENT_CLAIMED);
        }));
        // Going on would disable the button just set up.
        return;
    }
    card->DisableClaim();
    if (const auto active = achievement->GetActiveLevel()) {
        card->SetProgress(achievement->progress, active->target);
    } else {
        // Reached when no level is open and none waits for a claim.
        card->SetCompleted();
    }
}

// Counts levels, not achievements: two achievements of three levels with one level claimed give "1
// / 6".
void AchievementsView::UpdateClaimedCount() {
    // The cards have labels of that name too.
    FindChild<Label>("Summary/Text_Completed")
        ->SetText(fmt::format("{} / {}", Achievements::ClaimedLevelCount(), Achievements::TotalLevelCount()));
}

} // namespace Trevalon
