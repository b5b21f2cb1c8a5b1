/*
 * Steps the Timer a frame at a time and checks when tasks run, in what order, and how they end.
 * Tasks are set up by chained calls and take part once Start is called. The handlers change the
 * task list while it is being processed, which is where the order rules matter most.
 */
#include "game/core/timing/Timer.h"

#include <gtest/gtest.h>

#include "engine/app/Time.h"
#include "support/engine/EngineTest.h"

namespace Trevalon {
namespace {

using support::RunFrames;

TEST(Timer, CountsFixedStepsInSinglePrecisionAndDropsTheSurplus) {
    Time::SetFixedStep(0.02f);
    // In float, 0.02 added five times stays just below 0.1, so a sixth frame is needed. With 0.03
    // each run takes two frames and the extra 0.01 is dropped, so three runs take 6 frames;
    // carrying it over would take 5.
    const struct {
        float duration;
        int repeat;
        int frames;
    } cases[] = {{0.1f, 1, 6}, {1, 1, 51}, {0, 3, 3}, {5, 0, 1}, {0.03f, 3, 6}};
    for (const auto& c : cases) {
        int completions = 0;
        const auto task = Timer::Create(c.duration, c.repeat)->OnComplete([&] { ++completions; })->Start();
        // Stops one frame short to prove that completion does not come early.
        RunFrames(c.frames - 1);
        EXPECT_EQ(completions, 0) << c.duration;
        RunFrames(1);
        EXPECT_EQ(completions, 1) << c.duration;
        EXPECT_EQ(task->RunCount, c.repeat);
        EXPECT_EQ(Timer::ActiveTasksCount(), 0);
    }
}

TEST(Timer, DropsATaskThatIsNotRunningButKeepsAPausedOne) {
    const auto late = Timer::OnFrame([] { FAIL(); });
    const auto paused = Timer::Create()->Start()->Pause();
    RunFrames(1);
    // The frame before this found the task not running and dropped it, so starting it now has no
    // effect. The paused task was kept.
    late->Start();
    paused->Unpause();
    RunFrames(2);
    EXPECT_EQ(late->RunCount, 0);
    EXPECT_EQ(paused->RunCount, 2);
}

TEST(Timer, RunsTheNewestFirstWhileActionsAddAndReplace) {
    std::string order;
    const auto first = Timer::Create();
    // The mark is long enough to live on the heap. The handler replaces itself and then reads that
    // mark, so the timer must keep the running action alive until it returns.
    first->Start()->OnStep([&, mark = std::string(40, 'a')] {
        first->OnStep([&] { order += 'A'; });
        order += mark.front();
    });
    Timer::Wait(0, [&] {
        order += 'b';
        // Enough additions to make a growing list move its elements while the frame is still
        // working through it. Tasks added here wait for the next frame, where c, as the newest,
        // precedes A.
        for (int i = 0; i < 50; ++i) Timer::Wait(0)->Start();
        Timer::Wait(0, [&] { order += 'c'; })->Start();
    })->Start();
    RunFrames(2);
    EXPECT_EQ(order, "bacA");
}

TEST(Timer, StopsAndCompletesByTagAndByOwner) {
    std::string order;
    const auto make = [&](std::string name) {
        return Timer::Wait(9, [&, name] { order += name + " completed, "; })->OnStop([&, name] {
            order += name + " stopped, ";
        });
    };
    const auto gate = SceneObject::Create("Gate");
    make("old")->Tag("spawn")->Start();
    // Unique stops the earlier task with the same tag, which gives the first entry in the order
    // text.
    const auto replacement = Timer::Create()->Tag("spawn")->Unique()->Start();
    make("gate")->Owner(gate.Get())->Start();
    // Not started, yet completing by owner still runs its action.
    make("unstarted")->Owner("intro");
    make("bystander")->Start();

    gate->DestroyImmediate();
    Timer::StopOwnedBy(gate);
    Timer::CompleteByOwner("intro");
    // An empty owner must match nothing; otherwise the bystander, which has no owner, would stop.
    Timer::StopOwnedBy({});
    EXPECT_FALSE(Timer::Stop("")->Running);
    EXPECT_EQ(order, "old stopped, gate stopped, unstarted completed, ");
    EXPECT_TRUE(replacement->Running);
}

TEST(Timer, AnImmediateStepCountsAndDrawsTheNextDuration) {
    const auto fireworks = Timer::Create(9)->RandomizeTime(0.5f, 2)->OnStep()->Start();
    // OnStep without an action performs a step at once. It uses up the single run of this task,
    // which nevertheless goes on running.
    const auto overshot = Timer::Wait(0)->OnStep()->Start();
    RunFrames(3);
    EXPECT_TRUE(fireworks->Duration >= 0.5f && fireworks->Duration <= 2);
    EXPECT_TRUE(overshot->Running);
}

TEST(Timer, GoesOnAfterAnActionFails) {
    const auto survivor = Timer::Create()->Start();
    Timer::Wait(0, [] { throw std::runtime_error("action"); })->Start();
    RunFrames(2);
    EXPECT_EQ(support::TakeFaults().size(), 1u);
    // The failing task is the newest and runs first. Its exception ends that frame's round, so the
    // survivor runs in the second frame alone.
    EXPECT_EQ(survivor->RunCount, 1);
}

} // namespace
} // namespace Trevalon
