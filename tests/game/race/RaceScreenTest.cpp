/*
 * Checks what a racer sees on the race screen: messages, the kill feed, status icons, first-race
 * hints and the time-out, and also how unfinished racers are ranked. The fixture sets up a race
 * with the player and one bot and binds the notifications to a real race screen. Tests then emit
 * game events, let some seconds of the race pass, and read labels and icons back from the scene.
 * Most of the timing checks look just before and just after the moment something should vanish.
 */
#include <gtest/gtest.h>

#include "engine/render/RichText.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/race/RaceView.h"
#include "game/backend/User.h"
#include "game/race/hud/FirstRaceHints.h"
#include "game/race/hud/GameNotification.h"
#include "game/race/hud/GameNotificationMap.h"
#include "game/race/hud/UI_Timeout.h"
#include "game/skills/SkillEvent.h"
#include "game/social/NotificationMessage.h"
#include "game/social/Notifications.h"
#include "platform/room/RoomService.h"
#include "support/game/EventLog.h"
#include "support/game/Screens.h"
#include "support/game/TestRace.h"

using namespace Trevalon;
using support::RunSeconds;
using Texts = std::vector<std::string>;

namespace {

// Slots count from 0. Of 200, 100, 80 and 80, the racer at 100 gets slot 1, the last one at 80
// gets 2 and the one before it 3. Shifting all of them by 5000 must change nothing.
TEST(Stragglers, AreRankedByDistanceAndTheLaterOfATieLeads) {
    for (const float start : {0.0f, 5000.0f}) {
        std::vector<Vec3> positions;
        for (const float x : {200, 100, 80, 80}) positions.push_back({start + x, 0, 0});
        std::vector<int> slots;
        for (size_t i = 1; i < 4; ++i) slots.push_back(RaceView::ResolveFinalPositionFromX(positions, i));
        EXPECT_EQ(slots, (std::vector{1, 3, 2})) << start;
    }
}

// Members are built before the constructor's body, so the race and its racers exist before the
// screen does. The first racer is the player and the second the bot. GameNotification is started
// last, as it needs the screen.
class RaceHud : public testing::Test {
protected:
    RaceHud() {
        GameNotificationMap::Init();
        screen = Template::Load("Prefabs/Views/Race").Instantiate();
        GameNotification::Init(*screen);
    }

    /// Without tags, and with "*" for a picture.
    Texts TextsIn(const char* place) const {
        Texts texts;
        for (const auto& label : screen->FindDescendant(place)->GetComponentsInChildren<Label>()) {
            std::u32string shown;
            // Parsing removes tags that take effect, so a tag still seen in the result was shown
            // to the player as plain text.
            for (const auto& symbol : RichText::Parse(label->Text())) shown += symbol.sprite ? U'*' : symbol.character;
            texts.push_back(RichText::ToUtf8(shown));
        }
        return texts;
    }

    // Names come in the order of the scene's children, so tests check the order of the icons as
    // well.
    Texts Icons() const {
        Texts names;
        for (const auto& icon : screen->FindDescendant("NotificationEffects")->GetComponentsInChildren<Image>())
            names.push_back(icon->sprite->Name());
        return names;
    }

