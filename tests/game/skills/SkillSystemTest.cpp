/*
 * Checks the skill system by loading Lua skill definitions and watching what their casts do. The
 * tests without an Arena call Init and load a whole script through LoadRemoteSource; the others
 * put racers in an Arena and cast on them. Where time matters, a test steps it itself in seconds
 * or frames, so results are read at chosen moments.
 */
#include "game/skills/SkillSystem.h"

#include <gmock/gmock.h>

#include "engine/app/Files.h"
#include "engine/scene/Transform.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/lua/LuaMap.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillNetwork.h"
#include "game/skills/kinds/BEHAVIOUR_INVINCIBLE.h"
#include "game/skills/kinds/BEHAVIOUR_MOVEMENT_PARABOLA.h"
#include "support/engine/EngineTest.h"
#include "support/game/Arena.h"
#include "support/game/EventLog.h"

using namespace Trevalon;
using namespace support;
using testing::ElementsAre;

namespace {

void Define(std::string_view source) { ASSERT_TRUE(LuaMap::Compile(source)); }

int Running(std::string_view id, Ref<Character> racer) { return SkillSystem::CastCount(id, racer->GetObject()); }

} // namespace

// Built-in kinds hold the keys up to 50, so script skills start at 51 in written order; the second
// b leaves the first at 51. An unknown ID gives 0, which is also the key of ADD_MODIFIER.
TEST(SkillScript, KindsAndSkillsTravelUnderTheirPlaceInOneList) {
    SkillSystem::Init();
    SkillSystem::LoadRemoteSource(R"(export { ID = "b" } export { ID = "a" } export { ID = "b" } export(3))");
    const std::pair<const char*, int> keys[] = {
        {"ADD_MODIFIER", 0},          {"CAST_FILTER", 4}, {"DAMAGE", 10}, {"ON", 28},    {"PET_STEAL_PROTECT", 33},
        {"WEAPON_ULTIMATE_KILL", 50}, {"b", 51},          {"a", 52},      {"unknown", 0}};
    for (const auto& [id, key] : keys) EXPECT_EQ(SkillSystem::CastIDToKey(id), key) << id;
    EXPECT_FALSE(SkillSystem::KeyToCastID(54));
    EXPECT_EQ(TimesLogged("A null table was passed to Skill Parser"), 1);
}

// A delivery is taken whole or not at all. Each flawed script begins with a sound skill and a
// higher version, so a loader that applied entries as it read them would leave new or version 4
// behind.
TEST(SkillScript, ABrokenDeliveryLeavesTheGoodScriptInPlace) {
    SkillSystem::Init();
    SkillSystem::LoadRemoteSource(
        R"(SKILLS_VERSION = 3.0 export { ID = "good", Expire = "2.5", Chance = { 20.9, 60 } })");
    const auto saved = Files::Read(SkillSystem::DEFINITIONS_FILE());
    for (const char* flaw : {"export { Expire = 1 }", "export { ID = 'x', Expire = 'soon' }",
                             "export { ID = 'x', Chance = { 5 } }", "("}) {
        SkillSystem::LoadRemoteSource(fmt::format("SKILLS_VERSION = 4 export {{ ID = 'new' }} {}", flaw));
        EXPECT_EQ(SkillSystem::version, "3") << flaw;
        EXPECT_EQ(Files::Read(SkillSystem::DEFINITIONS_FILE()), saved) << flaw;
        EXPECT_FALSE(SkillSystem::HasPrototype("new")) << flaw;
    }
    const auto skill = SkillSystem::Create("good", SceneObject::Create("Caster"));
    // Loading converts values: the text 2.5 becomes a number and the lower chance 20.9 is cut to
    // 20.
    EXPECT_EQ(std::tuple(skill->Expire, skill->ChanceMin, skill->ChanceMax), std::tuple(2.5f, 20, 60));
}

