#include "game/shell/ui/ModalView.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/timing/Timer.h"

namespace Trevalon {

namespace {

constexpr float kAnimationSeconds = 0.3f;
constexpr Vec3 kPunch{0.1f};
constexpr int kPunchVibrato = 5;
constexpr float kPunchElasticity = 0.2f;

} // namespace

REFLECT(ModalView, BaseView).Field("dialogRectTransform", &ModalView::dialogRectTransform);

void ModalView::Show(const Value& data) {
    // Before the hooks, so that a fade or a hide that they begin is left alone.
    if (dialogRectTransform) {
        StopAnimation();
        if (canvasGroup) canvasGroup->alpha = 1;
        Punch();
    }
    BaseView::Show(data);
}

void ModalView::Hide(Action OnComplete) {
    // A closing popup takes no more taps: its first action has been chosen, and a second would run beside it.
    SetCanvasInteractable(false);
    OnBeforeHide();
    if (!dialogRectTransform) return BaseView::Hide(std::move(OnComplete));

    m_hideCompletions.push_back(std::move(OnComplete));
    if (m_hideEnd) return;
    m_hideFade.Kill();
    m_hideFade = Tween::Fade(canvasGroup, 0, kAnimationSeconds);
    Punch();
    m_hideEnd = Timer::Wait(kAnimationSeconds, Bind([this] { EndHide(); }))->Start();
}

void ModalView::EndHide() {
    m_hideEnd = nullptr;
    const std::vector<Action> completions = std::exchange(m_hideCompletions, {});
    StopAnimation();
    BaseView::Hide([completions] {
        for (const Action& complete : completions) {
            if (complete) complete();
        }
    });
}

void ModalView::StopAnimation() {
    if (const TimerTask::Ptr pending = std::exchange(m_hideEnd, nullptr)) pending->Stop();
    m_hideCompletions.clear();
    m_hideFade.Kill();
    Tween::Of(dialogRectTransform).Kill();
    dialogRectTransform->SetLocalScale(Vec3(1));
}

Tween ModalView::Punch() const {
    return Tween::PunchScale(dialogRectTransform, kPunch, kAnimationSeconds, kPunchVibrato, kPunchElasticity);
}

} // namespace Trevalon