    support::TestRace race{{.bots = 1, .withPlayer = true, .flat = true}};
    Ref<Character> me = race.racers[0];
    Ref<Character> rival = race.racers[1];
    Ref<SceneObject> screen;
};

// The second message comes 1 second after the first and must still be there 2.8 seconds later,
// when the first one's time is over, but be gone at 3.1 seconds. 2.7 stars are shown as 2. A gift
// of 0 stars and the rival's freeze must not replace it.
TEST_F(RaceHud, ANewCentreMessageReplacesTheOldAndStaysItsFullTime) {
    SkillEvent::Emit(SkillEvent::ON_GIVE_STARS, {}, {.target = me->GetObject(), .amount = 9});
    RunSeconds(1);
    SkillEvent::Emit(SkillEvent::ON_GIVE_STARS, {}, {.target = me->GetObject(), .amount = 2.7f});
    SkillEvent::Emit(SkillEvent::ON_GIVE_STARS, {}, {.target = me->GetObject(), .amount = 0});
    SkillEvent::Emit(SkillEvent::ON_FREEZE, {}, {.caster = rival->GetObject()});
    RunSeconds(2.8f);
    EXPECT_EQ(TextsIn("NotificationScreenCenter"), Texts{"+2 STARS"});
    RunSeconds(0.3f);
    EXPECT_EQ(TextsIn("NotificationScreenCenter"), Texts{});
}

// The first two events tell of the player's own doing and give one line between them. The last
// names its killer, whose tag must stay visible as text, and it stands on top as the newest.
TEST_F(RaceHud, TheKillFeedTellsOnlyOfThePlayerNewestFirst) {
    // The constructor has done this already, and the two expected lines show that a repeat does
    // not double them.
    GameNotificationMap::Init();
    PlayerEvent::Emit(PlayerEvent::PERFORM_KILL, {}, {.character = me, .targetCharacter = me});
    PlayerEvent::Emit(PlayerEvent::PLAYER_KILLED_BY_USER, {}, {.KilledByUsername = me->Username, .character = me});
    PlayerEvent::Emit(PlayerEvent::PERFORM_KILL, {}, {.character = rival, .targetCharacter = me});
    PlayerEvent::Emit(PlayerEvent::PLAYER_KILLED_BY_USER, {}, {.KilledByUsername = "<b>Eve", .character = me});
    EXPECT_EQ(TextsIn("NotificationPlayerEvents"), (Texts{"<b>Eve * got you", "Ouch! * "}));
    RunSeconds(3.1f);
    EXPECT_EQ(TextsIn("NotificationPlayerEvents"), Texts{});
}

// Five events leave three icons, and the repeated arrow ward adds no second one.
TEST_F(RaceHud, StatusIconsStayUntilSpentAndNeverReachTheNextRace) {
    for (const char* event : {SkillEvent::ON_ARROW_WARD, SkillEvent::ON_ARROW_WARD, SkillEvent::ON_PRESSURE_MINE_WARD,
                              SkillEvent::WEAPON_TIME_BOMB_WARDED, SkillEvent::LOCAL_SKILL_CREATE})
        SkillEvent::Emit(event, {}, {.caster = me->GetObject(), .id = "skill_farah"});
    EXPECT_EQ(Icons(), (Texts{"icon_status_arrow_ward", "icon_status_dual_wield", "icon_status_trap"}));
    EXPECT_EQ(TextsIn("NotificationScreenCenter"), Texts{"WARDED!"});
    // Starting the notifications again, as a new race does, must clear the icons left over.
    GameNotification::Init(*screen);
    EXPECT_EQ(Icons(), Texts{});
}

TEST_F(RaceHud, AFirstRaceHintStaysItsWholeTimeAlsoOnceThePlayerHasDoneWhatItAsks) {
    const Ref<SceneObject> host = Template::Load("Prefabs/Misc/Notifications").Instantiate();
    const auto toasts = [&] {
        Texts texts;
        for (const auto& toast : host->GetComponentsInChildren<NotificationMessage>())
            texts.push_back(toast->message->Text());
        return texts;
    };
    // A new user with blank analytics, set before the hints' view is shown.
    User::Current = std::make_shared<User>();
    User::Current->analytics = std::make_shared<UserGameEventAnalytics>();
    static_cast<View&>(*screen->GetComponentInChildren<FirstRaceHints>()).OnViewShow();
    RaceEvent::Emit(RaceEvent::RACE_STARTED);
    // Fills the star bar before the event that reports it.
    me->StarsCollected = me->StarsToSummon;
    PlayerEvent::Emit(PlayerEvent::STAR_BAR_UPDATED, {}, {.character = me});
    PlayerEvent::Emit(PlayerEvent::TARGET_COLLECTABLE_ORB, me->GetObject());
    const Texts hints{"Tap the WEAPON BUTTON", "Tap the PET BUTTON", "Tap to Jump"};
    EXPECT_EQ(toasts(), hints);

    // The player now does what two of the hints ask for, which must not shorten their stay.
    PlayerEvent::Emit(PlayerEvent::MOUNTED_PET);
    PlayerEvent::Emit(PlayerEvent::USE_WEAPON);
    // The hints last 2 plus 4 seconds, so they are still there after 5.5 and gone after 6.5.
    RunSeconds(5.5f);
    EXPECT_EQ(toasts(), hints) << "shown for 2 s, then fading for 4";
    RunSeconds(1);
    EXPECT_EQ(toasts(), Texts{});
}

// Expiry is expected between 14.9 and 15.9 seconds after the first call. Had the second call, at
// 10.5 seconds, restarted the count, nothing would have expired by the end of the test.
TEST_F(RaceHud, TheTimeOutCountsFromTheFirstCallAndShowsItsLastSeconds) {
    static_cast<View&>(*screen->GetComponentInChildren<UI_Timeout>()).OnViewShow();
    support::EventLog<RaceEvent> heard({RaceEvent::TIMEOUT_COUNTDOWN_STEP, RaceEvent::TIMEOUT_EXPIRED});
    const auto start = [] {
        // The time is read at each call, so the second start carries a later one than the first.
        RaceEvent::Emit(RaceEvent::TIMEOUT_STARTED, {}, {.networkTime = platform::RoomService::NetworkTime()});
    };
    start();
    RunSeconds(10.5f);
    start();
    EXPECT_EQ(TextsIn("Timeout"), Texts{});
    RunSeconds(2);
    EXPECT_EQ(TextsIn("Timeout"), Texts{"2"});

    // Once the player has finished, the number disappears, but the count runs on and still
    // expires, exactly once.
    RaceEvent::Emit(RaceEvent::LOCAL_PLAYER_FINISHED);
    RunSeconds(2.4f);
    EXPECT_EQ(TextsIn("Timeout"), Texts{});
    EXPECT_EQ(heard.Count(RaceEvent::TIMEOUT_EXPIRED), 0);
    RunSeconds(1);
    EXPECT_EQ(heard.Count(RaceEvent::TIMEOUT_COUNTDOWN_STEP), 2);
    EXPECT_EQ(heard.Count(RaceEvent::TIMEOUT_EXPIRED), 1);
}

} // namespace
