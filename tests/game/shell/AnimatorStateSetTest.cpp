/*
 * Spawns an animated object from an inline Lua description and steps time across its delay of 0.5
 * seconds. The state, the speed and the hand event are checked on both sides of that moment.
 */
#include "game/shell/AnimatorStateSet.h"

#include <gtest/gtest.h>

#include "engine/motion/Animator.h"
#include "game/core/timing/Timer.h"
#include "game/shell/AnimationActionEvent.h"
#include "support/engine/EngineTest.h"

namespace Trevalon {
namespace {

TEST(AnimatorStateSet, StartsItsStateAndReportsClosedHandsAfterTheDelay) {
    Timer::Init();
    int reports = 0;
    GameEvent::On<AnimationActionEvent>("test", AnimationActionEvent::HAND_CLOSE_BOTH, [&] { ++reports; });
    const auto animator = support::Spawn(R"(return object "Pet" {
        Animator { controller = "Animations/Pet" },
        AnimatorStateSet { animationState = "pet_run", Delay = 0.5, Speed = 2 },
    })")
                              ->GetComponent<Animator>();

    // At 0.4 seconds the delay still holds; the next 0.2 bring it to 0.6, past the limit.
    support::RunSeconds(0.4f);
    EXPECT_TRUE(animator->IsInState("pet_idle"));
    EXPECT_EQ(reports, 0);
    support::RunSeconds(0.2f);
    EXPECT_TRUE(animator->IsInState("pet_run"));
    EXPECT_EQ(animator->Speed(), 2);
    EXPECT_EQ(reports, 1);
}

} // namespace
} // namespace Trevalon
