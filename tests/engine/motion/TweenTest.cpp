/*
 * Tests tweens from start to end: delays, easing, loops, sequences, retargeting, callbacks, and
 * the ways to finish or kill them singly or in groups. The fixture offers one object to move and a
 * counter for completion callbacks. Tests run frames of 1/60 second and compare positions with
 * values worked out by hand, so the numbers of frames and the durations belong together. The final
 * test checks the easing functions alone.
 */
#include "engine/motion/Tween.h"

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using support::RunFrames;

struct TweenTest : testing::Test {
    Ref<SceneObject> object = SceneObject::Create("Thing");
    // Taken from the object above, which therefore has to be declared first.
    Transform* transform = object->GetTransform();
    int calls = 0;
    // Counts into this fixture, so it may be called only while the fixture lives.
    Tween::Callback count = [this] { ++calls; };

    float X() const { return transform->Position().x; }
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndDiesWhenDone) {
    const Tween tween = Tween::Move(transform, {10, 0, 0}, 1).Delay(0.5f).OnComplete(count);
    RunFrames(20);
    transform->SetPosition({2, 0, 0});
    RunFrames(40);
    // The delay took 30 of the 60 frames, so half of the second has passed. The default easing is
    // at 1 - 0.5 * 0.5 = 0.75 there, and the start is the 2 set during the delay: 2 + 0.75 * 8 =
    // 8.
    EXPECT_NEAR(X(), 8, 0.01f) << "three quarters of the way after half of the time";
    RunFrames(30);
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(tween);
    // Calls on a finished tween do nothing, so the count stays at 1.
    tween.Restart().Complete().Kill();
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AKeptOnePlaysBackAndRestarts) {
    // Keep lets the handle outlive completion; without it the calls below would have no effect, as
    // in the test before.
    const Tween slide = Tween::Move(transform, {10, 0, 0}, 1).Linear().Keep().Complete();
    EXPECT_EQ(X(), 10);
    slide.PlayBackwards();
    RunFrames(70);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(slide.IsPlaying());
    slide.Restart();
    RunFrames(15);
    EXPECT_NEAR(X(), 2.5f, 0.01f);
}

TEST_F(TweenTest, YoyosPunchesAndShakesEndWhereTheyBegan) {
    Vec3 shake(0);
    Tween::Move(transform, {10, 0, 0}, 0.25f).Linear().Yoyo(4);
    Tween::PunchScale(transform, Vec3(0.5f), 0.3f, 5, 0.2f);
    Tween::Shake(object, shake, 0.5f, 0.3f);
    RunFrames(4);
    EXPECT_GT(transform->LocalScale().x, 1.3f);
    EXPECT_GT(glm::length(shake), 0.1f);
    RunFrames(14);
    // 18 frames are 0.3 seconds: one way of 0.25 seconds to 10, then 0.05 back, 10 - 2 = 8.
    EXPECT_NEAR(X(), 8, 0.01f);
    Tween::Of(object).Complete();
    // Four ways are two round trips, so completing lands on the start and not on the target.
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(transform->LocalScale(), Vec3(1));
    EXPECT_EQ(shake, Vec3(0));
}

