/*
 * Sends one running player through single level items, each laid from a Lua segment script, and
 * checks what the item does to the player, to its own parts or to the event log. Lay builds the
 * segment and starts the race, so it must come before Part, At and RunThrough, which look into
 * that segment or move the first racer. RunThrough teleports, which lets a test pass the same item
 * again. Items that run by the clock get their shared start moment from Sync. The countdown test
 * at the end needs no segment and builds a race of its own for each case.
 */
#include <gmock/gmock.h>

#include "engine/app/Time.h"
#include "game/core/events/LevelDesignEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/level/GoPortal.h"
#include "game/level/RaceWorld.h"
#include "game/level/triggers/ObstacleTrigger.h"
#include "game/skills/SkillConstants.h"
#include "game/skills/SkillSystem.h"
#include "platform/room/RoomService.h"
#include "support/engine/EngineTest.h"
#include "support/game/EventLog.h"
#include "support/game/TestRace.h"

using namespace Trevalon;
using namespace support;
using platform::RoomService;
using testing::ElementsAre;

namespace {

/// Items of the segment kit on the flat track, and a player who only runs.
class LevelObjects : public testing::Test {
protected:
    void Lay(std::string_view items) {
        // The doubled braces are fmt's escape for single ones, so only the lone {} takes the
        // items.
        m_segment = Spawn(fmt::format(R"(local s = require "kit.segment"
            return s.segment "Egypt_Test" {{ ground = {{ {{ 0, 0 }}, {{ 200, 0 }} }}, {} }})",
                                      items));
        RaceWorld::AssignNetworkIDs(m_segment);
        race.Start();
        RunFrames(1);
    }
    Ref<SceneObject> Part(std::string_view name) const { return m_segment->FindDescendant(name); }
    Vec3 At(std::string_view name) const { return Part(name)->GetTransform()->Position(); }
    Ref<Character> Player() const { return race.racers[0]; }

    /// Takes the player from a little before x to a little past it, unless something is in the way.
    void RunThrough(float x) {
        // Four units of run-up: RunThrough(40) starts at x = 36, just above the ground at y = 0.
        Player()->GetTransform()->SetPosition({x - 4, 0.05f, 0});
        RunSeconds(0.5f);
    }
    // A negative value puts the start moment in the past, as for a device that hears of it late.
    static void Sync(double secondsFromNow) {
        RaceEvent::Emit(RaceEvent::RACE_SYNC_OBJECTS_WITH_TIME, {},
                        {.networkTime = RoomService::NetworkTime() + secondsFromNow});
    }

    TestRace race{{.bots = 0, .withPlayer = true, .flat = true}};

private:
    Ref<SceneObject> m_segment;
};

} // namespace

TEST_F(LevelObjects, OnlyAReversibleLeverTakesItsTargetBack) {
    Lay("s.lever(40, { reversible = true, s.spears(20) }), s.lever(80, { s.gate(150) })");
    // Both heights are read before any lever is touched, as the base for the checks below.
    const float sunken = At("Spears_1").y, shut = At("Gate_1").y;
    // The same two levers are passed twice. The reversible one raises the spears by 3 and then
    // lowers them again, while the gate must stay down after the second pass too.
    for (const float spearsRise : {3.f, 0.f}) {
        RunThrough(40);
        RunThrough(80);
        RunSeconds(0.5f);
        EXPECT_NEAR(At("Spears_1").y, sunken + spearsRise, 0.01f);
        EXPECT_LT(At("Gate_1").y, shut - 5);
    }
}

TEST_F(LevelObjects, AFireTrapSparksThenBurnsUnlessTheRaceEnds) {
    Lay("s.fire(40)");
    RunThrough(40);
    EXPECT_TRUE(Part("Sparks")->IsActiveSelf());
    EXPECT_FALSE(Part("Flames")->IsActiveSelf());
    RunSeconds(1);
    EXPECT_TRUE(Part("Flames")->IsActiveSelf());

    // Put out by hand, so that the last check shows whether the second pass lit them again.
    Part("Flames")->SetActive(false);
    RunThrough(40);
    // Falls between sparks and flames: the first pass needed up to another second after RunThrough
    // before the flames were on.
    RaceEvent::Emit(RaceEvent::RACE_IS_ENDING);
    RunSeconds(2);
    EXPECT_FALSE(Part("Flames")->IsActiveSelf());
}

TEST_F(LevelObjects, ASarcophagusOpensBehindOneRacerAndKillsTheNext) {
    Lay("s.sarcophagus(40)");
    RunThrough(40);
    RunSeconds(0.5f);
    EXPECT_FALSE(Player()->IsDead());
    EXPECT_TRUE(Part("Open")->IsActiveSelf());
    // The second pass comes about a second after the first, while the lid is still open from it.
    RunThrough(40);
    EXPECT_TRUE(Player()->IsDead());
    RunSeconds(0.5f);
    EXPECT_FALSE(Part("Open")->IsActiveSelf());
}

