/*
 * Carries a task from its setup to its end. The setters return the task itself so that calls
 * chain, and Start only sets Running; time is counted in Update, which goes on to OnStep and
 * OnComplete. Stop and OnComplete both end a task by clearing Running, on which the Timer's pass
 * drops it.
 */
#include "game/core/timing/TimerTask.h"

#include "engine/app/Random.h"
#include "engine/app/Time.h"
#include "game/core/timing/Timer.h"

namespace Trevalon {
namespace {

std::shared_ptr<const Action> Share(Action action) {
    return action ? std::make_shared<const Action>(std::move(action)) : nullptr;
}

void Run(std::shared_ptr<const Action> action) {
    if (action) (*action)();
}

} // namespace

TimerTask::Ptr TimerTask::OnStep(Action action) {
    m_stepAction = Share(std::move(action));
    return shared_from_this();
}

TimerTask::Ptr TimerTask::OnComplete(Action action) {
    m_completeAction = Share(std::move(action));
    return shared_from_this();
}

TimerTask::Ptr TimerTask::OnStop(Action action) {
    m_stopAction = Share(std::move(action));
    return shared_from_this();
}

TimerTask::Ptr TimerTask::Tag(std::string name) {
    tag = std::move(name);
    return shared_from_this();
}

TimerTask::Ptr TimerTask::Owner(Identity identity) {
    owner = std::move(identity);
    return shared_from_this();
}

TimerTask::Ptr TimerTask::Unique() {
    IsUnique = true;
    return shared_from_this();
}

TimerTask::Ptr TimerTask::RandomizeTime(float a, float b) {
    m_randomizeTime = {a, b};
    return shared_from_this();
}

TimerTask::Ptr TimerTask::Start() {
    const Ptr self = shared_from_this();
    // StopAll also finds this task while the Timer still lists it, so Running must be set
    // afterwards or the task would stop itself.
    if (IsUnique && tag && !tag->empty()) Timer::StopAll(*tag);
    Running = true;
    return self;
}

TimerTask::Ptr TimerTask::Pause() {
    Paused = true;
    return shared_from_this();
}

TimerTask::Ptr TimerTask::Unpause() {
    Paused = false;
    return shared_from_this();
}

void TimerTask::Stop() {
    Running = false;
    Run(m_stopAction);
}

TimerTask::Ptr TimerTask::OnStep() {
    const Ptr self = shared_from_this();
    // Progress and count change before the action runs, so the action sees its own step counted.
    m_progress = 0;
    ++RunCount;
    Run(m_stepAction);
    if (m_randomizeTime != Vec2(0)) Duration = Random::Range(m_randomizeTime.x, m_randomizeTime.y);
    return self;
}

TimerTask::Ptr TimerTask::OnComplete() {
    const Ptr self = shared_from_this();
    Running = false;
    Run(m_completeAction);
    return self;
}

TimerTask::Ptr TimerTask::Destroy() {
    const Ptr self = shared_from_this();
    m_stepAction = nullptr;
    m_completeAction = nullptr;
    return self;
}

void TimerTask::Reset() {
    *this = TimerTask();
}

// With a Duration of 0.05 and a fixed step of 0.02, progress reaches 0.06 on the third call and a
// step is taken; with Repeat 1 the task completes in that same call.
void TimerTask::Update() {
    if (Paused) return;
    m_progress += Time::FixedStep();
    if (m_progress >= Duration) OnStep();
    if (Repeat != kForever && RunCount == Repeat) OnComplete();
}

} // namespace Trevalon
