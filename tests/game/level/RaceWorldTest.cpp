/*
 * Checks what the race world answers about ground, standings and nearest racers, and how
 * collectables and the mini-map follow the racers. The ground test spawns a small level from a
 * script and needs no race. The others build a flat TestRace in which racer 0 is the player and
 * the rest are bots, and two of them use Place to put the racers at chosen x values before asking
 * anything.
 */
#include <gmock/gmock.h>

#include "game/core/events/PlayerEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/level/CollectablePlaceholder.h"
#include "game/level/LevelSegment.h"
#include "game/level/MiniMap.h"
#include "game/level/RaceWorld.h"
#include "game/skills/SkillConstants.h"
#include "game/skills/SkillSystem.h"
#include "support/engine/EngineTest.h"
#include "support/game/TestRace.h"

using namespace Trevalon;
using namespace support;

namespace {

// The first x goes to the first racer and so on, so the list may not be longer than race.racers;
// racers past its end stay where they are.
void Place(const TestRace& race, std::initializer_list<float> xs) {
    for (size_t i = 0; const float x : xs) race.racers[i++]->GetTransform()->SetPosition({x, 0, 0});
}

} // namespace

TEST(RaceWorld, FindsWhereToSetARacerDown) {
    RaceWorld::Init();
    // The floor lies at height 0 from x = 0 to 40, then a step 4 high runs to 50, and beyond that
    // there is nothing. A box centre at top - 5 with height 10 puts its upper face at top. The
    // trigger's respawn point is relative to its object, hence respawn - x.
    RaceWorld::LoadAllObstacles(Spawn(R"(
        local function ground(from, to, top)
          return object "Ground" { tag = "LevelGround", layer = "Ground",
            BoxCollider { center = { (from + to) / 2, top - 5 }, size = { to - from, 10 } } }
        end
        local function spikes(x, respawn, active)
          return object "Spikes" { position = { x, 0 }, layer = "Obstacles", active = active,
            BoxCollider { isTrigger = true }, ObstacleTrigger { m_respawnPosition = { respawn - x, 1 } } }
        end
        return object "Level" { ground(0, 40, 0), ground(40, 50, 4), spikes(10, 15), spikes(30, 70), spikes(35, 58, false) })"));

    // Lies outside the level, so it can't be mistaken for a place that was found.
    const Vec3 fallback(-1, -1, 0);
    // At x = 39.5 the result is moved back to 38.8, which is 1.2 from the wall at 40. The spikes
    // at 30 respawn at 70, where no ground lies below, so their point is returned as it is, at
    // height 1. At x = 60 the respawn at 58 would be the nearest, but its obstacle is inactive,
    // and 70 lies ahead, which leaves 15.
    const struct {
        const char* what;
        float x;
        bool groundOnly;
        Vec3 expected;
    } cases[] = {
        {"open ground", 5, false, {5, 0, 0}},
        {"before a wall", 39.5f, false, {38.8f, 0, 0}},
        {"over spikes", 10, false, {15, 0, 0}},
        {"over spikes, ground only", 10, true, fallback},
        {"over spikes that respawn over nothing", 30, false, {70, 1, 0}},
        {"over nothing, past an inactive obstacle", 60, false, {15, 1, 0}},
        {"over nothing, before all obstacles", -20, false, {15, 1, 0}},
    };
    for (const auto& c : cases) {
        // The query starts high up and off the track at z = 3, while the expected points all have
        // z = 0.
        const Vec3 found = RaceWorld::FindGroundFromPosition({c.x, 20, 3}, fallback, c.groundOnly);
        EXPECT_LT(glm::distance(found, c.expected), 0.02f) << c.what << ": " << found.x << ", " << found.y;
    }
}

TEST(RaceWorld, KnowsWhoIsAheadAndWhoIsNearest) {
    TestRace race({.level = 6, .bots = 3, .withPlayer = true, .flat = true});
    race.Start();
    Place(race, {50, 50, 56, 47});
    const auto view = [&](int i) { return race.racers[i]->View(); };

    // A standing is one more than the number of racers strictly ahead. Only the racer at 56 is
    // ahead of the two at 50, so both are second, nobody is third, and the one at 47 is fourth.
    EXPECT_EQ(RaceWorld::GetCurrentRaceStanding(view(0)), 2);
    EXPECT_EQ(RaceWorld::GetCurrentRaceStanding(view(1)), 2);
    EXPECT_EQ(RaceWorld::GetCurrentRaceStanding(view(3)), 4);
    // The last argument picks the side: 1 looks ahead, -1 behind and 0 both ways. Both ways, the
    // racer at 47 wins, being 3 away against 6 for the one at 56. The two at 50 itself are passed
    // over.
    EXPECT_EQ(RaceWorld::FindClosestRunning(50, 1, 1), view(2));
    EXPECT_EQ(RaceWorld::FindClosestRunning(50, 1, 0), view(3));
    // The racer at 47 is the only one behind, so once it is a ghost the search finds nobody.
    SkillSystem::AddModifier(race.racers[3]->GetObject(), SkillConstants::MODIFIER_GHOST);
    EXPECT_FALSE(RaceWorld::FindClosestRunning(50, 1, -1));

    race.racers[1]->level = 2;
    EXPECT_EQ(RaceWorld::MinPlayerLevel(), 6) << "Bots do not count";
    // Removing the leader moves the two tied racers up to first, but its character stays in the
    // map of characters.
    RaceWorld::RemovePlayer(view(2));
    EXPECT_EQ(RaceWorld::GetCurrentRaceStanding(view(0)), 1);
    EXPECT_TRUE(RaceWorld::Characters.contains(view(2)->ViewId()));
}

TEST(Collectables, ServeEachRacerOnceAndVanishOnlyForThePlayer) {
    const TestRace race({.bots = 1, .withPlayer = true, .flat = true});
    const auto star = Spawn(R"(return object "Star" { position = { 90, 9 }, tag = "Collectable", BoxCollider {},
        Collectable { m_type = "STAR", RewardID = "prize" } })");
    // Puts the star below a placeholder, which is why the next line can find it among the parents.
    LevelSegment::CreateCollectablePlaceholder(star->GetComponent<Collectable>(), LevelTheme::JUNGLE);
    const auto placeholder = star->GetComponentInParent<CollectablePlaceholder>();
    const Ref<SceneObject> player = race.racers[0]->GetObject(), bot = race.racers[1]->GetObject();

    // A bot gets a copy of its own without children, so nothing is shown for it, and the original
    // stays visible for the player. A second request by the same racer yields nothing.
    const auto botsOwn = placeholder->Spawn(bot);
    EXPECT_EQ(botsOwn->GetComponent<Collectable>()->Owner, bot);
    EXPECT_EQ(botsOwn->ChildCount(), 0);
    EXPECT_TRUE(star->IsActiveSelf());
    EXPECT_FALSE(placeholder->Spawn(bot));

    const auto playersOwn = placeholder->Spawn(player);
    EXPECT_EQ(playersOwn->GetComponent<Collectable>()->RewardID, "prize");
    EXPECT_TRUE(Near(playersOwn->Child(0)->GetTransform()->Position(), {90, 9, 0}));
    EXPECT_FALSE(star->IsActiveSelf());
    // The star is no racer, so it is served nothing.
    EXPECT_FALSE(placeholder->Spawn(star));
}

