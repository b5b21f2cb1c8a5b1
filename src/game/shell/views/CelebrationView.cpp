/*
 * Runs a reusable popup in two stages: `InitGUI` clears what the last use left, then `Announce`
 * drops the headline in and starts the timer that ends in `AllowClosing`. `animationOver` is the
 * gate that `OnClickAnywhere` checks, so until `AllowClosing` has run, taps do nothing.
 */
#include "game/shell/views/CelebrationView.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/localization/L.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/timing/Timer.h"

namespace Trevalon {

namespace {

// Serves both the tween and the landing timer, so taps start to count just as the label, shrinking
// from scale 3, reaches 1.
constexpr float kHeadlineSeconds = 0.6f;
constexpr float kHeadlineStartScale = 3;
constexpr float kRewardSeconds = 0.5f;
constexpr float kRewardStartScale = 4;

/// Shrinks the object into place while `paint` fades in.
Tween DropIn(Ref<SceneObject> object, Component* paint, float startScale, float seconds) {
    // Tweens left from an earlier use would fight the new ones over scale and alpha. The caller
    // sets the alpha to 0 first, or there is no fade to see.
    Tween::Of(object).Kill();
    Tween::Of(paint).Kill();
    object->GetTransform()->SetLocalScale(Vec3(startScale));
    Tween::Fade(paint, 1, seconds);
    return Tween::Scale(object->GetTransform(), Vec3(1), seconds);
}

} // namespace

REFLECT(CelebrationView, ModalView)
    .Field("rewardsPanel", &CelebrationView::rewardsPanel)
    .Field("rewardsContainer", &CelebrationView::rewardsContainer);

void CelebrationView::InitGUI() {
    animationOver = false;
    // A timer from the previous show would otherwise open this one to taps too early.
    if (const TimerTask::Ptr pending = std::exchange(m_landing, nullptr)) pending->Stop();
    SetChildActive("Text_Tap", false);
    if (rewardsPanel) rewardsPanel->SetActive(false);
    if (rewardsContainer) ExtensionMethods::RecycleChildren(rewardsContainer);
}

void CelebrationView::Announce(std::string_view labelID, std::string text) {
    const Ref<Label> label = GetLabel(labelID);
    L::SetText(label, std::move(text));
    label->color.a = 0;
    DropIn(label->GetObject(), label, kHeadlineStartScale, kHeadlineSeconds);
    m_landing = Timer::Wait(kHeadlineSeconds, Bind(&CelebrationView::AllowClosing))->Start();
}

void CelebrationView::AllowClosing() {
    m_landing = nullptr;
    animationOver = true;
    SetChildActive("Text_Tap", true);
}

void CelebrationView::ShowReward(const std::string& itemID, const std::string& amount) {
    const Ref<SceneObject> reward = AssetPool::GetInto("ProgressReward_" + itemID, rewardsContainer);
    // Without a pooled picture for the item, the panel stays hidden as `InitGUI` left it.
    if (!reward) return;
    reward->Find("Value")->GetComponent<Label>()->SetText(amount);
    rewardsPanel->SetActive(true);

    const Ref<CanvasGroup> rewardCanvasGroup = rewardsContainer->GetComponent<CanvasGroup>();
    rewardCanvasGroup->alpha = 0;
    DropIn(reward, rewardCanvasGroup, kRewardStartScale, kRewardSeconds);
}

void CelebrationView::PlayLevelUpTweens() { Tween::WithId("levelup").Restart(); }

void CelebrationView::OnClickAnywhere() {
    // Taking the flag down with the test lets one tap through: a second one during the close emits
    // nothing.
    if (!std::exchange(animationOver, false)) return;
    Close();
    RaceEvent::Emit(RaceEvent::PROGRESS_NOTIF_HIDDEN);
}

} // namespace Trevalon
