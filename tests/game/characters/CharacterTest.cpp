/*
 * Runs races frame by frame and checks how racers move, fight, finish and act on their own. The
 * Racer tests begin with the player alone on a flat track, while the others build a TestRace or an
 * Arena of their own and may spawn spikes, blocks or volumes from Lua text. Orders go in as
 * network calls, events, taps or skills; frames are run where the effect needs time; then
 * positions, flags or the events heard by an EventLog are compared. A log has to exist before the
 * action it watches. The user, the race type and the balance are global, so tests that depend on
 * them set them first.
 */
#include <gmock/gmock.h>

#include "engine/motion/Animator.h"
#include "engine/physics/CapsuleController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/ads_analytics/UserGameEventAnalytics.h"
#include "game/backend/User.h"
#include "game/characters/CharacterBot.h"
#include "game/characters/CharacterClone.h"
#include "game/characters/CharacterFX.h"
#include "game/characters/CharacterNetwork.h"
#include "game/characters/CharacterPhysics.h"
#include "game/characters/CharacterWeapon.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/economy/GameBalance.h"
#include "game/economy/cards/SkillCards.h"
#include "game/economy/cards/UserCards.h"
#include "game/level/LevelGenerator.h"
#include "game/level/RaceWorld.h"
#include "game/level/triggers/ActionTriggerEvent.h"
#include "game/race/network/NetworkManager.h"
#include "game/race/network/NetworkPlayerData.h"
#include "game/shell/Globals.h"
#include "game/skills/SkillConstants.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kinds/BEHAVIOUR_DAMAGE.h"
#include "game/skills/kinds/BEHAVIOUR_INVINCIBLE.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomService.h"
#include "support/engine/EngineTest.h"
#include "support/engine/UiTest.h"
#include "support/game/Arena.h"
#include "support/game/EventLog.h"
#include "support/game/TestRace.h"

using namespace Trevalon;
using namespace support;
using platform::RoomService;
using testing::ElementsAre;

namespace {

// Returned by value, so a position taken before a run stays as it was while the racer moves on.
Vec3 At(Ref<Character> racer) { return racer->GetTransform()->Position(); }

// The doubled braces come out of fmt as the single ones that Lua needs; only the plain {} take
// numbers.
void AddBlock(Vec2 center, Vec2 size) {
    Spawn(fmt::format(R"(return object "Block" {{ tag = "LevelGround", layer = "Ground",
        BoxCollider {{ center = {{ {}, {} }}, size = {{ {}, {} }} }} }})",
                      center.x, center.y, size.x, size.y));
}

// The respawn position is an offset from the spikes: those at x 30 send a racer back to 36. The
// flag is printed as true or false, which Lua reads as it stands.
void AddSpikes(float x, bool instantKill = false) {
    Spawn(fmt::format(R"(return object "Spikes" {{ tag = "Triggers", layer = "Obstacles", position = {{ {}, 0 }},
        BoxCollider {{ isTrigger = true }},
        ObstacleTrigger {{ width = 3, height = 1, instantKill = {}, m_respawnPosition = {{ 6, 0 }} }} }})",
                      x, instantKill));
}

/// The player alone on the flat track, running.
class Racer : public testing::Test {
protected:
    Racer() {
        race.Start();
        RunFrames(2);
    }

    void Jump() { player->Network->SendRPC_Jump(false); }

    /// Runs until the racer is back on the ground.
    float HighestPoint() {
        float highest = 0;
        // The racer still stands on the ground when a jump has only just been asked for. Without
        // this frame the wait could end at once with a height of 0.
        RunFrames(1);
        EXPECT_TRUE(RunUntil([&] {
            highest = std::max(highest, At(player).y);
            return player->Controller->IsGrounded();
        }));
        return highest;
    }

    TestRace race{{.bots = 0, .withPlayer = true, .flat = true}};
    // Must stay below race: members are built in the order of their declaration, and this one
    // reads the racers of the finished race.
    Ref<Character> player = race.racers[0];
};

} // namespace

