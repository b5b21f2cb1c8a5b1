/*
 * Runs Job coroutines frame by frame and lets them spell their progress into a string, which shows
 * the order of a job, its children and its completion callback, and how pausing and delayed
 * killing combine.
 */
#include "game/core/timing/Job.h"

#include <gtest/gtest.h>

#include "support/engine/EngineTest.h"

namespace Trevalon {
namespace {

Routine Spell(std::string* story, char letter, int times) {
    for (int i = 0; i < times; ++i) {
        *story += letter;
        // One letter per frame: the routine hands control back after each.
        co_await Wait::NextFrame();
    }
}

Job::Ptr Told(std::string& story, int times) {
    const auto job = Job::Run(Spell(&story, 'm', times));
    job->jobComplete.push_back([&story](bool wasKilled) { story += wasKilled ? " killed" : " done"; });
    return job;
}

TEST(Job, RunsItsChildrenAfterItselfLastFirst) {
    std::string story;
    const auto job = Told(story, 2);
    job->CreateAndAddChildJob(Spell(&story, 'a', 1));
    // Removed before it gets a turn, so no x appears. The job spells mm, then the later child b,
    // then a, and completes after both.
    job->RemoveChildJob(job->CreateAndAddChildJob(Spell(&story, 'x', 1)));
    job->CreateAndAddChildJob(Spell(&story, 'b', 1));
    support::RunFrames(10);
    EXPECT_EQ(story, "mmba done");
}

TEST(Job, APausedJobStandsStillAndCanBeKilledFromItsTimer) {
    std::string story;
    const auto job = Told(story, 100);
    job->Pause();
    job->Kill(3600);
    support::RunFrames(5);
    // The shorter delay takes effect although a kill in an hour is already pending.
    job->Kill(0.001f);
    // The delay needs real time to pass, so the loop sleeps between frames and gives up after
    // 10,000 rounds. A paused job writes no m, so the story stays empty until the kill.
    for (int i = 0; i < 10'000 && story.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        support::RunFrames(1);
    }
    EXPECT_EQ(story, " killed");
}

} // namespace
} // namespace Trevalon
