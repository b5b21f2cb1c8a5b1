/*
 * Owns the tweens and drives them: `Launch` puts each state into one shared list, which two loop
 * hooks pass over, one in the fixed step and one per frame. Handles hold weak pointers, so
 * dropping one does not stop its tween. Changes made through a handle go through `With`, which
 * skips a dead tween and returns the handle for chaining. A tween inserted into a sequence is held
 * by its parent, and the next frame pass takes it off the shared list. Groups collect their
 * handles first and act afterwards.
 */
#include "engine/motion/Tween.h"

#include <algorithm>

#include "engine/app/Loop.h"
#include "engine/app/Time.h"
#include "engine/motion/TweenState.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

/// Every tween that is not part of a sequence, oldest first.
std::vector<std::shared_ptr<TweenState>> tweens;

void AdvanceAll(bool inFixedStep) {
    // A tween that a callback makes waits for the next pass.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        // The reference outlives a reallocation of the list, which a callback causes by launching
        // a tween, since the state itself sits on the heap.
        TweenState& tween = *tweens[i];
        if (tween.isPlaying && tween.inFixedStep == inFixedStep && !tween.isInSequence && tween.IsAlive())
            tween.Advance(inFixedStep ? Time::FixedStep() : Time::FrameDelta());
    }
    // Removal waits until the loop is over, so indices stay valid. The fixed pass leaves dead
    // tweens in place and merely skips them.
    if (!inFixedStep) std::erase_if(tweens, [](const auto& tween) { return tween->isInSequence || !tween->IsAlive(); });
}

const LoopHook fixedHook(Phase::Timers, [] { AdvanceAll(true); });
const LoopHook frameHook(Phase::Motion, [] { AdvanceAll(false); });

} // namespace

Tween Tween::Launch(TweenState state) {
    return Tween(tweens.emplace_back(std::make_shared<TweenState>(std::move(state))));
}

Tween Tween::LaunchFor(const Object* target, TweenState state) {
    return target ? Launch(std::move(state)).Target(target) : Tween();
}

std::shared_ptr<TweenState> Tween::State() const {
    std::shared_ptr<TweenState> state = m_state.lock();
    // A killed tween stays in the list until the next frame pass, so a successful lock does not
    // yet mean that it is alive.
    return state && state->IsAlive() ? state : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
    // The change may call back into the owner of this handle, who may replace it.
    const Tween self = *this;
    // The local pointer keeps the state in existence while the change runs, even if a callback
    // lets go of the tween.
    if (const auto state = State()) change(*state);
    return self;
}

Tween Tween::Sequence() { return Launch({}); }

Tween Tween::Append(const Tween& tween) const {
    // `seconds` is the end of the timeline so far. Appending a 1 second tween with delay 0.5 to a
    // sequence of 2 seconds starts it at 2.5 and moves the end to 3.5.
    return With([&](TweenState& s) { Insert(s.seconds, tween); });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenState& s) { s.seconds += seconds; });
}

Tween Tween::Insert(float atSeconds, const Tween& tween) const {
    return With([&](TweenState& s) {
        const std::shared_ptr<TweenState> child = tween.State();
        if (!child) return;
        child->isInSequence = true;
        // An endless child would leave the sequence without a length, so it runs once instead.
        child->loops = std::max(1, child->loops);
        // Delay and length are read here, once. Set them on the child before inserting it, or the
        // timeline will not take them into account.
        const float startsAt = atSeconds + child->delay;
        // Keeps the children sorted by start, and those with equal starts in the order of
        // insertion.
        s.children.insert(std::ranges::upper_bound(s.children, startsAt, {}, &TweenState::Child::startsAt),
                          {startsAt, child});
        // A child placed in the middle must not shorten the sequence.
        s.seconds = std::max(s.seconds, startsAt + child->TotalSeconds());
    });
}

// clang-format off
Tween Tween::Delay(float seconds) const { return With([&](TweenState& s) { s.delay = seconds; }); }
Tween Tween::SetEase(Ease ease) const { return With([&](TweenState& s) { s.ease = ease; }); }
// Zero counts as one run; negative counts such as `kForever` pass through.
Tween Tween::Loops(int count) const { return With([&](TweenState& s) { s.loops = count == 0 ? 1 : count; }); }
Tween Tween::Yoyo(int count) const { return Loops(count).With([](TweenState& s) { s.isYoyo = true; }); }
Tween Tween::From(Vec4 value) const { return With([&](TweenState& s) { s.from = value; }); }
Tween Tween::Relative() const { return With([](TweenState& s) { s.isRelative = true; }); }
Tween Tween::Keep() const { return With([](TweenState& s) { s.isKept = true; }); }
Tween Tween::FixedStep() const { return With([](TweenState& s) { s.inFixedStep = true; }); }
Tween Tween::Id(std::string id) const { return With([&](TweenState& s) { s.id = std::move(id); }); }
Tween Tween::Target(const Object* target) const { return With([&](TweenState& s) { s.target = Handle(target); }); }
Tween Tween::OnStart(Callback call) const { return With([&](TweenState& s) { s.onStart = std::move(call); }); }
Tween Tween::OnUpdate(Callback call) const { return With([&](TweenState& s) { s.onUpdate = std::move(call); }); }
Tween Tween::OnComplete(Callback call) const { return With([&](TweenState& s) { s.onComplete = std::move(call); }); }

