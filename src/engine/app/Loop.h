#pragma once

#include <functional>

namespace engine {

/// The points of a frame at which a service can run, in their order, and the events between frames.
enum class Phase {
    Input,    ///< The frame's input is known; widgets react to it.
    Network,  ///< Replies and room messages are delivered. Start hooks follow.
    Timers,   ///< In each fixed step, after the components' fixed pass.
    Contacts, ///< Last in each fixed step.
    Motion,   ///< After the components' update pass and the routines: tweens and animators.
    Late,     ///< After the components' late pass: particles, layout, sound. Destruction follows.
    FrameEnd, ///< After destruction. Drawing follows.
    Pause,
    Resume,
    Quit,
};

/// Runs frames. It needs no window, so a test can call it directly.
class Loop {
public:
    /// One frame that lasts `seconds`, with as many fixed steps as fall into it.
    static void Frame(float seconds);
    /// One frame of exactly one fixed step.
    static void Step();

    /// Tells the components and services. Repeats are ignored, so the two come in pairs.
    static void SetPaused(bool paused);
    static bool IsPaused();
    /// Tells the components and services that the process is about to end.
    static void Shutdown();

    /// Calls `service` at that phase from now on. Services of one phase run in no promised order.
    static void Add(Phase phase, std::function<void()> service);

    /// A service that awaits answers from outside says so here; a run that is faster than real time slows down for it.
    static void AddBusyCheck(std::function<bool()> isBusy);
    static bool IsBusy();
};

/// Joins the loop from a service's own source file: `const LoopHook hook(Phase::Contacts, &Physics::Step);`
struct LoopHook {
    LoopHook(Phase phase, std::function<void()> service) { Loop::Add(phase, std::move(service)); }
};

} // namespace engine
