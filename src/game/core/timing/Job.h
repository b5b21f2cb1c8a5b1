#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// A routine that can be paused and killed from outside, and followed by others. Make one with Make or Run.
class Job : public std::enable_shared_from_this<Job> {
public:
    using Ptr = std::shared_ptr<Job>;

    /// Called when the job has ended, with whether it was killed.
    std::vector<std::function<void(bool wasKilled)>> jobComplete;

    explicit Job(Routine routine);
    static Ptr Make(Routine routine, bool shouldStart = false);
    static Ptr Run(Routine routine) { return Make(std::move(routine), true); }

    bool IsRunning() const { return m_running; }
    bool IsPaused() const { return m_paused; }

    /// The routine takes its first step in the next frame. Nothing runs once the game is quitting.
    void Start();
    /// A routine that starts the job and lasts as long as it does.
    Routine StartAsCoroutine();
    void Pause() { m_paused = true; }
    void Unpause() { m_paused = false; }
    /// The job ends when its routine's present wait is over.
    void Kill();
    /// Counts real time, on a thread of its own.
    void Kill(float delayInSeconds);

    /// Only a child's routine is used. Children run after this job's own routine, the last added first.
    void AddChildJob(Ptr childJob);
    Ptr CreateAndAddChildJob(Routine routine);
    void RemoveChildJob(const Ptr& childJob);

private:
    static Routine DoWork(Ptr job, std::shared_ptr<bool> hasEnded);
    static Routine StartAndWait(Ptr job);
    void MoveToNextChild();

    std::shared_ptr<Routine> m_coroutine;
    std::vector<Ptr> m_childJobStack;
    std::atomic<bool> m_running = false;
    std::atomic<bool> m_paused = false;
    std::atomic<bool> m_jobWasKilled = false;
    std::mutex m_lock;
    /// Last, so that they are stopped and joined while the rest still exists.
    std::vector<std::jthread> m_killTimers;
};

} // namespace Trevalon