TEST_F(Racer, RunsAtItsMultipleOfTheBaseSpeedUpToTheCap) {
    // The base speed is 15.5. Twice that would be 31 but is capped at 20, and a negative
    // multiplier stops the racer instead of sending it backwards.
    const struct { float multiplier, speed; } cases[] = {{1, 15.5f}, {0.5f, 7.75f}, {2, 20}, {-1, 0}};
    for (const auto& c : cases) {
        player->SpeedMultiplier = c.multiplier;
        const float from = At(player).x;
        // Over exactly one second the distance covered equals the speed, so the two can be
        // compared directly.
        RunSeconds(1);
        EXPECT_NEAR(At(player).x - from, c.speed, 0.05f) << c.multiplier;
    }
}

TEST_F(Racer, JumpsTwiceAndNoMore) {
    Jump();
    EXPECT_NEAR(HighestPoint(), 7.25f, 0.1f);
    // Landing has to give both jumps back, or the second half of this test would start with one
    // spent.
    EXPECT_EQ(player->Physics->JumpCount, 0);

    Jump();
    RunSeconds(0.5f);
    Jump();
    RunSeconds(0.3f);
    Jump();
    // The second jump adds about 5 to the 7.25 of a single one. The third call, made in the air
    // 0.3 seconds later, must add nothing.
    EXPECT_NEAR(HighestPoint(), 7.25f + 5, 0.15f);
}

TEST_F(Racer, JumpsOnATapUnlessLocked) {
    EventLog<PlayerEvent> heard({PlayerEvent::ON_RACE_TAP, PlayerEvent::ON_JUMP});
    SkillSystem::AddModifier(player->GetObject(), SkillConstants::MODIFIER_STUNNED);
    TapAt({600, 300});
    EXPECT_EQ(heard.Count(PlayerEvent::ON_JUMP), 0);
    SkillSystem::RemoveModifier(player->GetObject(), SkillConstants::MODIFIER_STUNNED);
    for (int i = 0; i < 3; ++i) TapAt({600, 300});
    // Of the four taps, one falls in the stun and one comes after both jumps are spent, so two
    // jumps remain. Every tap is still reported as a tap.
    EXPECT_EQ(heard.Count(PlayerEvent::ON_JUMP), 2);
    EXPECT_EQ(heard.Count(PlayerEvent::ON_RACE_TAP), 4);
}

TEST_F(Racer, BouncesOffACeiling) {
    // The underside of this block is at 4.5, well below the 7.25 that a free jump reaches. The
    // racer hits it and must be down again after 0.4 seconds.
    AddBlock({50, 5}, {100, 1});
    Jump();
    RunSeconds(0.4f);
    EXPECT_TRUE(player->Controller->IsGrounded());
}

TEST_F(Racer, ReturnsAliveFromAFallOutOfTheLevel) {
    // Placed far behind the start as well as far below it, so that being near the origin
    // afterwards can only come from the rescue.
    player->GetTransform()->SetPosition({-50, -79.9f, 0});
    RunFrames(2);
    EXPECT_NEAR(glm::distance(At(player), Vec3(0)), 0, 0.5f);
    EXPECT_FALSE(player->IsDead());
}

TEST_F(Racer, InvincibilityPassesOrdinaryObstaclesOnly) {
    AddSpikes(10);
    AddSpikes(30, true);
    SkillSystem::AddModifier(player->GetObject(), SkillConstants::MODIFIER_INVINCIBLE);
    ASSERT_TRUE(RunUntil([&] { return player->IsDead(); }, 5));
    // Past 25 means that the spikes at 10 were crossed unharmed and that the deadly ones at 30 did
    // the killing.
    EXPECT_GT(At(player).x, 25);
    ASSERT_TRUE(RunUntil([&] { return !player->IsDead(); }));
    EXPECT_NEAR(At(player).x, 36, 1);
}

TEST_F(Racer, MountsOnAFullBarUnlessDisarmed) {
    // With 54 stars the bar is one short, so Mount must change nothing. The next 10 would make 64
    // but stop at the full 55.
    player->AddStars(54);
    player->Mount();
    player->AddStars(10);
    EXPECT_EQ(player->StarsCollected, 55);
    // Each modifier is put on and taken off by itself, so every one of them has to block the mount
    // alone. The refusals must not cost stars either, or the last attempt would fail.
    for (const std::string tag : {SkillConstants::MODIFIER_FREEZE, SkillConstants::MODIFIER_GHOST,
                                  SkillConstants::MODIFIER_POISON_AURA, SkillConstants::MODIFIER_STUNNED}) {
        SkillSystem::AddModifier(player->GetObject(), tag);
        PlayerEvent::Emit(PlayerEvent::MOUNT_PET);
        EXPECT_FALSE(player->IsMounted()) << tag;
        SkillSystem::RemoveModifier(player->GetObject(), tag);
    }
    PlayerEvent::Emit(PlayerEvent::MOUNT_PET);
    EXPECT_TRUE(player->IsMounted());
    EXPECT_EQ(player->StarsCollected, 0);
}

