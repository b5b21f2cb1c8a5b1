/*
 * Plays the configured state when the component starts or after a delay, then sets the speed and
 * emits HAND_CLOSE_BOTH with the animator as its sender.
 */
#include "game/shell/AnimatorStateSet.h"

#include "engine/app/Input.h"
#include "engine/motion/Animator.h"
#include "engine/reflect/Reflect.h"
#include "game/core/timing/Timer.h"
#include "game/shell/AnimationActionEvent.h"

namespace Trevalon {

REFLECT(AnimatorStateSet, Component)
    .Field("animationState", &AnimatorStateSet::animationState)
    .Field("Delay", &AnimatorStateSet::Delay)
    .Field("Speed", &AnimatorStateSet::Speed);

namespace {
constexpr float kSlowMotionSpeed = 0.1f;
}

void AnimatorStateSet::OnCreate() { anim = GetComponent<Animator>(); }

void AnimatorStateSet::OnStart() {
    // Without a state name the animator is left alone and no event goes out.
    if (animationState.empty()) return;
    if (Delay == 0) return StartState();
    Timer::Wait(Delay, Bind(&AnimatorStateSet::StartState))->Start();
}

void AnimatorStateSet::OnUpdate() {
    if (Input::KeyPressed("1")) anim->SetSpeed(kSlowMotionSpeed);
    // Sets no speed, unlike StartState, which applies Speed after playing. It also emits no event,
    // so a replay does not announce the hands again.
    if (Input::KeyPressed("2")) anim->Play(animationState);
    if (Input::KeyPressed("3")) anim->SetSpeed(0);
}

void AnimatorStateSet::StartState() {
    anim->Play(animationState);
    anim->SetSpeed(Speed);
    AnimationActionEvent::Emit(AnimationActionEvent::HAND_CLOSE_BOTH, anim);
}

} // namespace Trevalon
