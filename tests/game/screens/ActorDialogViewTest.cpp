/*
 * Runs the actor dialog over simulated time and checks when a tap may close it and which callbacks
 * follow. Speak hands Show two callbacks that append to calls, so the entries tell which of them
 * ran, how often and in what order. Tap and the checks reach the view through the view manager.
 */
#include "game/screens/ActorDialogView.h"

#include <gmock/gmock.h>

#include "game/screens/ActorDialogEvent.h"
#include "support/game/EventLog.h"
#include "support/game/Screens.h"

using namespace Trevalon;
using namespace support;

namespace {

class ActorDialog : public testing::Test {
protected:
    void SetUp() override { StartScreens(); }
    void Speak(const std::string& message, float minTime) {
        ActorDialogView::Show(
            "id", nullptr, message, "", true, minTime, [this] { calls.push_back("hide"); },
            [this] { calls.push_back("after"); });
        RunFrames(2);
    }
    static void Tap() { ViewManager::GetView<ActorDialogView>()->OnClickAnywhere(); }

    std::vector<std::string> calls;
};

TEST_F(ActorDialog, TapsCountOnlyAfterTheTypingAndEachActionRunsOnce) {
    Speak("Hello there", 2);
    RunSeconds(1.5f);
    // At about 1.5 of the 2 seconds this tap must do nothing.
    Tap();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(ScreenPart("ActorDialog", "Text_Continue")->IsActiveSelf());

    RunSeconds(0.6f);
    EXPECT_TRUE(ScreenPart("ActorDialog", "Text_Continue")->IsActiveSelf());
    Tap();
    Tap();
    SettleScreens();
    // Two taps and this Hide ask three times for the closing, yet each callback may run once.
    ActorDialogView::Hide();
    SettleScreens();
    EXPECT_THAT(calls, testing::ElementsAre("hide", "after"));
}

TEST_F(ActorDialog, ANewMessageEndsTheTypingOfTheOldOneAndCancellingDropsTheActions) {
    EventLog<ActorDialogEvent> heard(ActorDialogEvent::DIALOG_CLOSE);
    Speak("The first message", 2);
    Speak("The second", 0);
    RunSeconds(0.5f);
    EXPECT_EQ(ShownText("ActorDialog", "Text_Message"), "The second");
    // "The second" has ten characters, so ten or more visible means that nothing is left to type.
    EXPECT_GE(ScreenPart("ActorDialog", "Text_Message")->GetComponent<Label>()->visibleCharacters, 10);

    ActorDialogView::Hide({}, true);
    SettleScreens();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(heard.events.size(), 1u);
}

} // namespace
