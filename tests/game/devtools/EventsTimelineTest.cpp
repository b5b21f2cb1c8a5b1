/*
 * Feeds a timeline with ticks whose frames run backwards and checks that it sorts them into a row
 * for each event name, counts them by kind and starts afresh after Clear.
 */
#include "game/devtools/EventsTimeline.h"

#include <gtest/gtest.h>

using namespace Trevalon;

TEST(EventsTimeline, CountsTicksThatComeInAnyOrder) {
    EventsTimeline timeline;
    timeline.AddTick("JUMP", 9, "", TimelineTickType::ON, "Gate", "Gate");
    timeline.AddTick("DIE", 9, "", TimelineTickType::EMIT, "Bot", "Character");
    timeline.AddTick("JUMP", 4, "", TimelineTickType::EMIT, "Player", "Character");
    timeline.AddTick("JUMP", 4, "", TimelineTickType::EMIT, "Bot", "Character");

    ASSERT_EQ(timeline.eventsList.size(), 2u);
    // Rows stand in the order in which names first appeared, not by frame.
    const TimelineRow& jumps = *timeline.eventsList[0];
    EXPECT_EQ(std::pair(jumps.numSubscribe, jumps.numEmit), std::pair(1, 2));
    // Two ticks share frame 4, and the one added first is returned.
    EXPECT_EQ(jumps.GetTickOnFrame(4)->targetName, "Player");
    // The highest frame stays at 9, while the current frame follows the latest tick back to 4.
    EXPECT_EQ(std::pair(timeline.maxFrameTime, timeline.currentFrame), std::pair(9, 4));

    timeline.Clear();
    timeline.AddTick("DIE", 2, "", TimelineTickType::EMIT, "Bot", "Character");
    ASSERT_EQ(timeline.eventsList.size(), 1u);
    EXPECT_EQ(timeline.eventsMap.at("DIE")->numEmit, 1);
    // Clear also forgot the old maximum of 9.
    EXPECT_EQ(timeline.maxFrameTime, 2);
}
