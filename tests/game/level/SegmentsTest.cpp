/*
 * Checks the shipped level segments of each world: that they unlock and fill a level, that respawn
 * points are usable, and that bots get through. The suite runs once for each theme, after SetUp
 * has started the services and loaded the catalogues. ForEachSegment sets global developer
 * switches and then calls the check, which builds its own TestRace, so that race is made of the
 * segment in turn. A separate test looks at the scenery catalogue.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/physics/Physics.h"
#include "engine/reflect/Type.h"
#include "game/core/events/PlayerEvent.h"
#include "game/devtools/Developer.h"
#include "game/level/LevelGenerator.h"
#include "game/level/LevelSegment.h"
#include "game/level/RaceWorld.h"
#include "game/level/scenery/LevelAssets.h"
#include "game/level/triggers/ObstacleTrigger.h"
#include "game/shell/Globals.h"
#include "support/engine/EngineTest.h"
#include "support/game/EventLog.h"
#include "support/game/TestRace.h"

using namespace Trevalon;
using namespace support;

namespace {

// The level at which every segment is expected to be unlocked.
constexpr int kTopLevel = 99;

class Segments : public testing::TestWithParam<LevelTheme> {
protected:
    void SetUp() override {
        TestRace::StartServices();
        TestRace::LoadLevelCatalogues();
    }

    /// Each level built inside `check` holds one of the world's segments, twice in a row.
    template <class Check>
    void ForEachSegment(Check check) {
        // These globals and the template path below must be set before check runs, because they
        // decide what level its TestRace is made of.
        Developer::TestSegment = true;
        Globals::LEVEL_LENGTH = 120;
        for (const auto& entry : LevelSegmentList::Segments()) {
            if (entry.theme != GetParam()) continue;
            SCOPED_TRACE(entry.prefabPath);
            Developer::testSegmentTemplatePath = entry.prefabPath;
            check();
        }
    }
};

} // namespace

TEST_P(Segments, FillAWholeLevelFromTheMomentTheirWorldOpens) {
    // Finds the lowest level at which the theme is supported. The search stops at kTopLevel, so a
    // theme that never opens can't loop forever.
    int level = 1;
    while (level < kTopLevel && std::ranges::count(LevelGenerator::GetSupportedThemes(level), GetParam()) == 0) ++level;
    float length = 0;
    for (const auto& segment : LevelGenerator::GetSegments(GetParam(), 1, level, Globals::LEVEL_LENGTH))
        length += segment->GetLength();
    EXPECT_GT(length, Globals::LEVEL_LENGTH);

    // A length of a million asks for more than the segments can fill, so the answer holds each one
    // unlocked at the top level. One that needs a higher level would make the count fall short of
    // the catalogue.
    const auto all = std::ranges::count(LevelSegmentList::Segments(), GetParam(), &LevelSegementsData::theme);
    EXPECT_EQ(std::ssize(LevelGenerator::GetSegments(GetParam(), 1, kTopLevel, 1e6f)), all)
        << "Some are never unlocked";
}

TEST_P(Segments, BringRacersBackOnSafeGroundPastWhatKilledThem) {
    ForEachSegment([] {
        const TestRace race({.theme = GetParam(), .level = kTopLevel, .bots = 0});
        // Obstacles are among the solids, so that one lying on top of the ground is hit first and
        // fails the tag check.
        const LayerMask solids = LayerMask::Of({"Ground", "Obstacles"});
        for (const auto& obstacle : RaceWorld::Obstacles) {
            const Vec3 respawn = obstacle->RespawnPosition();
            const auto below = Physics::Raycast(respawn, {0, -1}, 1.5f, solids);
            EXPECT_TRUE(below && below->collider->Tag() == Globals::TAG_GROUND) << obstacle->Name();
            // The racer needs 5 units of clear way ahead to run on after coming back.
            EXPECT_FALSE(Physics::Raycast(respawn, {1, 0}, 5, LayerMask::Of({"Obstacles"}))) << obstacle->Name();
            // Compared with the far edge of the obstacle, so that a racer does not come back in
            // front of it or inside it.
            EXPECT_GT(respawn.x, obstacle->GetComponent<Collider>()->Bounds().Max().x) << obstacle->Name();
        }
    });
}

// Weapons are left out of it, so that every death and delay is the segment's own.
TEST_P(Segments, ArePassedByBotsThatSeldomDie) {
    // Two races of four bots, each passing the segment twice, make 16 passes, of which at most 8
    // may end in a death.
    constexpr int kRaces = 2, kBots = 4, kPasses = kRaces * kBots * 2;
    ForEachSegment([] {
        const EventLog<PlayerEvent> deaths(PlayerEvent::PLAYER_DIED);
        std::string places;
        const Object listener;
        GameEvent::On<PlayerEvent>(&listener, PlayerEvent::PLAYER_DIED, [&](const PlayerEvent& e) {
            const float x = e.character->GetTransform()->Position().x;
            const auto& map = RaceWorld::RaceSegmentsMap;
            // Measures the death from the start of the copy it happened in, so that both copies
            // report the same spot alike. With copies starting at 20 and 80, a death at 95 is
            // noted as 15 and one at 50 as 30.
            places += fmt::format(" {:.0f}", x - (x < map[2].startX ? map[1] : map[2]).startX);
        });
        for (int seed = 1; seed <= kRaces; ++seed) {
            TestRace race({.theme = GetParam(), .seed = seed, .level = kTopLevel, .bots = kBots});
            // Done after the race has built its level and before Start, so no bot can pick
            // anything up.
            for (const auto& segment : LevelGenerator::currentLevel->GetComponentsInChildren<LevelSegment>())
                segment->CollectablesContainer()->SetActive(false);
            race.Start();
            EXPECT_TRUE(race.RunUntilFinished(30)) << race.Standings();
        }
        EXPECT_LE(std::ssize(deaths.events), kPasses / 2) << "They died at x =" << places;
    });
}

// The generator ends each test's name with the theme's name in place of an index.
INSTANTIATE_TEST_SUITE_P(, Segments, testing::Values(LevelTheme::JUNGLE, LevelTheme::EGYPT, LevelTheme::SNOW),
                         [](const auto& info) { return EnumName(info.param); });

TEST(Scenery, EverySlotCanBeFilledAndWithLooksOnly) {
    const auto assets = Assets::Load<LevelAssets>("Data/LevelAssets");
    for (const auto* list : {&assets->decorations, &assets->obstacles}) {
        // A set, so several assets for the same theme and size count once. Three themes with four
        // sizes each must give 12 kinds in both lists.
        std::set<std::pair<LevelTheme, DecorationSize>> kinds;
        for (const LevelAsset& asset : *list) {
            kinds.insert({asset.theme, asset.size});
            // Scenery must be looks only: a collider, even on an inactive child, could get in the
            // way of a racer.
            EXPECT_FALSE(Template::Load(asset.path).Root()->GetComponentInChildren<Collider>(Search::IncludeInactive))
                << asset.path;
        }
        EXPECT_EQ(kinds.size(), 3u * 4u);
    }
}
