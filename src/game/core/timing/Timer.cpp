#include "game/core/timing/Timer.h"

#include <algorithm>
#include <iterator>

#include "engine/app/Immortal.h"
#include "engine/app/Loop.h"
#include "engine/reflect/Reflect.h"
#include "game/core/MonoProxy.h"

namespace Trevalon {
namespace {

using Tasks = std::vector<TimerTask::Ptr>;

Tasks& AllTasks() {
    // Static objects still stop their tasks while the process ends.
    static Immortal<Tasks> tasks;
    return *tasks;
}

/// A copy, since the actions of these tasks may create others.
template <class Predicate>
Tasks TasksWhere(Predicate matches) {
    Tasks found;
    std::ranges::copy_if(AllTasks(), std::back_inserter(found), matches);
    return found;
}

Tasks TasksOf(const Identity& owner) {
    return owner.IsEmpty() ? Tasks() : TasksWhere([&](const auto& task) { return task->owner == owner; });
}

} // namespace

REFLECT(Timer, Component);

void Timer::Init() {
    static Ref<Timer> instance;
    if (!instance) instance = MonoProxy::Create<Timer>();
}

TimerTask::Ptr Timer::Create(float duration, int repeat) {
    Init();
    const auto task = std::make_shared<TimerTask>();
    task->Duration = duration;
    task->Repeat = repeat;
    AllTasks().push_back(task);
    return task;
}

TimerTask::Ptr Timer::Wait(float duration, Action onComplete) {
    return Create(duration, 1)->OnComplete(std::move(onComplete));
}

TimerTask::Ptr Timer::OnFrame(Action action) { return Create()->OnStep(std::move(action)); }

TimerTask::Ptr Timer::FindByTag(std::string_view tag) {
    static const auto emptyTask = std::make_shared<TimerTask>();
    const auto found = std::ranges::find_if(AllTasks(), [&](const auto& task) { return task->tag == tag; });
    return found == AllTasks().end() ? emptyTask : *found;
}

Tasks Timer::FindAllByTag(std::string_view tag) {
    return TasksWhere([&](const auto& task) { return task->tag == tag; });
}

TimerTask::Ptr Timer::Stop(std::string_view tag) {
    const auto task = FindByTag(tag);
    task->Stop();
    return task;
}

void Timer::StopAll(std::string_view tag) {
    for (const auto& task : FindAllByTag(tag)) task->Stop();
}

void Timer::StopOwnedBy(const Identity& owner) {
    for (const auto& task : TasksOf(owner)) task->Stop();
}

void Timer::CompleteByOwner(const Identity& owner) {
    for (const auto& task : TasksOf(owner)) task->OnComplete();
}

const Tasks& Timer::Collection() { return AllTasks(); }

int Timer::ActiveTasksCount() { return static_cast<int>(AllTasks().size()); }

void Timer::OnCreate() {
    // The fixed pass would begin only after the start hooks, and so leave the very first task a step late.
    Loop::Add(Phase::Timers, Bind(&Timer::Advance));
}

void Timer::Advance() {
    Tasks& tasks = AllTasks();
    // From the end, so that neither the tasks that actions append nor a removal disturb those still to come.
    for (auto i = std::ssize(tasks) - 1; i >= 0; --i) {
        const TimerTask::Ptr task = tasks[i];
        if (task->Running) task->Update();
        if (task->Running) continue;
        tasks.erase(tasks.begin() + i);
        task->Destroy();
    }
}

} // namespace Trevalon
