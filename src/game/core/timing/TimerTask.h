#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/core/Identity.h"

namespace Trevalon {

using Action = std::function<void()>;

/// One delay, countdown or repeated action; see Timer. It takes at most one step in each fixed step, and drops the
/// time beyond its duration. Its actions may stop, start and create tasks, and may replace themselves.
class TimerTask : public std::enable_shared_from_this<TimerTask> {
public:
    using Ptr = std::shared_ptr<TimerTask>;
    static constexpr int kForever = -1;

    /// Seconds per step; 0 steps in every fixed step. It may be changed while the task runs.
    float Duration = 0;
    /// The task completes when RunCount is exactly this.
    int Repeat = kForever;
    int RunCount = 0;
    bool Running = false;
    bool Paused = false;
    bool IsUnique = false;
    std::optional<std::string> tag;
    Identity owner;

    Ptr OnStep(Action action);
    Ptr OnComplete(Action action);
    template <class F, class T> Ptr OnStep(F action, T arg) { return OnStep([=] { action(arg); }); }
    template <class F, class T> Ptr OnComplete(F action, T arg) { return OnComplete([=] { action(arg); }); }
    Ptr OnStop(Action action);

    Ptr Tag(std::string name);
    /// For Timer::StopOwnedBy. The task outlives a destroyed owner, so guard its actions with Object::Bind.
    Ptr Owner(Identity identity);
    /// Starting will first stop every task of this tag.
    Ptr Unique();
    /// After each step, the duration is drawn anew from a to b.
    Ptr RandomizeTime(float a, float b);

    /// Has no effect once the Timer has dropped the task, which it does in the first fixed step that finds it stopped.
    Ptr Start();
    Ptr Pause();
    Ptr Unpause();
    /// Runs the stop action, never the completion action.
    void Stop();

    /// Takes a step now, which counts.
    Ptr OnStep();
    /// Completes now.
    Ptr OnComplete();

    /// Clears the step and completion actions.
    Ptr Destroy();
    void Reset();
    void Update();

    /// Seconds counted since the last step.
    float Progress() const { return m_progress; }

private:
    /// Shared, so that an action lives through its own call when it replaces itself.
    using SharedAction = std::shared_ptr<const Action>;

    SharedAction m_stepAction;
    SharedAction m_completeAction;
    SharedAction m_stopAction;
    float m_progress = 0;
    Vec2 m_randomizeTime{0};
};

} // namespace Trevalon
