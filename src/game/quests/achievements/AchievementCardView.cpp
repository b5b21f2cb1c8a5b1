/*
 * Draws what it is told and holds no achievement itself. A card is refilled for new content, so
 * Reset comes first and the other setters after it. ShowAsCompleted switches between the look in
 * progress, with bar, reward and claim button, and the completed look.
 */
#include "game/quests/achievements/AchievementCardView.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "game/core/Helpers.h"
#include "game/core/events/UIEvent.h"

namespace Trevalon {

namespace {
constexpr auto kClaimButton = "Button_Claim";
}

REFLECT(AchievementCardView, View)
    .Field("m_progress", &AchievementCardView::m_progress)
    .Field("m_progressBar", &AchievementCardView::m_progressBar)
    .Field("m_starBar", &AchievementCardView::m_starBar)
    .Field("starNormal", &AchievementCardView::starNormal)
    .Field("starEmpty", &AchievementCardView::starEmpty);

void AchievementCardView::Reset() {
    for (const char* label : {"Text_Title", "Text_Info", "Text_Progress", "Text_Completed"}) SetLabel(label, "");
    SetTerm("Text_RewardLabel", "reward");
    SetTerm("Claim_Label", "claim");
    m_progress->fillAmount = 0;
    ShowAsCompleted(false);
}

void AchievementCardView::SetProgress(int progress, int target) {
    SetLabel("Text_Progress", Helpers::KFormat(progress) + " / " + Helpers::KFormat(target));
    // A target of 0 counts as 1 to avoid dividing by zero, and the cap keeps 30 of 20 at a full
    // bar instead of 1.5.
    m_progress->fillAmount = std::min(1.f, static_cast<float>(progress) / static_cast<float>(std::max(1, target)));
}

void AchievementCardView::SetStars(int count) {
    for (int i = 0; i < m_starBar->ChildCount(); ++i)
        m_starBar->Child(i)->GetComponent<Image>()->sprite = i < count ? starNormal : starEmpty;
}

void AchievementCardView::SetClaim(Action action) {
    // An earlier filling may have ended in DisableClaim, and Reset does not undo that.
    GetButton(kClaimButton)->interactable = true;
    SetButtonAction(kClaimButton, [this, action = std::move(action)] {
        // Goes out before the action, which may refill the card and hide this button.
        UIEvent::Emit(UIEvent::SPARKLE_TAP, FindChild(kClaimButton));
        action();
    });
}

void AchievementCardView::DisableClaim() { GetButton(kClaimButton)->interactable = false; }

void AchievementCardView::SetCompleted() {
    SetTerm("Text_Completed", "completed");
    ShowAsCompleted(true);
}

void AchievementCardView::ShowAsCompleted(bool isCompleted) {
    SetChildActive("Text_Completed", isCompleted);
    // The bar and the completed text exclude each other.
    m_progressBar->SetActive(!isCompleted);
    for (const char* part : {"RewardBg", kClaimButton}) SetChildActive(part, !isCompleted);
}

} // namespace Trevalon
