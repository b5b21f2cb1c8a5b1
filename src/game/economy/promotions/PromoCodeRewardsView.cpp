/*
 * Plays the reveal of a redeemed promo code, in which the code and the icons of its gifts fade in
 * while shrinking to their normal size. Nothing is granted here. OnShow clears what an earlier
 * show left, fills in the icons and then starts the stamp of the code. The end of that stamp sets
 * `animationOver`, and only then does a click close the view.
 */
#include "game/economy/promotions/PromoCodeRewardsView.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Helpers.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/core/pools/AssetPool.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/ledger/Reward.h"
#include "game/economy/ledger/Store.h"

namespace Trevalon {
namespace {

// Longer than kIconSeconds, so the icons have landed when the code's tween ends and the view may
// be closed.
constexpr float kCodeSeconds = 0.6f;
constexpr float kCodeStartScale = 3;
constexpr float kIconSeconds = 0.5f;
constexpr float kIconStartScale = 4;

} // namespace

REFLECT(PromoCodeRewardsView, ModalView)
    .Field("rewardsPanel", &PromoCodeRewardsView::rewardsPanel)
    .Field("rewardsContainer", &PromoCodeRewardsView::rewardsContainer);

// AddReward uses this group unchecked, so the container must carry a CanvasGroup.
void PromoCodeRewardsView::OnViewInit() { rewardCanvasGroup = rewardsContainer->GetComponent<CanvasGroup>(); }

void PromoCodeRewardsView::OnShow(const Value& data) {
    // Still true from an earlier show, it would let a click close the view in the middle of the
    // animation.
    animationOver = false;
    SetChildActive("Text_Tap", false);
    SetTerm("Text_Title", "promo_code_unlocked", "Promo Code Unlocked");
    SetLabel("Text_Description", data["code"].As<std::string>());
    FillRewards(data);
    StampCode();
    UIEvent::Emit(UIEvent::USER_PROGRESS_UP);
}

void PromoCodeRewardsView::FillRewards(const Value& data) {
    // AddReward shows the panel again once it has an icon, so a code without any leaves no empty
    // frame.
    rewardsPanel->SetActive(false);
    ExtensionMethods::DestroyChildren(rewardsContainer);
    for (const auto& gift : data["rewards"].As<std::vector<std::shared_ptr<RewardGift>>>()) AddReward(*gift);
}

void PromoCodeRewardsView::AddReward(const RewardGift& reward) {
    // The backend has added it already, and the balances shown are its own.
    const std::string id = Helpers::ToLower(reward.ItemID);
    // The asset is named after the id in lower case: "Coins" asks for "ProgressReward_coins". A
    // gift that has no icon is left out.
    const Ref<SceneObject> icon = AssetPool::GetInto("ProgressReward_" + id, rewardsContainer);
    if (!icon) return;

    L::SetText(icon->Find("Value")->GetComponent<Label>(), std::to_string(reward.Amount));
    rewardsPanel->SetActive(true);
    // The alpha is shared by the whole container, while the scale below belongs to this icon
    // alone.
    rewardCanvasGroup->alpha = 0;
    Tween::Fade(rewardCanvasGroup, 1, kIconSeconds);
    icon->GetTransform()->SetLocalScale(Vec3(kIconStartScale));
    Tween::Scale(icon->GetTransform(), Vec3(1), kIconSeconds);
}

void PromoCodeRewardsView::StampCode() {
    const Ref<Label> code = GetLabel("Text_Description");
    code->color.a = 0;
    code->GetTransform()->SetLocalScale(Vec3(kCodeStartScale));
    Tween::Fade(code, 1, kCodeSeconds);
    Tween::Scale(code->GetTransform(), Vec3(1), kCodeSeconds).OnComplete(Bind([this] {
        animationOver = true;
        SetChildActive("Text_Tap", true);
    }));
}

void PromoCodeRewardsView::OnClickAnywhere() {
    if (animationOver) Close();
}

} // namespace Trevalon
