#pragma once

#include <functional>
#include <memory>

#include "engine/reflect/Value.h"
#include "game/core/ErrorCode.h"
#include "game/core/Prelude.h"

namespace Trevalon {

class StepReporter;
template <class T = Value> struct ControlFlowStep;

/// A chain of asynchronous steps, each of which starts with the result of the one before.
///
///     ControlFlow::Create()
///         .Add<std::string>([](auto step) { RestAPI::Ping(step.success, step.error); })
///         .WaitAFrame()
///         .Add([](auto step) { ShowHome(); step.SuccessNext(); })
///         .OnError(ShowError)
///         .Start([](ControlFlow flow) { ... });
///
/// This is a handle to pooled state: copy and keep it freely. Once the flow has completed or broken, it tests false
/// and does nothing, as do late reports of its steps.
class ControlFlow {
public:
    static ControlFlow Create();

    explicit operator bool() const;

    /// The callback receives a ControlFlowStep<T>. The result of the step before must be a T, or empty.
    template <class T = Value, class Callback> ControlFlow Add(Callback callback) const {
        return AddStep([callback = std::move(callback)](const auto& reporter) mutable {
            ControlFlowStep<T> step(reporter);
            callback(step);
        });
    }
    /// Passes the result on after long enough for a frame to be drawn, and never in the frame in which it began.
    ControlFlow WaitAFrame() const;

    /// Hears of every step's error. The flow then breaks with the code as its reason, unless it continues on errors.
    ControlFlow OnError(ErrorCallback errorHandler) const;
    ControlFlow OnBreak(std::function<void(const Value& reason)> explain) const;
    ControlFlow ContinueOnError() const;

    ControlFlow Start(std::function<void(ControlFlow)> onComplete = {}) const;
    /// Runs no further step and never completes. Work that a step has begun goes on.
    void Break(const Value& reason = {}) const;

    /// The result of the n-th step that succeeded, or nil. It can be read until the completion callback returns.
    Value GetResult(int stepIndex) const;

private:
    friend class StepReporter;
    struct State;

    ControlFlow AddStep(std::function<void(const StepReporter&)> step) const;
    State* Live() const;
    void RunStep(size_t index) const;
    void Complete() const;
    void End(const std::function<void()>& lastWords) const;

    std::shared_ptr<State> m_state;
    unsigned m_generation = 0;
};

/// The untyped half of a ControlFlowStep. Only a step's first report counts.
class StepReporter {
public:
    /// Succeeds with the result that the step began with.
    void SuccessNext() const;
    void Break(const Value& reason = {}) const { m_flow.Break(reason); }

    void OnStepSuccess(Value result) const;
    void OnStepError(ErrorCode error) const;
    /// The result that the step began with.
    const Value& GetResult() const { return m_input; }

private:
    friend class ControlFlow;
    StepReporter(ControlFlow flow, size_t index, Value input);

    bool TakeTurn() const;

    ControlFlow m_flow;
    size_t m_index;
    Value m_input;
};

/// What a step reports through when its work is done. Capture it by value.
template <class T> struct ControlFlowStep : StepReporter {
    explicit ControlFlowStep(const StepReporter& reporter)
        : StepReporter(reporter), result(GetResult().template As<T>()),
          success([reporter](const T& value) { reporter.OnStepSuccess(ToValue(value)); }),
          error([reporter](ErrorCode code) { reporter.OnStepError(code); }) {}

    /// Of the step before.
    T result;
    std::function<void(const T&)> success;
    ErrorCallback error;
};

} // namespace Trevalon
