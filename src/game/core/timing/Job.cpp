/*
 * Runs a routine, then those of its child jobs, under a driver routine that JobManager carries.
 * DoWork resumes the current routine, waits for whatever that waits for, and moves on when it is
 * done. Kill only changes flags, which DoWork reads when it next wakes; it then leaves its loop
 * and calls the listeners.
 */
#include "game/core/timing/Job.h"

#include <chrono>
#include <condition_variable>

#include "engine/app/Device.h"
#include "game/core/timing/JobManager.h"

namespace Trevalon {

Job::Job(Routine routine) : m_coroutine(std::make_shared<Routine>(std::move(routine))) {}

Job::Ptr Job::Make(Routine routine, bool shouldStart) {
    const auto job = std::make_shared<Job>(std::move(routine));
    if (shouldStart) job->Start();
    return job;
}

void Job::Start() {
    m_running = true;
    // The driver holds a shared pointer, so the job lives until its work has ended even if the
    // caller drops it.
    if (!Device::IsQuitting()) JobManager::Instance()->StartRoutine(DoWork(shared_from_this(), std::make_shared<bool>()));
}

Routine Job::StartAsCoroutine() {
    return StartAndWait(shared_from_this());
}

void Job::Kill() {
    m_jobWasKilled = true;
    m_running = false;
    m_paused = false;
}

void Job::Kill(float delayInSeconds) {
    const std::chrono::milliseconds delay(static_cast<long>(delayInSeconds * 1000));
    m_killTimers.emplace_back([this, delay](std::stop_token jobIsGone) {
        std::unique_lock lock(m_lock);
        // Nothing notifies this wait: it ends after the delay, 1500 ms for 1.5 s, or early when a
        // stop is requested. The lock is let go meanwhile, so several timers can wait together.
        std::condition_variable_any().wait_for(lock, jobIsGone, delay, [] { return false; });
        Kill();
    });
}

void Job::AddChildJob(Ptr childJob) {
    m_childJobStack.push_back(std::move(childJob));
}

Job::Ptr Job::CreateAndAddChildJob(Routine routine) {
    const Ptr child = Make(std::move(routine));
    AddChildJob(child);
    return child;
}

void Job::RemoveChildJob(const Ptr& childJob) {
    std::erase(m_childJobStack, childJob);
}

Routine Job::DoWork(Ptr job, std::shared_ptr<bool> hasEnded) {
    // The routine never begins inside Start, which leaves the caller the rest of the frame to add
    // children and listeners.
    co_await Wait::NextFrame();
    while (job->m_running) {
        if (job->m_paused) {
            co_await Wait::NextFrame();
            continue;
        }
        Routine& routine = *job->m_coroutine;
        // A child's routine may be done already, and a finished coroutine must not be resumed.
        if (!routine.IsDone()) routine.Resume();
        if (routine.IsDone()) {
            job->MoveToNextChild();
        } else {
            co_await routine.CurrentWait();
        }
    }
    *hasEnded = true;
    // Walks a copy, so that a listener may change the list.
    for (const auto& listener : std::vector(job->jobComplete)) listener(job->m_jobWasKilled);
}

Routine Job::StartAndWait(Ptr job) {
    if (Device::IsQuitting()) co_await Wait::NextFrame();
    const auto hasEnded = std::make_shared<bool>();
    job->m_running = true;
    JobManager::Instance()->StartRoutine(DoWork(job, hasEnded));
    const Wait untilEnded = Wait::Until([hasEnded] { return *hasEnded; });
    co_await untilEnded;
}

void Job::MoveToNextChild() {
    if (m_childJobStack.empty()) {
        m_running = false;
        return;
    }
    // Children run last added first: after A and B are added, B runs before A. Only the child's
    // routine is taken over, not its listeners or its own children.
    m_coroutine = m_childJobStack.back()->m_coroutine;
    m_childJobStack.pop_back();
}

} // namespace Trevalon