TEST_F(Racer, HoldsThreeWeaponsTakenASecondApart) {
    CharacterWeapon& weapons = *player->Weapon;
    // After the first weapon, calls come every 0.6 seconds. Each "too soon" is 0.6 after a weapon
    // was taken and each later letter 1.2 after one. "too many" also comes after 1.2 seconds, so
    // it is refused for the full hands and not for the time.
    for (const char* weapon : {"a", "too soon", "b", "too soon", "a", "too soon", "too many"}) {
        RunSeconds(weapons.WeaponList.empty() ? 1.1f : 0.6f);
        weapons.EquipWeapon(weapon);
    }
    EXPECT_THAT(weapons.WeaponList, ElementsAre("a", "b", "a"));
    PlayerEvent::Emit(PlayerEvent::USE_WEAPON);
    // Using a weapon takes it from the front of the list, and the next in line becomes the current
    // one.
    EXPECT_THAT(weapons.WeaponList, ElementsAre("b", "a"));
    EXPECT_EQ(weapons.CurrentWeapon, "b");
}

TEST_F(Racer, PublishesItsCardSlots) {
    const auto card = [](const char* id) {
        auto made = std::make_shared<SkillCard>();
        made->CardID = id;
        return made;
    };
    // An empty slot keeps its place between the commas, so readers can still tell which slot a
    // card is in: three empty slots give two commas. No slots at all gives a text of its own.
    const struct {
        std::vector<std::shared_ptr<SkillCard>> slots;
        const char* text;
    } cases[] = {
        {{}, "_0"}, {{card("A")}, "A"}, {{card("A"), nullptr, card("C")}, "A,,C"}, {{nullptr, nullptr, nullptr}, ",,"}};
    for (const auto& c : cases) {
        player->Weapon->CardsInRace = c.slots;
        player->Weapon->UpdateRoomProperties();
        EXPECT_EQ(RoomService::RoomProperty(fmt::format("{}_cards", player->Network->ViewID())).Text(), c.text);
    }
}

TEST_F(Racer, RollsIntoAnySlotAndBurnsItsCardsOnce) {
    User::Current = std::make_shared<User>();
    SkillCards::Init();
    const std::string id = SkillCards::Cards.at(0)->CardID;
    UserCards::SetCount(id, 5);
    UserCards::UpdateAvailableCards();

    // Rolling into slot 2 first makes the list grow, with nulls in the slots before it.
    const auto card = player->Weapon->RollSkill(2);
    ASSERT_TRUE(card);
    // The count is 5, but the only kind of card given here is already in a slot, so a second roll
    // comes back with none.
    EXPECT_FALSE(player->Weapon->RollSkill(0));
    EXPECT_THAT(player->Weapon->CardsInRace, ElementsAre(nullptr, nullptr, card));
    player->Weapon->BurnSkillCards();
    // Burnt twice on purpose: the count has to end at 4 and not at 3.
    player->Weapon->BurnSkillCards();
    EXPECT_EQ(UserCards::GetCount(id), 4);
}

TEST_F(Racer, FollowsAReceivedPositionByItsDistance) {
    const struct {
        float ahead;
        double sentAt;
        float moved;
    } cases[] = {{0.02f, 10, 0}, {4, 11, 0.4f}, {6, 12, 6}, {6, 5, 0}};
    // A gap of 0.02 is ignored, a gap of 4 is closed by a tenth in one frame, and a gap of 6 is
    // jumped at once. The last case is as far off as the third, but its time 5 is older than the
    // 12 already received, so it is dropped.
    for (const auto& c : cases) {
        const Vec3 from = At(player);
        player->Network->Sync(from + Vec3(c.ahead, 0, 0), c.sentAt);
        RunFrames(1);
        EXPECT_NEAR(At(player).x - from.x, c.moved, 0.001f) << c.ahead << " at " << c.sentAt;
    }
}

