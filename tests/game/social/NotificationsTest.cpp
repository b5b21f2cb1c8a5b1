/*
 * Shows toasts at set times and checks their order, reuse and lifetime; a toast shown before the
 * prefab exists is dropped.
 */
#include "game/social/Notifications.h"

#include <gtest/gtest.h>

#include "game/core/events/UIEvent.h"
#include "game/social/NotificationMessage.h"
#include "support/engine/EngineTest.h"

using namespace Trevalon;

TEST(Notifications, TheNewestIsFirstAndAReusedToastGetsItsOwnFullTime) {
    Notifications::Show("lost");
    Template::Load("Prefabs/Misc/Notifications").Instantiate();
    const Ref<SceneObject> grid = Notifications::Get()->grid;
    const auto first = [&] { return grid->Child(0)->GetComponent<NotificationMessage>(); };

    Notifications::Show("one", 1, 1);
    Notifications::Show("two", 1, 1);
    ASSERT_EQ(grid->ChildCount(), 2);
    EXPECT_EQ(first()->message->Text(), "two");

    support::RunSeconds(1.5f);
    UIEvent::Emit(UIEvent::VIEW_HIDING);
    // If the new toast kept the timing of an earlier one, it would fade within the next 1.9 s. Its
    // own 6 and 2 add up to 8 s, and the last check comes at 8.2.
    Notifications::Show("three", 6, 2);
    support::RunSeconds(1.9f);
    ASSERT_EQ(grid->ChildCount(), 1);
    EXPECT_EQ(first()->group->alpha, 1);

    support::RunSeconds(6.3f);
    EXPECT_EQ(grid->ChildCount(), 0);
}