// Does not revive a kept tween that has completed; that takes `Restart` or `PlayBackwards`.
Tween Tween::Play() const { return With([](TweenState& s) { s.isPlaying = !s.isComplete; }); }
Tween Tween::Pause() const { return With([](TweenState& s) { s.isPlaying = false; }); }
Tween Tween::Complete() const { return With([](TweenState& s) { s.Finish(TweenState::Callbacks::All); }); }
void Tween::Kill() const { With([](TweenState& s) { s.isKilled = true; }); }
// clang-format on

Tween Tween::Restart() const {
    return With([](TweenState& s) {
        s.isBackwards = false;
        s.isPlaying = true;
        s.Rewind();
    });
}

Tween Tween::PlayBackwards() const {
    return With([](TweenState& s) {
        s.isBackwards = true;
        s.isComplete = false;
        // At the start there is nothing to run back over, so it stays paused.
        s.isPlaying = s.elapsed > 0;
    });
}

Tween Tween::Retarget(Vec3 to, float seconds) const {
    return With([&](TweenState& s) {
        // Before the start there is no present value to hold on to, so `from` stays as it was set.
        if (s.get && s.hasStarted) s.from = s.get();
        s.to = Vec4(to, 0);
        s.seconds = std::max(0.f, seconds);
        s.elapsed = 0;
    });
}

Tween::operator bool() const { return State() != nullptr; }

bool Tween::IsPlaying() const { return *this && State()->isPlaying; }

float Tween::Elapsed() const { return *this ? State()->elapsed : 0; }

Wait Tween::Finished() const {
    // Captures a copy of the handle, so the wait does not depend on the original. The first test
    // ends it for a tween that died, the second for one that is kept.
    return Wait::Until([self = *this] { return !self || self.State()->isComplete; });
}

TweenGroup Tween::Matching(const std::function<bool(const TweenState&)>& matches) {
    TweenGroup group;
    for (const auto& tween : tweens)
        if (tween->IsAlive() && !tween->isInSequence && matches(*tween)) group.m_tweens.push_back(Tween(tween));
    return group;
}

TweenGroup Tween::Of(const Object* target) {
    if (!target) return {};
    return Matching([&](const TweenState& tween) {
        // A tween may be tied to a component or to the scene object itself. The cast lets a search
        // for the object find both.
        const auto* component = dynamic_cast<const Component*>(tween.target.Target());
        return tween.target.Target() == target || (component && component->GetObject() == target);
    });
}

TweenGroup Tween::WithId(std::string_view id) {
    return Matching([&](const TweenState& tween) { return tween.id == id; });
}

void Tween::CompleteAll() { Playing().Settle(); }

TweenGroup Tween::Playing() { return Matching(&TweenState::isPlaying); }

TweenGroup TweenGroup::WithId(std::string_view id) const {
    TweenGroup group = *this;
    // The test for a dead tween comes first because `State` would be null for it.
    std::erase_if(group.m_tweens, [&](const Tween& tween) { return !tween || tween.State()->id != id; });
    return group;
}

void TweenGroup::Play() const { std::ranges::for_each(m_tweens, &Tween::Play); }
void TweenGroup::Pause() const { std::ranges::for_each(m_tweens, &Tween::Pause); }
void TweenGroup::Restart() const { std::ranges::for_each(m_tweens, &Tween::Restart); }
void TweenGroup::Complete() const { std::ranges::for_each(m_tweens, &Tween::Complete); }
void TweenGroup::Kill() const { std::ranges::for_each(m_tweens, &Tween::Kill); }

void TweenGroup::Settle() const {
    for (const Tween& tween : m_tweens)
        tween.With([](TweenState& s) {
            // Tested again here, since finishing an earlier member may have paused this one.
            if (s.isPlaying) s.Finish(TweenState::Callbacks::NoCompletion);
        });
}

void TweenGroup::CompleteAndKill() const {
    // The order matters: a killed tween absorbs `Complete`. The kill then ends those that are kept
    // or endless, which survive completion.
    Complete();
    Kill();
}

} // namespace engine