TEST(MiniMap, SpreadsABunchAndMarksTheDead) {
    const TestRace race({.bots = 3, .withPlayer = true, .flat = true});
    const auto map =
        Spawn(R"(return require("kit.ui").screen "Hud" { view = false, include "Prefabs/Levels/MiniMap" })")
            ->GetComponentInChildren<MiniMap>(Search::IncludeInactive);
    map->OnViewShow();
    RaceEvent::Emit(RaceEvent::RACE_READY);
    const auto icons = [&] { return map->minimapRectArea->GetObject()->Children(); };
    // Sorted, because the order of the icons need not follow their place on the map.
    const auto sortedXs = [&] {
        std::vector<float> xs;
        for (const auto& icon : icons()) xs.push_back(icon->GetTransform()->LocalPosition().x);
        std::ranges::sort(xs);
        return xs;
    };

    const float middle = (RaceWorld::GetLevelStartPoint().x + RaceWorld::GetLevelEndPoint().x) / 2;
    // Three racers stand within one unit of the middle and one at the start. The foremost keeps
    // its true place at half the width, and the two behind it are pushed back by one and two gaps.
    Place(race, {middle - 1, middle, middle - 1, RaceWorld::GetLevelStartPoint().x});
    RunFrames(1);
    const float half = map->minimapRectArea->Width() / 2, gap = static_cast<float>(map->m_markerMinDistance);
    EXPECT_THAT(sortedXs(), testing::Pointwise(testing::FloatNear(0.1f), {0.f, half - 2 * gap, half - gap, half}));

    // The player's icon is the last child, and its first child is the mark that shows a death. A
    // bot's death must leave it hidden.
    const auto ownDeadMark = icons().back()->Child(0);
    PlayerEvent::Emit(PlayerEvent::PLAYER_DIED, {}, {.character = race.racers[1]});
    EXPECT_FALSE(ownDeadMark->IsActiveSelf());
    PlayerEvent::Emit(PlayerEvent::PLAYER_DIED, {}, {.character = race.racers[0]});
    EXPECT_TRUE(ownDeadMark->IsActiveSelf());

    // The icon goes with its racer, which leaves three of four after a few frames.
    race.racers[3]->GetObject()->Destroy();
    RunFrames(3);
    EXPECT_EQ(icons().size(), 3u);
}