TEST_F(LevelObjects, IceStopsAllButAJuggernaut) {
    Lay("s.ice(40)");
    RunThrough(40);
    // The run starts at x = 36, so a place short of 38.5 after half a second means that the block
    // held the player.
    EXPECT_LT(Player()->GetTransform()->Position().x, 38.5f);
    SkillSystem::AddModifier(Player()->GetObject(), SkillConstants::MODIFIER_JUGGERNAUT);
    RunThrough(39);
    EXPECT_FALSE(Part("IceBlock"));
    EXPECT_GT(Player()->GetTransform()->Position().x, 41);
}

TEST_F(LevelObjects, APlatformIsInPhaseWithTheStartTimeEvenWhenItHearsLate) {
    const struct {
        double startsIn;
        float phase;
        float height;
    } cases[] = {{5, 0, 4}, {0, 0.5f, 4}, {-1.5, 0, 6}, {-3.5, 0, 2}};
    for (const auto& c : cases) {
        const auto platform = Spawn(fmt::format(R"(return object "Platform" {{
            MovingPlatform {{ type = "VERTICAL", speed = "FAST", moveOffset = 8, startOffset = {} }} }})",
                                                c.phase));
        RunFrames(3);
        // Until it hears a start moment the platform keeps its spawn height, whatever its phase.
        EXPECT_EQ(platform->GetTransform()->Position().y, 0);
        Sync(c.startsIn);
        RunFrames(1);
        EXPECT_NEAR(platform->GetTransform()->Position().y, c.height, 0.4f) << c.startsIn;
    }
}

TEST_F(LevelObjects, AGeyserFreezesOnlyWhileItErupts) {
    Lay("s.geyser(40, 3)");
    const EventLog<LevelDesignEvent> log({LevelDesignEvent::SNOW_GEISER_WILL_TRIGGER,
                                          LevelDesignEvent::SNOW_GEISER_TRIGGER,
                                          LevelDesignEvent::SNOW_GEISER_DEACTIVATED});
    // The steps below take 0.5 + 1.1 + 0.5 + 2.2 = 4.3 seconds, in which one whole eruption is
    // logged and the next one announced.
    Sync(5);
    RunThrough(40);
    EXPECT_FALSE(Player()->IsDisarmed());
    RunSeconds(1.1f);
    RunThrough(40);
    EXPECT_TRUE(Player()->IsDisarmed());
    RunSeconds(2.2f);
    EXPECT_THAT(log.Names(), ElementsAre("SNOW_GEISER_WILL_TRIGGER", "SNOW_GEISER_TRIGGER", "SNOW_GEISER_DEACTIVATED",
                                         "SNOW_GEISER_WILL_TRIGGER"));
}

TEST_F(LevelObjects, ScarabsCrossVanishAndComeAgain) {
    Lay("s.scarabs(190, 8, 0.5)");
    Sync(5);
    const struct {
        float after;
        bool shows;
        float x;
    } moments[] = {{0.5f, false, 190}, {1.5f, true, 186}, {1.5f, true, 182}, {1, false, 182}, {1.5f, true, 188}};
    for (const auto& m : moments) {
        RunSeconds(m.after);
        // The pointer difference prints the index of the failing moment.
        EXPECT_EQ(Part("Beetles")->IsActiveSelf(), m.shows) << &m - moments;
        EXPECT_NEAR(At("Swarm").x, m.x, 0.5f) << &m - moments;
    }
}

TEST(GoPortal, StartsTheRaceThreeLightsAfterTheSharedMoment) {
    const struct {
        double heardAfter;
        double startsAfter;
    } cases[] = {{0, 5.5}, {4, 3}};
    // Hearing 4 seconds late would leave 1.5 of the 5.5 seconds, yet 3 are expected: lateness
    // shortens the countdown, but all three steps are still played, as the same five events are
    // demanded in both cases.
    for (const auto& c : cases) {
        const TestRace race({.bots = 0});
        const EventLog<RaceEvent> log(
            {RaceEvent::COUNTDOWN_STEP, RaceEvent::COUNTDOWN_ALMOST_READY, RaceEvent::RACE_STARTED});
        const double heardAt = Time::Now();
        RaceEvent::Emit(RaceEvent::COUNTDOWN_STARTED, {}, {.networkTime = RoomService::NetworkTime() - c.heardAfter});
        ASSERT_TRUE(TestRace::RunUntil([&] { return log.Count(RaceEvent::RACE_STARTED) > 0; }, 8));

        EXPECT_NEAR(Time::Now() - heardAt, c.startsAfter, 0.3);
        EXPECT_THAT(log.Names(), ElementsAre("COUNTDOWN_STEP", "COUNTDOWN_STEP", "COUNTDOWN_STEP",
                                             "COUNTDOWN_ALMOST_READY", "RACE_STARTED"));
        for (const auto& light : GoPortal::Get()->countdownSprites) EXPECT_GT(light->color.a, 0.5f);
    }
}