// Both answers follow casts from skill to skill. snare is cast in its target's name and passes
// that on to echo. The theft in echo counts for snare too, but not for trap, which casts snare as
// the target.
TEST(SkillScript, KnowsWhatEachSkillCastsAndWhichAreCastInAnotherRacersName) {
    SkillSystem::Init();
    SkillSystem::LoadRemoteSource(R"(
        export { ID = "trap", OnTarget = { CAST = { Skill = "snare", CastAsTarget = true } } }
        export { ID = "snare", OnCast = { { Behaviour = CAST, Skill = "echo" } } }
        export { ID = "echo", OnCast = { { Behaviour = PET_STEAL } } }
        export { ID = "plain", OnCast = { EMIT = { Type = "PLAIN" } } })");
    const struct {
        const char* skill;
        bool isCastOnOthers;
        bool stealsPets;
    } cases[] = {{"trap", false, false}, {"snare", true, true}, {"echo", true, true}, {"plain", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(SkillSystem::IsCastOnOthers(c.skill), c.isCastOnOthers) << c.skill;
        EXPECT_EQ(SkillSystem::SkillUses(c.skill, "PET_STEAL"), c.stealsPets) << c.skill;
    }
    EXPECT_TRUE(SkillSystem::SkillUses("plain", "EMIT"));
}

// Children are numbered as they are made: OnCreate, Expire, then OnCast. NO_SUCH_KIND is skipped
// and uses no number. The parent reports its cast after them. At the end EXPIRE goes first, the
// others in reverse, and the EMIT of OnDeactivate begins before the parent ends and outlasts it.
TEST(SkillTree, ChildrenBeginInWrittenOrderAndEndInReverse) {
    SkillSystem::Init();
    SkillSystem::LoadRemoteSource(R"(export { ID = "tree", Expire = 1, OnCreate = { TRAIL = {} },
        OnCast = { SPEED = {}, NO_SUCH_KIND = {}, ADD_MODIFIER = "MODIFIER_X" }, OnDeactivate = { EMIT = "BYE" } })");
    std::vector<std::string> story;
    GameEvent::On<SkillEvent>("Test", {SkillEvent::BEHAVIOUR_CAST, SkillEvent::BEHAVIOUR_DEACTIVATE},
                              [&](const SkillEvent& e) {
                                  story.push_back((e.type == SkillEvent::BEHAVIOUR_CAST ? "+" : "-") + e.behaviour->ID +
                                                  " " + e.behaviour->networkID);
                              });
    SkillSystem::Cast("tree", SceneObject::Create("Caster"));
    RunSeconds(1.2f);
    EXPECT_THAT(story, ElementsAre("+TRAIL a.0.1", "+EXPIRE a.0.2", "+SPEED a.0.3", "+ADD_MODIFIER a.0.4", "+tree a.0",
                                   "-EXPIRE a.0.2", "-ADD_MODIFIER a.0.4", "-SPEED a.0.3", "-TRAIL a.0.1",
                                   "+EMIT a.0.5", "-tree a.0", "-EMIT a.0.5"));
    EXPECT_TRUE(SkillSystem::ActiveBehaviours().empty());
}

// The second stacks reaches the limit and adds its second to the first, so one cast lasts 2 s:
// present at 1.8, gone at 2.2. unlucky fails, emits MISSED and still starts its 2 s cooldown,
// which blocks the second try.
TEST(SkillTree, LimitsCooldownsAndChancesDecideWhatIsCast) {
    Arena arena;
    Define(R"(
        export { ID = "stacks", Expire = 1, CastLimit = 1, StackOnLimit = true }
        export { ID = "unlucky", Cooldown = 2, Chance = 0, OnChanceFail = { EMIT = "MISSED" } }
        export { ID = "stillborn", CastLimit = 1, OnCreate = { EMIT = { Chance = 0, KillParent = true } }, OnCast = { SPEED = { Multiplier = 2 } } }
        export { ID = "standstill", Expire = 0.1, OnCast = { SPEED = { Multiplier = 0 } } })");
    EventLog<SkillEvent> heard("MISSED");
    for (const char* skill : {"stacks", "stacks", "unlucky", "unlucky", "stillborn", "standstill"})
        Arena::Cast(skill, arena.me);
    EXPECT_EQ(Running("stillborn", arena.me), 0);
    EXPECT_EQ(heard.Count("MISSED"), 1);

    RunSeconds(1.8f);
    EXPECT_EQ(Running("stacks", arena.me), 1);
    // stillborn is killed by its OnCreate child before OnCast can double the speed. A multiplier
    // of 0, as in standstill, cannot be undone by dividing it out again.
    EXPECT_EQ(arena.me->SpeedMultiplier, 1);
    RunSeconds(0.4f);
    EXPECT_EQ(Running("stacks", arena.me), 0);
    Arena::Cast("unlucky", arena.me);
    EXPECT_EQ(heard.Count("MISSED"), 2);
}

// The filter stops banned and casts old in its place, and the router turns old into new, so that
// one cast ends as a single new. other stays as it is because its router names a different
// character.
TEST(SkillKinds, RoutersAndFiltersReplaceASkillEvenWhileAnotherIsBeingMade) {
    Arena arena;
    Define(R"(
        for _, id in ipairs { "old", "new", "banned", "other" } do export { ID = id } end
        export { ID = "rules", OnCast = {
            { Behaviour = CAST_ROUTER, SourceID = "old", DestinationID = "new" },
            { Behaviour = CAST_ROUTER, SourceID = "other", DestinationID = "new", Character = "nobody" },
            CAST_FILTER = { Skill = "banned", FilterChance = 100, OnFilter = { CAST = { Skill = "old" } } } } })");
    for (const char* skill : {"rules", "banned", "other"}) Arena::Cast(skill, arena.me);
    for (const auto& [id, count] : {std::pair{"banned", 0}, {"old", 0}, {"new", 1}, {"other", 1}})
        EXPECT_EQ(Running(id, arena.me), count) << id;
}

