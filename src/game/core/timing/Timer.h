#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/timing/TimerTask.h"

namespace Trevalon {

/// All of the game's delays, countdowns and polls. They count fixed steps, the newest task first.
///
///     Timer::Wait(openSeconds)->Owner(this)->OnComplete(Bind(&Gate::Close))->Start();
///
/// A task must be started before the next fixed step, which drops every task that is not running.
class Timer : public Component {
public:
    static void Init();

    static TimerTask::Ptr Create(float duration = 0, int repeat = TimerTask::kForever);
    static TimerTask::Ptr Wait(float duration, Action onComplete = {});
    /// Steps in every fixed step until it is stopped.
    static TimerTask::Ptr OnFrame(Action action);

    /// The oldest task of the tag, even one that was stopped since the last fixed step. Never null: without a match it
    /// is a task that does not run.
    static TimerTask::Ptr FindByTag(std::string_view tag);
    static std::vector<TimerTask::Ptr> FindAllByTag(std::string_view tag);

    /// Stops the one task that FindByTag gives.
    static TimerTask::Ptr Stop(std::string_view tag);
    static void StopAll(std::string_view tag);
    static void StopOwnedBy(const Identity& owner);
    /// Completes the owner's tasks now, running or not.
    static void CompleteByOwner(const Identity& owner);

    /// Includes the tasks that are about to be dropped.
    static const std::vector<TimerTask::Ptr>& Collection();
    static int ActiveTasksCount();

private:
    void OnCreate() override;
    void Advance();
};

} // namespace Trevalon
