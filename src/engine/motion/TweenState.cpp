/*
 * Moves a tween along its time and shows the result. `Advance` uses up the delay and hands the
 * rest to `GoTo`, which starts the tween on first use, sets `elapsed` and calls `Show`. That
 * writes a value through `set` or, without one, places the children of a sequence. Callbacks may
 * kill or restart the tween, so its state is checked again after them.
 */
#include "engine/motion/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include "engine/app/Log.h"

namespace engine {
namespace {

/// Sixty steps of a sixtieth must make a second, however the sum was rounded.
constexpr float kRounding = 1e-4f;

/// Takes a copy, since a callback may replace itself.
void Call(Tween::Callback callback) {
    if (callback) Guarded(callback);
}

} // namespace

float TweenState::TotalSeconds() const { return loops < 0 ? std::numeric_limits<float>::infinity() : seconds * loops; }

void TweenState::Advance(float deltaSeconds) {
    // Running backwards ignores the delay and stops at zero without completing.
    if (isBackwards) {
        GoTo(std::max(0.f, elapsed - deltaSeconds));
        if (isBackwards && elapsed <= 0) isPlaying = false;
        return;
    }
    // A step may straddle the end of the delay: with 0.1 left, a step of 0.25 plays 0.15.
    const float waiting = std::clamp(delay - waited, 0.f, deltaSeconds);
    waited += waiting;
    if (waited + kRounding >= delay || elapsed > 0) GoTo(elapsed + deltaSeconds - waiting);
}

void TweenState::Finish(Callbacks callbacks) {
    if (isBackwards) {
        Rewind();
        isPlaying = false;
    } else if (loops >= 0 && !isComplete) {
        waited = delay;
        GoTo(TotalSeconds(), callbacks);
    }
}

void TweenState::Rewind() {
    waited = elapsed = 0;
    isComplete = false;
    // `Show` needs a start value, so an unstarted tween without `from` shows nothing.
    if (hasStarted || from) Show(Callbacks::All);
}

void TweenState::Start() {
    hasStarted = true;
    Call(onStart);
    // Read after `onStart`, so that callback can still place the target.
    if (!from && IsAlive()) from = get ? get() : Vec4(0);
}

void TweenState::GoTo(float time, Callbacks callbacks) {
    if (!hasStarted) Start();
    if (!IsAlive()) return;
    const bool ends = !isBackwards && time + kRounding >= TotalSeconds();
    elapsed = ends ? TotalSeconds() : time;
    isComplete = ends;
    if (ends) isPlaying = false;
    Show(callbacks);
    if (IsAlive()) Call(onUpdate);
    if (!isComplete || !IsAlive()) return;
    if (callbacks == Callbacks::All) Call(onComplete);
    // Unless the callback has started it again.
    if (isComplete && !isKept && !isInSequence) isKilled = true;
}

void TweenState::Show(Callbacks callbacks) {
    const float runs = isComplete ? loops : seconds > 0 ? elapsed / seconds : 0;
    // An exact end belongs to the loop just finished: 2.0 runs give run 1 at share 1, and 2.25
    // give run 2 at 0.25.
    const float run = std::max(0.f, std::ceil(runs) - 1);
    const bool goesBack = isYoyo && std::fmod(run, 2.f) == 1;
    const float share = goesBack ? 1 - (runs - run) : runs - run;
    if (!set) return ShowChildren(share * seconds, callbacks);

    const Vec4 end = isRelative ? *from + to : to;
    Guarded([&] { set(swing ? *from + swing(share) : glm::mix(*from, end, Eased(ease, share))); });
}

void TweenState::ShowChildren(float time, Callbacks callbacks) {
    // Copied because callbacks may change the list during the walk.
    const std::vector<Child> timeline = children;
    // Later children are rewound first, so where several drive one value, the earliest start value
    // is what remains.
    for (const auto& [startsAt, child] : timeline | std::views::reverse)
        if (child->IsAlive() && child->hasStarted && time < startsAt && (child->elapsed > 0 || child->isComplete))
            child->Rewind();
    for (const auto& [startsAt, child] : timeline) {
        const float childTime = time - startsAt + kRounding / 2;
        if (isKilled || childTime < 0) break;
        if (child->IsAlive() && !(child->isComplete && childTime + kRounding >= child->TotalSeconds()))
            child->GoTo(std::max(0.f, time - startsAt), callbacks);
    }
}

} // namespace engine