TEST_F(Racer, IgnoresCallsFromAStranger) {
    const platform::MessageInfo stranger{.sender = 7, .timestamp = 1};
    player->raceOrder = -1;
    // The receiving methods are called directly, because only that way can the test choose the
    // sender they see.
    player->Network->RPC_Jump(Vec3(0), true, stranger);
    player->Network->RaceSort(2, stranger);
    player->Network->ReachedFinal(1, 0, stranger);
    player->Network->TeleportToFinishLine(0, {310, 1, 0}, stranger);
    EXPECT_EQ(player->Physics->JumpCount, 0);
    EXPECT_EQ(player->raceOrder, -1);
    EXPECT_FALSE(player->IsFinished);
}

TEST_F(Racer, AnUnknownHeroRunsAsTheDefaultOne) {
    // The name comes with the racer's network data, so one that names no hero must lead to the
    // default and not to a racer without a body.
    const NetworkPlayerData data{.inventory = "../Characters/Player", .bot = true};
    const auto guest = RoomService::InstantiateRoomObject("Prefabs/Characters/Player", Vec3(0), 0, data.Serialize());
    EXPECT_EQ(guest->GetComponent<Character>()->InventoryID(), Globals::DEFAULT_CHARACTER_INVENTORY);
}

TEST_F(Racer, StillBlinksAfterAnotherRacerHasLeft) {
    const auto part = player->Animator->GetComponentInChildren<SpriteRenderer>();
    player->Effects->Blink(1);
    // The first blink has been started when the other racer is destroyed. That must neither leave
    // the player's sprite faded nor keep the next blink from dimming it.
    TestRace::AddRacer("Leaver", true)->GetObject()->DestroyImmediate();
    EXPECT_EQ(part->color.a, 1);
    player->Effects->Blink(1);
    RunSeconds(0.25f);
    EXPECT_NEAR(part->color.a, 0.3f, 0.05f);
}

TEST(Finish, RacersPoseOnTheirStepsUntilTheScreenCloses) {
    // Three bots and the player make four racers, hence four finishes, one event for all of them
    // and one for the local player.
    TestRace race({.bots = 3, .withPlayer = true, .flat = true});
    EventLog<RaceEvent> heard(
        {RaceEvent::PLAYER_FINISHED, RaceEvent::ALL_PLAYERS_FINISHED, RaceEvent::LOCAL_PLAYER_REACHED_PLATFORM});
    race.Start();
    ASSERT_TRUE(race.RunUntilOnPodium(40)) << race.Standings();
    EXPECT_EQ(heard.Count(RaceEvent::PLAYER_FINISHED), 4);
    EXPECT_EQ(heard.Count(RaceEvent::ALL_PLAYERS_FINISHED), 1);
    EXPECT_EQ(heard.Count(RaceEvent::LOCAL_PLAYER_REACHED_PLATFORM), 1);

    // The copies lie in the order of raceOrder and FinishedPlayers in the order of arrival, so the
    // loop goes from a place to its racer and on to that racer's copy. The animations count from
    // 1: place 0 plays character_finish1.
    const auto copies = RaceWorld::UserContainer()->GetComponentsInChildren<CharacterClone>();
    ASSERT_EQ(copies.size(), 4u);
    for (int place = 0; place < 4; ++place) {
        const int order = RaceWorld::FinishedPlayers[place]->GetComponent<Character>()->raceOrder;
        EXPECT_EQ(copies[order]->GetTransform()->Position(), RaceWorld::GetFinalSpotPosition(place));
        EXPECT_TRUE(
            copies[order]->GetComponentInChildren<Animator>()->IsInState(fmt::format("character_finish{}", place + 1)));
    }
    UIEvent::Emit(UIEvent::VIEW_HIDING, {}, {.viewName = "Race"});
    RunFrames(1);
    // The reference turns false once its object is destroyed, which closing the race screen has to
    // bring about.
    EXPECT_FALSE(copies[0]);
}