TEST_F(TweenTest, IsRetargetedInFlight) {
    const Tween tween = Tween::Move(transform, {30, 0, 0}, 3).Linear().FixedStep().OnComplete(count);
    RunFrames(60);
    // After one second X is 10. The two seconds left now lead from there to -10, which passes 0
    // halfway.
    tween.Retarget({-10, 0, 0}, 3 - tween.Elapsed());
    RunFrames(60);
    EXPECT_NEAR(X(), 0, 0.01f);
    RunFrames(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurn) {
    Tween::Sequence()
        .Append(Tween::Move(transform, {10, 0, 0}, 0.5f).OnComplete(count))
        .AppendInterval(0.5f)
        .Append(Tween::Move(transform, {20, 0, 0}, 1).Linear())
        .OnComplete(count);
    RunFrames(50);
    EXPECT_EQ(X(), 10);
    RunFrames(40);
    // Frame 90 is 1.5 seconds, halfway through the second move. It runs from 10 because a part
    // reads its start when its turn comes; from 0 it would be at 10 now.
    EXPECT_NEAR(X(), 15, 0.01f);
    EXPECT_EQ(calls, 1);
    RunFrames(30);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrphanedOrSweptUp) {
    const auto doomed = SceneObject::Create("Doomed");
    Tween::Scale(doomed->GetTransform(), Vec3(2), 1).OnComplete(count);
    Tween::After(1, count).Id("Level");
    Tween::Move(transform, {10, 0, 0}, 9).Delay(9).OnComplete(count);
    const Tween endless = Tween::Rotate(transform, 360, 1).Loops(Tween::kForever);
    doomed->Destroy();
    Tween::WithId("Level").Kill();
    // Long enough for the one-second tweens to have called back, had they not been killed or lost
    // their object.
    RunFrames(70);
    Tween::CompleteAll();
    // CompleteAll finishes even a tween still waiting in its nine-second delay, but without its
    // callback, and leaves the endless one playing.
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(endless.IsPlaying());
}

TEST_F(TweenTest, SettlesOnlyWhatWasPlayingWhenItWasAskedFor) {
    Tween::Move(transform, {10, 0, 0}, 1).OnComplete(count);
    const TweenGroup leftPlaying = Tween::Playing();
    const auto next = SceneObject::Create("Next");
    const Tween later = Tween::Move(next->GetTransform(), {4, 0, 0}, 1).OnComplete(count);
    RunFrames(6);
    leftPlaying.Settle();
    EXPECT_EQ(X(), 10);
    // Settling puts the tween at its end without calling back. The one call counted below is that
    // of the later tween.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(later.IsPlaying()) << "a tween made afterwards is not settled";
    RunFrames(70);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(next->GetTransform()->Position().x, 4);
}

TEST_F(TweenTest, RevealsWholeLettersAndSkipsTags) {
    const auto label = support::Spawn(R"(return object "Text" { RectTransform {}, Label {} })")->GetComponent<Label>();
    Tween::Reveal(label, "<b>Жа</b>ba", 1).Linear();
    EXPECT_EQ(label->Text(), "<b><alpha=#00>Жа</b>ba");
    RunFrames(35);
    // 35 frames show 0.58 * 4 = 2.3 letters, so two. Counting bytes would go wrong, as each
    // Cyrillic letter takes two in UTF-8. The alpha tag moves past the closing tag and hides the
    // rest.
    EXPECT_EQ(label->Text(), "<b>Жа</b><alpha=#00>ba");
    RunFrames(25);
    EXPECT_EQ(label->Text(), "<b>Жа</b>ba");
}

TEST_F(TweenTest, ThoseOfATemplateArePlayedById) {
    const auto panel = support::Spawn(R"(return object "Panel" {
        TweenAnimation { kind = "Move", from = {0, 0}, to = {5, 0}, id = "show", autoPlay = false },
        TweenAnimation { kind = "Scale", to = 2, seconds = 0.5 } })");
    RunFrames(60);
    // With autoPlay off the tween exists but waits, until it is found by its id below.
    EXPECT_EQ(panel->GetTransform()->Position().x, 0);
    EXPECT_EQ(panel->GetTransform()->LocalScale().x, 2);
    Tween::Of(panel).WithId("show").Restart();
    RunFrames(60);
    EXPECT_EQ(panel->GetTransform()->Position().x, 5);
}

// Steps of 0.001 may change the value by 0.02 at most. The loop casts whole numbers up to
// OutBounce, so an easing listed after that one would not be covered.
TEST(Ease, NoneJumps) {
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease)
        for (float t = 0; t < 1; t += 0.001f)
            ASSERT_NEAR(Eased(Ease(ease), t), Eased(Ease(ease), t + 0.001f), 0.02f) << ease << " at " << t;
}

} // namespace
} // namespace engine
