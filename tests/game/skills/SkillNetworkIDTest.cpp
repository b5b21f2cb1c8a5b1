#include <gmock/gmock.h>

#include <map>

#include "engine/app/Time.h"
#include "game/core/lua/LuaMap.h"
#include "game/skills/SkillConstants.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillNetwork.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kinds/BEHAVIOUR_DODGE.h"
#include "support/engine/EngineTest.h"
#include "support/game/Arena.h"

using namespace Trevalon;
using namespace support;

namespace {

constexpr float kCastEverySeconds = 0.1f;
constexpr float kRaceLimitSeconds = 150;

/// Every skill of the shipped script, in the order of the script. Kinds come first in the list of cast ids.
std::vector<std::string> ShippedSkillIDs() {
    std::vector<std::string> skills;
    for (auto key = static_cast<std::int16_t>(SkillBehaviour::KindNames().size());
         const auto id = SkillSystem::KeyToCastID(key); ++key)
        skills.push_back(*id);
    return skills;
}

/// Two running behaviours under one network id, such as "DAMAGE and skill_glaive under 2.7", or "".
std::string SharedID() {
    std::map<std::string, std::string> kindByID;
    for (const auto& behaviour : SkillSystem::ActiveBehaviours()) {
        if (behaviour->networkID.empty()) continue;
        const auto [seen, isNew] = kindByID.emplace(behaviour->networkID, behaviour->ID);
        if (!isNew) return fmt::format("{} and {} under {}", seen->second, behaviour->ID, behaviour->networkID);
    }
    return "";
}

int ChildrenOf(const std::string& skill, TestRace::Racer racer) {
    for (const auto& behaviour : SkillSystem::ActiveBehaviours()) {
        if (behaviour->ID == skill && behaviour->caster == racer->GetObject())
            return static_cast<int>(behaviour->children.size());
    }
    return -1;
}

} // namespace

TEST(SkillNetworkIDs, NoTwoRunningBehavioursShareOneInARaceOfBotsThatUseEverySkill) {
    TestRace race({.theme = LevelTheme::EGYPT, .seed = 3, .bots = 4});
    const auto skills = ShippedSkillIDs();
    ASSERT_GT(skills.size(), 50u);
    race.Start();

    size_t cast = 0;
    double nextCast = 0;
    std::string shared;
    race.RunUntil(
        [&] {
            if (Time::Now() >= nextCast) {
                const auto& bot = race.racers[cast % race.racers.size()];
                if (bot) SkillSystem::Cast(skills[cast % skills.size()], bot->GetObject());
                ++cast;
                nextCast = Time::Now() + kCastEverySeconds;
            }
            shared = SharedID();
            return !shared.empty() || std::ranges::all_of(race.racers, [](auto r) { return !r || r->IsFinished; });
        },
        kRaceLimitSeconds);
    EXPECT_EQ(shared, "") << "after " << cast << " casts";
    EXPECT_GE(cast, 2 * skills.size()) << race.Standings();
}

TEST(SkillNetworkIDs, APetIsStolenWhereverTheCounterOfRootsStands) {
    // The pet's root is made where the counter stands at ten times the hero skill's number plus one: ids written
    // without separators would make it the hero skill's first child, and the theft would end that child.
    Arena arena(-6);
    const auto heroCounter = SkillNetwork::NETWORK_ITERATOR;
    Arena::Cast("skill_mike", arena.rival);
    const int heroChildren = ChildrenOf("skill_mike", arena.rival);
    ASSERT_GT(heroChildren, 0);
    SkillNetwork::NETWORK_ITERATOR = heroCounter * 10 + 1;
    arena.rival->StarsCollected = 20;
    Arena::Cast("skill_pet_wolf", arena.rival);
    Arena::Cast("skill_dutch", arena.me);

    EXPECT_TRUE(Arena::RunUntil([&] { return arena.me->IsMounted() && !arena.rival->IsMounted(); }, 3));
    EXPECT_EQ(ChildrenOf("skill_mike", arena.rival), heroChildren);
}

TEST(SkillNetworkIDs, WhatADodgeCastsOnOneClientShiftsNoIdThatEveryClientWorksOut) {
    // A dodge is asked on one client only, so the racer's other clients never cast what it casts.
    Arena arena;
    ASSERT_TRUE(LuaMap::Compile(R"(export { ID = "dodger", Expire = 0.2,
        OnCast = { DODGE = { ProtectAgainst = WEAPON_OBSTACLE, OnProtect = { EMIT = "DODGED" },
                             OnDeactivate = { EMIT = "BYE" } } } })"));
    std::string lastEmit;
    GameEvent::On<SkillEvent>("Test", SkillEvent::BEHAVIOUR_CAST, [&](const SkillEvent& e) {
        if (e.behaviour->ID == "EMIT") lastEmit = e.behaviour->networkID;
    });
    std::vector<std::string> farewells;
    for (const int dodges : {0, 2}) {
        const auto skill = SkillSystem::Create("dodger", arena.me->GetObject());
        SkillSystem::Cast(skill);
        const auto dodge = SkillSystem::GetBehaviour<BEHAVIOUR_DODGE>(arena.me->GetObject());
        ASSERT_TRUE(dodge);
        for (int i = 0; i < dodges; ++i) EXPECT_TRUE(dodge->CanProtectAgainstWeapon(SkillConstants::WEAPON_OBSTACLE));
        ASSERT_TRUE(Arena::RunUntil([&] { return !skill->CastActivated; }, 2));
        farewells.push_back(lastEmit.substr(skill->networkID.size()));
    }
    EXPECT_EQ(farewells[1], farewells[0]);
    GameEvent::UnsubscribeAll("Test");
}
