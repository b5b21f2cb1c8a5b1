/*
 * Runs each frame as a set sequence of scene passes and of services registered by phase. Input and
 * network come first, then as many fixed steps as the accumulated time pays for, then the update
 * and late passes, destruction and the end of the frame. Pausing, resuming and quitting run their
 * services by the same route.
 */
#include "engine/app/Loop.h"

#include <algorithm>
#include <array>
#include <deque>

#include "engine/app/Immortal.h"
#include "engine/app/Input.h"
#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Services {
    /// Deques, since a service may add another while it runs.
    std::array<std::deque<std::function<void()>>, static_cast<int>(Phase::Quit) + 1> byPhase;
    std::deque<std::function<bool()>> busyChecks;
};

Services& AllServices() {
    static Immortal<Services> services;
    return *services;
}

// Time not yet spent on fixed steps, carried from frame to frame. The slack can leave it a hair
// below zero.
double unsteppedSeconds = 0;
bool isPaused = false;

void Run(Phase phase) {
    auto& services = AllServices().byPhase[static_cast<int>(phase)];
    // The size is read anew each turn, so a service added to this phase meanwhile still runs in
    // this pass.
    for (std::size_t i = 0; i < services.size(); ++i) Guarded(services[i]);
}

} // namespace

void Loop::Frame(float seconds) {
    Time::BeginFrame(seconds);
    Run(Phase::Input);
    Run(Phase::Network);
    Scene::RunStarts();

    // Without this slack a frame of exactly two steps could round to just under them.
    constexpr double kSlack = 1e-6;
    Time::SetInFixedStep(true);
    // With a step of 1/60 s, a frame of 0.04 s that starts from zero runs two steps and carries
    // about 0.0067 s over.
    for (unsteppedSeconds += seconds; unsteppedSeconds + kSlack >= Time::FixedStep();) {
        unsteppedSeconds -= Time::FixedStep();
        Scene::RunPass(Scene::Pass::Fixed);
        Scene::RunRoutines(true);
        Run(Phase::Timers);
        Run(Phase::Contacts);
    }
    Time::SetInFixedStep(false);

    Scene::RunPass(Scene::Pass::Update);
    Scene::RunRoutines(false);
    Run(Phase::Motion);
    Scene::RunPass(Scene::Pass::Late);
    Run(Phase::Late);
    Scene::RunDestruction();
    Run(Phase::FrameEnd);
    Input::EndFrame();
}

void Loop::Step() { Frame(Time::FixedStep()); }

void Loop::SetPaused(bool paused) {
    if (paused == isPaused) return;
    // Set before anyone is told, so that callbacks already see the new state.
    isPaused = paused;
    Scene::NotifyPause(paused);
    Run(paused ? Phase::Pause : Phase::Resume);
}

bool Loop::IsPaused() { return isPaused; }

void Loop::Shutdown() {
    Scene::NotifyQuit();
    Run(Phase::Quit);
}

void Loop::Add(Phase phase, std::function<void()> service) {
    AllServices().byPhase[static_cast<int>(phase)].push_back(std::move(service));
}

void Loop::AddBusyCheck(std::function<bool()> isBusy) { AllServices().busyChecks.push_back(std::move(isBusy)); }

bool Loop::IsBusy() {
    return std::ranges::any_of(AllServices().busyChecks, [](const auto& isBusy) { return isBusy(); });
}

} // namespace engine
