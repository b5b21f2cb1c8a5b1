/*
 * Checks how a ControlFlow runs its chain of steps: each step reports success or an error through
 * the reporter it is given, and that report moves the flow on or breaks it. Steps that report at
 * once run inside Start, while WaitAFrame and held reporters leave the flow pending. A finished
 * flow's state can be reused by the next one, so several tests check that old handles and
 * reporters have no hold on the new flow.
 */
#include "game/core/timing/ControlFlow.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Loop.h"
#include "engine/app/Time.h"
#include "support/engine/EngineTest.h"

namespace Trevalon {
namespace {

TEST(ControlFlow, HandsEachResultToTheNextStepAcrossAWait) {
    std::string results;
    const ControlFlow flow = ControlFlow::Create()
                                 .Add<int>([](auto step) { step.success(step.result + 1); })
                                 .WaitAFrame()
                                 .Add<int>([](auto step) { step.success(step.result * 10); })
                                 .Start([&](ControlFlow done) {
                                     // Starts below and ends above the valid indexes to show that
                                     // both give nil. The first step turns 0 into 1, the wait
                                     // passes that 1 on as its own result, and the last step makes
                                     // 10.
                                     for (int i = -1; i <= 3; ++i)
                                         results += done.GetResult(i).IsNil() ? "- " : done.GetResult(i).ToText() + " ";
                                 });
    support::RunFrames(2);
    EXPECT_TRUE(flow);
    support::RunFrames(1);
    EXPECT_FALSE(flow);
    EXPECT_EQ(results, "- 1 1 10 - ");
}

TEST(ControlFlow, AnErrorBreaksTheFlowUnlessItContinuesOnErrors) {
    // The second flow reuses the state of the first, and must not inherit its switch.
    for (const bool goesOn : {true, false}) {
        std::string story;
        const ControlFlow flow = ControlFlow::Create();
        if (goesOn) flow.ContinueOnError();
        flow.Add([](auto step) { step.success("first"); })
            .Add([](auto step) { step.error(ErrorCode::SERVER_ERROR); })
            .Add<std::string>([&](auto step) {
                // The failed step yields no result, so this one still receives "first" from the
                // step before it.
                story += "got " + step.result;
                step.SuccessNext();
            })
            .OnError([&](ErrorCode code) { story += NameOf(code) + ", "; })
            .OnBreak([&](const Value& reason) { story += "broke " + reason.ToText(); })
            .Start([&](ControlFlow) { story += ", done"; });
        // Without the switch the error reaches OnError first and then OnBreak, with its number as
        // the reason, and the completion callback is not called.
        EXPECT_EQ(story, goesOn ? "SERVER_ERROR, got first, done" : "SERVER_ERROR, broke 1009");
    }
}

TEST(ControlFlow, LateAndRepeatedReportsCannotTouchAReusedFlow) {
    std::vector<ControlFlowStep<>> steps;
    const auto hold = [&](auto step) { steps.push_back(step); };
    std::string reason;
    const auto old =
        ControlFlow::Create().Add(hold).Add(hold).OnBreak([&](const Value& why) { reason += why.Text(); }).Start();
    old.Break();
    const auto fresh = ControlFlow::Create().Add(hold).Add(hold).Start();

    // This reporter belongs to the broken flow. If it still worked, it would advance the fresh one
    // and hold would store a third step.
    steps[0].SuccessNext();
    old.Break();
    EXPECT_EQ(reason, "No particular reason");
    ASSERT_EQ(steps.size(), 2u);

    // A copy is needed because SuccessNext runs hold, whose push_back may reallocate the vector
    // and leave a reference into it dangling.
    const auto twice = steps[1];
    twice.SuccessNext();
    // The first report has moved the flow to its second step. Counting this repeat as well would
    // finish the flow, and fresh would test false.
    twice.SuccessNext();
    EXPECT_EQ(steps.size(), 3u);
    EXPECT_TRUE(fresh);
}

TEST(ControlFlow, ALongFrameThatCatchesUpNeverRunsTwoStepsOfAWaitingFlow) {
    constexpr float kLongestFrame = 0.25f;
    std::vector<std::int64_t> frames;
    const auto note = [&](const StepReporter& step) {
        frames.push_back(Time::FrameCount());
        step.SuccessNext();
    };
    ControlFlow::Create().Add(note).WaitAFrame().Add(note).WaitAFrame().Add(note).Start();
    for (int frame = 0; frame < 4; ++frame) Loop::Frame(kLongestFrame);
    ASSERT_EQ(frames.size(), 3u);
    // Equal frame numbers would mean that a wait ended within the frame in which it began.
    EXPECT_LT(frames[0], frames[1]);
    EXPECT_LT(frames[1], frames[2]);
}

} // namespace
} // namespace Trevalon