TEST(Finish, AllHaveFinishedWhenEveryoneStillThereHas) {
    TestRace race({.flat = true});
    EventLog<RaceEvent> heard(RaceEvent::ALL_PLAYERS_FINISHED);
    race.Start();
    race.racers[0]->Network->SendRPC_ReachedFinal();
    race.racers[0]->GetObject()->DestroyImmediate();
    race.racers[1]->Network->SendRPC_ReachedFinal();
    race.racers[2]->Network->SendRPCToAll("TeleportToFinishLine", {2, Vec3(305, 1, 0)});
    race.racers[2]->Network->SendRPC_ReachedFinal();
    // Three racers have finished, so the next free index is 3. The one who left after finishing
    // keeps its place, and the one both teleported and confirmed takes only one.
    EXPECT_EQ(RaceWorld::GetFirstFreePlaceIndex(), 3);
    EXPECT_TRUE(heard.events.empty());
    race.racers[3]->GetObject()->DestroyImmediate();
    race.racers[2]->GetObject()->DestroyImmediate();
    // The last unfinished racer leaves and then a finished one does; the event must come once, not
    // once for each departure.
    EXPECT_EQ(heard.events.size(), 1u);
}

TEST(Finish, TheTimeOutBringsInARacerWhoStandsInSpikes) {
    Arena arena;
    // The spikes are set down where the racer stands, so it needs this second of protection to
    // live until the time-out reaches it.
    const auto invincibility = SkillBehaviour::Create<BEHAVIOUR_INVINCIBLE>();
    invincibility->Time = 1;
    invincibility->Caster(arena.me->GetObject())->Cast();
    AddSpikes(Arena::X(arena.me));
    const EventLog<PlayerEvent> deaths(PlayerEvent::PLAYER_DIED);
    arena.me->Network->SendRPCToAll("TeleportToFinishLine", {0, Vec3(305, 1, 0)});
    EXPECT_TRUE(RunUntil([&] { return !arena.me->IsEnabled(); }, 5)) << arena.Standings();
    EXPECT_TRUE(deaths.events.empty());
}

TEST(Finish, TheTimeOutCountsEachRacerNotYetConfirmedHereOnceInItsTurn) {
    TestRace race({.flat = true});
    race.Start();
    // The tie gives references into race.racers, so each name below stands for the racer in the
    // list and not for a copy.
    const auto& [confirmed, crossed, behind, last] =
        std::tie(race.racers[0], race.racers[1], race.racers[2], race.racers[3]);
    // The master's own confirmation was still on its way back when its time ran out, and its copy of this racer had
    // not crossed the line that this client has seen it cross.
    confirmed->Network->SendRPC_ReachedFinal();
    crossed->SetIsCrossedFinishLine(true);
    const Vec3 confirmedAt = At(confirmed), crossedAt = At(crossed);
    for (const auto& racer : {confirmed, crossed, behind})
        racer->Network->SendRPCToAll("TeleportToFinishLine", {9, Vec3(305, 1, 0)});

    std::vector<std::string> order;
    for (const auto& view : RaceWorld::FinishedPlayers) order.push_back(view->GetComponent<Character>()->Username);
    // Each racer appears once, although the first had been confirmed before the time-out named it
    // again.
    EXPECT_THAT(order, ElementsAre(confirmed->Username, crossed->Username, behind->Username));
    // Racers already over the line stay where they are. Only the one still behind is moved to 305,
    // and the one that was not named remains unfinished.
    EXPECT_EQ(At(confirmed), confirmedAt);
    EXPECT_EQ(At(crossed), crossedAt);
    EXPECT_NEAR(At(behind).x, 305, 0.01f);
    EXPECT_FALSE(last->IsFinished);
}

TEST(Finish, ARacerBroughtInByTheTimeOutFinishesWhenTheMasterSentIt) {
    TestRace race({.bots = 1, .flat = true});
    race.Start();
    const EventLog<RaceEvent> heard(RaceEvent::PLAYER_FINISHED_TIME);
    const auto& racer = race.racers[0];
    // Every client hears it a little later, and each would otherwise show its own time.
    const double sentAt = racer->Network->RaceStartedNetworkTime + 20;
    // Calls the receiving method directly, with the master as sender and a time stamp of the
    // test's choosing, so the race need not run for 20 seconds.
    racer->Network->TeleportToFinishLine(0, {305, 1, 0},
                                         {.sender = RoomService::Master()->actorNumber, .timestamp = sentAt});
    ASSERT_EQ(heard.events.size(), 1u);
    // The time is the message's stamp less the start of the race, so it does not depend on when
    // the message arrives.
    EXPECT_EQ(heard.Last().time, 20);
}