// The finder is cast first and waits for throw. Dividing by a list of one entry touches only the
// first component, so the copy goes from (20, 4) to (-10, 4) while the original keeps its
// velocity. ElementsAre also fixes the order.
TEST(SkillKinds, AFinderCanThrowACopyAndTurnItRound) {
    Arena arena;
    Define(R"(
        export { ID = "throw", OnCast = { PROJECTILE = { Weapon = WEAPON_GLAIVE, Move = { MOVEMENT_PARABOLA = { Velocity = { 20, 4 } } } } } }
        export { ID = "both_ways", Target = MODIFIER_PROJECTILE, OnCast = { PROJECTILE_FINDER = { CastID = "throw", CloneResult = true } },
            OnTarget = { SET = { Parameter = "Velocity", Operation = "DIVIDE", Value = { -2 } } } })");
    Arena::Cast("both_ways", arena.me);
    Arena::Cast("throw", arena.me);
    std::vector<Vec3> velocities;
    for (const auto& behaviour : SkillSystem::ActiveBehaviours()) {
        if (behaviour->Is<BEHAVIOUR_MOVEMENT_PARABOLA>()) velocities.push_back(behaviour->Get<Vec3>("Velocity"));
    }
    EXPECT_THAT(velocities, ElementsAre(Vec3(20, 4, 0), Vec3(-10, 4, 0)));
}

// Each reaction gives 2 stars, as 2.7 is cut to a whole number, and 2.5 s hold two reactions,
// which makes 4. The 2 s after unmark must add none.
TEST(SkillKinds, AScanReactsEachSecondWhileATargetCarriesTheTag) {
    Arena arena(3);
    Define(R"(
        export { ID = "mark", OnCast = { ADD_MODIFIER = "MODIFIER_MARKED" } }
        export { ID = "unmark", OnCast = { REMOVE_MODIFIER = "MODIFIER_MARKED", DEACTIVATE = { BehaviourID = "mark" } } }
        export { ID = "watch", Target = TARGET_ENEMY, OnCast = { AOE = { Radius = 9 },
            ON_ADD_MODIFIER = { Type = "MODIFIER_MARKED", Call = { GIVE_STARS = { NumStars = 2.7 } } } } })");
    Arena::Cast("watch", arena.me);
    Arena::Cast("mark", arena.rival);
    RunSeconds(2.5f);
    Arena::Cast("unmark", arena.rival);
    RunSeconds(2);
    EXPECT_EQ(arena.rival->StarsCollected, 4);
    EXPECT_EQ(Running("mark", arena.rival), 0);
}

// Both racers share one behaviour and one target list yet must come back 30 apart, so the place of
// the fall has to be kept per target.
TEST(SkillKinds, OneDamageRevivesEachOfItsTargetsWhereItFell) {
    Arena arena(30);
    const auto both = std::make_shared<SkillBehaviour::Targets>(
        SkillBehaviour::Targets{arena.me->GetObject(), arena.rival->GetObject()});
    SkillBehaviour::Create(*SkillBehaviour::FindKind("DAMAGE"))->Set("RespawnTime", 0.5f)->SetTargets(both)->Cast();
    ASSERT_TRUE(arena.me->IsDead() && arena.rival->IsDead());
    ASSERT_TRUE(Arena::RunUntil([&] { return !arena.me->IsDead(); }, 1));
    EXPECT_NEAR(Arena::X(arena.rival) - Arena::X(arena.me), 30, 1);
    EXPECT_TRUE(arena.me->IsInvincible());
}

// instantKill overrides the 5 s of invincibility. Five frames run after the racer is put on the
// obstacle, but one death is heard and one REVIVE_WISP runs.
TEST(SkillKinds, AnInvincibleRacerDiesOnlyOnceInAPit) {
    Arena arena(60);
    arena.AddObstacle(5, "instantKill = true");
    SkillBehaviour::Create<BEHAVIOUR_INVINCIBLE>()->Set("Time", 5)->Caster(arena.me->GetObject())->Cast();
    EventLog<PlayerEvent> heard(PlayerEvent::PLAYER_DIED);
    RunFrames(2);
    Arena::Place(arena.me, 5);
    RunFrames(5);
    EXPECT_EQ(heard.events.size(), 1u);
    EXPECT_EQ(Running("REVIVE_WISP", arena.me), 1);
}
