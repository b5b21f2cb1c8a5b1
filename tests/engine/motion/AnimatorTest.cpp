/*
 * Tests how an Animator changes state, poses a rig and calls events, and how controllers and
 * curves treat their input. The fixture spawns a rig from a Lua template; its tests set
 * parameters, run frames of 1/60 second and read back the rotation of Leg or what Footsteps heard.
 * The last two tests need no scene and call the controller reader and the curve directly.
 */
#include "engine/motion/Animator.h"

#include <gmock/gmock.h>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using support::RunFrames;

struct Footsteps : Component {
    std::vector<std::string> heard;
    void Step(std::string foot) { heard.push_back(std::move(foot)); }
};
// Registered under these names because the template creates the component as Footsteps {} and the
// clip's events call "Step" with a string.
REFLECT(Footsteps, Component).Method("Step", &Footsteps::Step);

struct AnimatorTest : testing::Test {
    // Rotations in a clip are added to the rest pose: Leg rests at 10, so the key -40 shows as
    // -30.
    Ref<SceneObject> rig = support::Spawn(R"(return object "Rig" {
        Footsteps {},
        Animator { controller = {
            states = {
                idle = { { to = "run", when = "speed > 1 and not dead", fade = 0 } },
                run = { clip = { loop = true, bones = { Leg = { rotation = { 40, -40 } }, Tail = { x = 1 } },
                                 events = { { 0, "Step", "left" }, { 0.5, "Step", "right" } } } },
                flip = { clip = { seconds = 0.5, bones = { Leg = { rotation = { 0, -360 } }, Glow = { active = true } } },
                         { to = "idle", fade = 0.5 } } },
            any = { { to = "flip", when = "jump", fade = 0 } } } },
        object "Leg" { rotation = 10, object "Glow" { active = false } } })");
    Ref<Animator> animator = rig->GetComponent<Animator>();

    static float Leg(Ref<SceneObject> of) { return of->Find("Leg")->GetTransform()->LocalRotation(); }
};

TEST_F(AnimatorTest, LoopsAroundTheRestPoseAndCallsEachEventOnceALap) {
    animator->SetFloat("speed", 5);
    animator->SetBool("dead", true);
    RunFrames(5);
    EXPECT_TRUE(animator->IsInState("Base Layer.idle"));
    animator->SetBool("dead", false);
    RunFrames(30);
    // 30 frames are half of the one-second lap, where the second key holds: 10 - 40 = -30.
    EXPECT_NEAR(Leg(rig), -30, 0.1f);
    animator->SetSpeed(2);
    RunFrames(22);
    // Speed 2 counts from here on: 0.5 + 22 * 2 / 60 = 1.233 laps.
    EXPECT_NEAR(animator->NormalizedTime(), 1.233f, 0.01f);
    // The time passed 0, 0.5 and then 1, which is the start of the second lap, so "left" comes
    // twice.
    EXPECT_THAT(rig->GetComponent<Footsteps>()->heard, testing::ElementsAre("left", "right", "left"));
}

TEST_F(AnimatorTest, LeavesAPlayedClipWithoutUnwindingItsSomersault) {
    animator->SetBool("jump", true);
    RunFrames(1);
    // The transition under "any" applies in whichever state, so its condition must not stay true
    // once the flip has begun.
    animator->SetBool("jump", false);
    EXPECT_TRUE(rig->Find("Leg/Glow")->IsActiveSelf());
    RunFrames(40);
    EXPECT_TRUE(animator->IsInState("idle"));
    // The flip ends at 10 - 360 = -350, the same angle as 10. Blending the bare numbers back to
    // rest would turn the leg a full circle.
    EXPECT_NEAR(Leg(rig), 10, 0.1f);
    EXPECT_FALSE(rig->Find("Leg/Glow")->IsActiveSelf());
}

TEST_F(AnimatorTest, ACopyMadeInMidStrideKnowsTheRestPose) {
    animator->Play("run", 0.5f);
    RunFrames(1);
    const auto copy = Scene::Instantiate(rig);
    RunFrames(1);
    // The copy is made while Leg stands near -30. Taking that for its rest pose would leave it
    // there instead of at 10.
    EXPECT_NEAR(Leg(copy), 10, 0.01f);
}

TEST(AnimatorController, NamesWhatIsBadlyWritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"{ to = 'nowhere' }", "run: no state \"nowhere\""},
        {"{ to = 'run', when = 'a or b' }", "a or b"},
        {"{ to = 'run', when = 'speed>1' }", "speed>1"},
        {"clip = { bones = { Leg = { rotate = 1 } } }", "run: Leg.rotate"},
        {"clip = { bones = { Leg = { x = { { 0.5, 1 }, { 0.2, 1 } } } } }", "must rise"}};
    for (const auto& [state, message] : cases) {
        // Each fragment becomes the body of a state called run, hence the "run:" in some messages.
        // Doubled braces are literal ones to fmt.
        const Value written = LuaState().Run(fmt::format("return {{ states = {{ run = {{ {} }} }} }}", state));
        EXPECT_THAT([&] { AnimatorController::Read(written); },
                    testing::ThrowsMessage<ValueError>(testing::HasSubstr(message)));
    }
}

TEST(Curve, NeverOvershootsAndLoopsWithoutAKink) {
    const Curve curve({{0.1f, 0}, {0.2f, 9}, {0.5f, 10}, {0.6f, 10}, {0.8f, -5}}, 1);
    // -5 and 10 are the lowest and highest keys, so the steep rise from 0 to 9 may not carry the
    // curve past 10.
    for (float t = 0; t < 1; t += 0.01f)
        ASSERT_THAT(curve.At(t), testing::AllOf(testing::Ge(-5), testing::Le(10))) << t;
    EXPECT_NEAR(curve.At(0), curve.At(1), 1e-4f);
    // Compares the slope just after the start with the one just before the end; equal values alone
    // would still allow a corner at the seam.
    EXPECT_NEAR(curve.At(0.001f) - curve.At(0), curve.At(1) - curve.At(0.999f), 1e-3f);
}

} // namespace
} // namespace engine