TEST(Finish, ARacerThatIsConfirmedAsItDiesRunsOnInItsBody) {
    Arena arena;
    Arena::Hurt(arena.me);
    // The confirmation comes while the racer is dying. It has to undo the death and leave the
    // animated body switched on, or the racer would run on unseen.
    arena.me->Network->SendRPC_ReachedFinal();
    EXPECT_FALSE(arena.me->IsDead());
    EXPECT_TRUE(arena.me->Animator->GetObject()->IsActiveInHierarchy());
}

TEST(Career, CountsThePlayersKillsAndDeathsOutsidePractice) {
    // A kill by an obstacle earns the player nothing, while a death counts twice: once in the
    // total and once under its cause. Practice leaves all four counters at 0.
    const struct {
        RaceType type;
        bool playerDies;
        const char* weapon;
        /// Kills, deaths, deaths by weapon, deaths by obstacle.
        std::array<int, 4> counts;
    } cases[] = {{RaceType::RACE, false, "WEAPON_ARROW", {1, 0, 0, 0}},
                 {RaceType::RACE, false, "WEAPON_ULTIMATE", {1, 0, 0, 0}},
                 {RaceType::RACE, false, "WEAPON_OBSTACLE", {0, 0, 0, 0}},
                 {RaceType::RACE, true, "WEAPON_ARROW", {0, 1, 1, 0}},
                 {RaceType::RACE, true, "WEAPON_OBSTACLE", {0, 1, 0, 1}},
                 {RaceType::OFFLINE_PRACTICE, false, "WEAPON_ARROW", {0, 0, 0, 0}},
                 {RaceType::OFFLINE_PRACTICE, true, "WEAPON_ARROW", {0, 0, 0, 0}}};
    for (const auto& c : cases) {
        // A new user for each case, so that the counters start from zero.
        User::Current = std::make_shared<User>();
        Arena arena;
        NetworkManager::raceType = c.type;
        const auto [victim, killer] =
            c.playerDies ? std::pair(arena.me, arena.rival) : std::pair(arena.rival, arena.me);
        const auto damage = SkillBehaviour::Create<BEHAVIOUR_DAMAGE>();
        damage->Weapon = c.weapon;
        damage->RespawnTime = 1;
        damage->Caster(killer->GetObject())->SetTarget(victim->GetObject())->SetLocal()->Cast();
        RunSeconds(1.5f);
        const UserGameEventAnalytics& career = *User::Current->analytics;
        // The extra parentheses keep the macro from splitting the array at its commas.
        EXPECT_EQ((std::array{career.kills, career.deaths, career.death_by_weapon, career.death_by_obstacle}), c.counts)
            << "case " << &c - cases;
    }
}

TEST(Volumes, ActionsAndDialogsAreNotForBots) {
    Arena arena;
    const auto add = [](float x, const char* trigger) {
        Spawn(fmt::format(R"(return object "Volume" {{ tag = "Triggers", position = {{ {}, 0 }},
            BoxCollider {{ isTrigger = true }}, {} }})",
                          x, trigger));
    };
    add(15, R"(ActionTrigger { type = "ACTION", Method = "LESSON", Data = "jump" })");
    add(25, R"(ActorDialogTrigger { type = "ACTOR_DIALOG", EventID = "LESSON" })");
    const EventLog<ActionTriggerEvent> heard("LESSON");
    // At 20 the player has passed the action at 15 but not yet the dialog at 25, so it can have
    // raised just one event.
    ASSERT_TRUE(RunUntil([&] { return Arena::X(arena.me) > 20; }));
    // The bot has gone through both volumes by now. Had either reacted to it, the log would hold
    // more than the one event expected next.
    EXPECT_GT(Arena::X(arena.rival), 29);
    ASSERT_EQ(heard.events.size(), 1u);
    EXPECT_EQ(heard.Last().data, "jump");
}

TEST(Bots, JumpSpikesAndClimbWalls) {
    TestRace race({.flat = true});
    EventLog<PlayerEvent> deaths(PlayerEvent::PLAYER_DIED);
    AddSpikes(20);
    // This wall stands from x 75 to 85 and is 8 high, more than the 7.25 of a single jump, so a
    // bot needs more than one jump to get over.
    AddBlock({80, 4}, {10, 8});
    race.Start();
    EXPECT_TRUE(race.RunUntilFinished(30)) << race.Standings();
    EXPECT_TRUE(deaths.events.empty());
}

