/*
 * Runs a list of steps one after the other, each started by the report of the one before. RunStep
 * marks a step as awaited and calls it with a StepReporter; the first report takes that mark,
 * stores a result or calls the error handler, and runs the next step or breaks the flow.
 * Completing and breaking both go through End, which recycles the state. Handles carry the
 * generation they were created with, so those of an ended flow no longer match once its state is
 * reused.
 */
#include "game/core/timing/ControlFlow.h"

#include <optional>
#include <vector>

#include "engine/app/Time.h"
#include "game/core/pools/TypePool.h"
#include "game/core/timing/Timer.h"

namespace Trevalon {
namespace {

constexpr float kFrameWaitSeconds = 0.036f;
constexpr auto kWaitOwner = "ControlFlow";

/// One long frame runs many fixed steps, and must not run the steps on both sides of a wait: the boot's stages would
/// then come without a frame drawn between them.
void PassOnInALaterFrame(const StepReporter& step, std::int64_t frameOfWait) {
    // With a wait begun in frame 100, a timer that fires in frame 100 only sets another, and one
    // that fires in frame 101 reports.
    if (Time::FrameCount() != frameOfWait) return step.SuccessNext();
    Timer::Wait(0, [step, frameOfWait] { PassOnInALaterFrame(step, frameOfWait); })->Owner(kWaitOwner)->Start();
}

} // namespace

/// A step may end the flow, and with it clear all of this, while it runs: call copies of these functions.
struct ControlFlow::State : ITypePool {
    std::vector<std::function<void(const StepReporter&)>> steps;
    // Holds successes only. If step 1 of three fails and the flow continues, entry 1 is the result
    // of step 2. A wait passes its input on as its own result, and so takes an entry too.
    std::vector<Value> results;
    std::function<void(ControlFlow)> onComplete;
    ErrorCallback onError;
    std::function<void(const Value&)> explain;
    bool continueOnError = false;
    /// The step that is yet to report.
    std::optional<size_t> awaited;
    // Set while the last callback runs: Live is then null, so that callback can't end the flow
    // again, but the results are still there to read.
    bool isEnding = false;
    /// Tells this use of the state from earlier ones.
    unsigned generation = 0;

    void Reset() override {
        // Read first, since the assignment below sets the generation back to 0. With the new
        // number, every handle to the flow that has just ended goes dead.
        const unsigned next = generation + 1;
        *this = State();
        generation = next;
    }
};

ControlFlow ControlFlow::Create() {
    ControlFlow flow;
    flow.m_state = TypePool::Get<State>();
    flow.m_generation = flow.m_state->generation;
    return flow;
}

ControlFlow::operator bool() const {
    return Live() != nullptr;
}

ControlFlow ControlFlow::WaitAFrame() const {
    return AddStep([](const StepReporter& step) {
        const std::int64_t frameOfWait = Time::FrameCount();
        Timer::Wait(kFrameWaitSeconds, [step, frameOfWait] { PassOnInALaterFrame(step, frameOfWait); })
            ->Owner(kWaitOwner)
            ->Start();
    });
}

ControlFlow ControlFlow::OnError(ErrorCallback errorHandler) const {
    if (State* state = Live()) state->onError = std::move(errorHandler);
    return *this;
}

ControlFlow ControlFlow::OnBreak(std::function<void(const Value&)> explain) const {
    if (State* state = Live()) state->explain = std::move(explain);
    return *this;
}

ControlFlow ControlFlow::ContinueOnError() const {
    if (State* state = Live()) state->continueOnError = true;
    return *this;
}

ControlFlow ControlFlow::Start(std::function<void(ControlFlow)> onComplete) const {
    // A step may destroy the handle that this was called on, so go on with a copy. Steps that
    // report at once run inside this call, and the flow may have ended by the time it returns.
    const ControlFlow self = *this;
    if (State* state = Live()) state->onComplete = std::move(onComplete);
    self.RunStep(0);
    return self;
}

void ControlFlow::Break(const Value& reason) const {
    End([&] {
        if (const auto explain = m_state->explain) explain(reason.IsNil() ? Value("No particular reason") : reason);
    });
}

Value ControlFlow::GetResult(int stepIndex) const {
    // Live would refuse this during the completion callback, so only the generation is checked.
    if (!m_state || m_state->generation != m_generation) return {};
    return stepIndex >= 0 && stepIndex < std::ssize(m_state->results) ? m_state->results[stepIndex] : Value();
}

ControlFlow ControlFlow::AddStep(std::function<void(const StepReporter&)> step) const {
    if (State* state = Live()) state->steps.push_back(std::move(step));
    return *this;
}

ControlFlow::State* ControlFlow::Live() const {
    return m_state && m_state->generation == m_generation && !m_state->isEnding ? m_state.get() : nullptr;
}

void ControlFlow::RunStep(size_t index) const {
    State* state = Live();
    if (!state) return;
    // The size is read afresh each time, so steps added while the flow runs are run too. A flow
    // without steps completes at once.
    if (index >= state->steps.size()) return Complete();

    // Set before the call, because the step may report before it returns.
    state->awaited = index;
    // A copy, as the step may add steps, which can move the list, or end the flow, which clears
    // it.
    const auto step = state->steps[index];
    step(StepReporter(*this, index, state->results.empty() ? Value() : state->results.back()));
}

void ControlFlow::Complete() const {
    End([&] {
        if (const auto onComplete = m_state->onComplete) onComplete(*this);
    });
}

void ControlFlow::End(const std::function<void()>& lastWords) const {
    if (!Live()) return;
    // The last words may drop the handle that this runs on, so the state is held here until it is
    // recycled. Recycling comes last because it wipes the results.
    const auto state = m_state;
    state->isEnding = true;
    lastWords();
    TypePool::Recycle(state);
}

StepReporter::StepReporter(ControlFlow flow, size_t index, Value input)
    : m_flow(std::move(flow)), m_index(index), m_input(std::move(input)) {}

void StepReporter::SuccessNext() const {
    OnStepSuccess(m_input);
}

void StepReporter::OnStepSuccess(Value result) const {
    if (!TakeTurn()) return;
    // What runs next may drop the callback that owns this reporter.
    const ControlFlow flow = m_flow;
    flow.m_state->results.push_back(std::move(result));
    flow.RunStep(m_index + 1);
}

void StepReporter::OnStepError(ErrorCode error) const {
    if (!TakeTurn()) return;
    const ControlFlow flow = m_flow;
    const size_t next = m_index + 1;
    // Read before the handler is called, since a handler that breaks the flow resets the state.
    // RunStep and Break then find the flow dead and do nothing.
    const bool goesOn = flow.m_state->continueOnError;
    if (const auto onError = flow.m_state->onError) onError(error);
    goesOn ? flow.RunStep(next) : flow.Break(error);
}

bool StepReporter::TakeTurn() const {
    ControlFlow::State* state = m_flow.Live();
    // Turns away a second report, a late one from an earlier step, and any that comes after the
    // flow has ended.
    if (!state || state->awaited != m_index) return false;
    state->awaited.reset();
    return true;
}

} // namespace Trevalon