TEST(Bots, UseEachWeaponByItsRule) {
    // A limit above 10 marks a weapon that the bot holds back: it must still be there after 9.9
    // seconds and be gone within one more. The glaive waits like that when the rival is behind,
    // but goes within 8 seconds when the rival is ahead.
    const struct {
        const char* weapon;
        float rivalAhead;
        float usedWithin;
    } cases[] = {{"skill_shield", -5, 0.6f},
                 {"skill_homing_arrow", -5, 0.6f},
                 {"skill_glaive", 8, 8},
                 {"skill_glaive", -5, 11},
                 {"skill_other", 8, 11}};
    for (const auto& c : cases) {
        TestRace race({.bots = 1, .withPlayer = true, .flat = true});
        const auto bot = race.racers[1];
        race.racers[0]->GetTransform()->SetPosition(At(bot) + Vec3(c.rivalAhead, 0, 0));
        race.Start();
        bot->Weapon->WeaponList = {c.weapon};
        // Filling the list alone does not make a weapon current; this call does, and isUsed
        // watches the current one.
        bot->Weapon->NextWeapon();
        const auto isUsed = [&] { return bot->Weapon->CurrentWeapon.empty(); };
        if (c.usedWithin > 10) {
            EXPECT_FALSE(RunUntil(isUsed, 9.9f)) << c.weapon;
        }
        EXPECT_TRUE(RunUntil(isUsed, c.usedWithin > 10 ? 1 : c.usedWithin)) << c.weapon;
    }
}

/// The balance sets how often a bot hops on open ground and whether it mounts once its star bar is full.
TEST(Bots, HopAndMountByTheChancesOfTheirPreset) {
    const struct {
        float jumpChance, mountChance;
        bool hops, mounts;
    } cases[] = {{0, 0, false, false}, {1, 0, true, false}, {0, 1, false, true}};
    for (const auto& c : cases) {
        TestRace race({.bots = 1, .flat = true});
        // Every preset gets the same chances, so it does not matter which difficulty the bot was
        // given.
        for (auto& preset : GameBalance::data->botsDifficultyPresets) {
            preset.jumpChance = c.jumpChance;
            preset.mountChance = c.mountChance;
        }
        const auto bot = race.racers[0];
        // The bot was made before the presets changed, so its difficulty is set again to the same
        // value to take up the new chances.
        bot->Bot->SetDifficulty(bot->Bot->difficulty);
        race.Start();
        // Out of the start, where the wall check finds no headway yet and jumps.
        RunSeconds(1.5f);
        bot->AddStars(bot->StarsToSummon);

        bool hopped = false;
        // The condition never holds, so this runs the full 3 seconds and serves to look at the bot
        // in each check. A single one off the ground is enough.
        RunUntil(
            [&] {
                hopped = hopped || !bot->Controller->IsGrounded();
                return false;
            },
            3);
        EXPECT_EQ(hopped, c.hops) << c.jumpChance << " " << c.mountChance;
        EXPECT_EQ(bot->IsMounted(), c.mounts) << c.jumpChance << " " << c.mountChance;
    }
}

/// The parameter is a racer's level, one for each checkpoint that adds segments.
class BotRaces : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Level, BotRaces, testing::Values(1, 4, 7, 10, 13, 16), testing::PrintToStringParamName());

TEST_P(BotRaces, EndOnThePodiumInEveryOpenWorld) {
    TestRace::StartServices();
    TestRace::LoadLevelCatalogues();
    // With --gtest_shuffle, every run races other levels.
    const int first = GetParam() + (GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0);
    // Parameter 4 races the seeds 4, 1004 and 2004; the steps of 1000 keep the seeds of different
    // parameters apart.
    for (const int seed : {first, first + 1000, first + 2000}) {
        for (const LevelTheme theme : LevelGenerator::GetSupportedThemes(GetParam())) {
            TestRace race({.theme = theme, .seed = seed, .level = GetParam()});
            race.Start();
            EXPECT_TRUE(race.RunUntilOnPodium()) << "seed " << seed << "\n" << race.Standings();
        }
    }
    // A race could reach the podium in spite of this message, so its absence is checked
    // separately, after all the races.
    EXPECT_EQ(TimesLogged("stuck in a final loop"), 0);
}
