/*
 * Plays the skills that ship with the game in a small arena and checks what they do, then scans
 * content and sources for skills and events that are named but lacking. Most fights are rows of
 * Duel tables run by Fight: both racers cast, time runs until the outcome or a limit, and an
 * expected event must have been heard. The scanning tests collect names into sets with regular
 * expressions and compare them, so they depend on the folder layout and on how names are written.
 */
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "engine/app/Files.h"
#include "engine/app/Resources.h"
#include "engine/app/Time.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/characters/CharacterNetwork.h"
#include "game/characters/CharacterWeapon.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/localization/L.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/timing/Timer.h"
#include "game/level/CollectablePlaceholder.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillSystem.h"
#include "support/engine/EngineTest.h"
#include "support/game/Arena.h"
#include "support/game/EventLog.h"

using namespace Trevalon;
using namespace support;

namespace {

using Check = std::function<bool(Arena&)>;
using Skills = std::vector<const char*>;

// The checks are small functions of the arena, evaluated again while time runs, so they see the
// current state and not the one at the moment they were made.
Check RivalHas(const char* tag) {
    return [=](Arena& a) { return Arena::Has(a.rival, tag); };
}
Check IHave(const char* tag) {
    return [=](Arena& a) { return Arena::Has(a.me, tag); };
}
Check IAmFasterThan(float factor) {
    return [=](Arena& a) { return a.me->SpeedMultiplier > factor; };
}

const Check rivalDies = RivalHas("MODIFIER_DEAD");
const Check iDie = IHave("MODIFIER_DEAD");
const Check rivalIsHeld = RivalHas("MODIFIER_FREEZE");
// The margin of 0.01 around 1 keeps rounding from counting as a change of speed, here and in
// iSpeedUp.
const Check rivalSlows = [](Arena& a) { return a.rival->SpeedMultiplier < 0.99f; };
const Check iSpeedUp = IAmFasterThan(1.01f);
const Check rivalIsOnFoot = [](Arena& a) { return !a.rival->IsMounted(); };
// Both halves matter: the rival losing its pet would also be true if the pet had merely been
// scared off.
const Check iTakeThePet = [](Arena& a) { return a.me->IsMounted() && !a.rival->IsMounted(); };
const Check iTakeStars = [](Arena& a) {
    // Fight gives the rival 20 stars and the player starts with none, so a sum of 20 means that
    // stars changed hands and none were lost or made.
    return a.me->StarsCollected > 0 && a.me->StarsCollected + a.rival->StarsCollected == 20;
};

/// The rival casts its skills, then the player casts theirs, and within three seconds the outcome comes about or not.
struct Duel {
    Skills mine;
    // How far the rival is ahead of the player; a negative gap puts it behind, where mines and
    // traps are of use.
    float gap;
    Skills theirs;
    Check outcome;
    /// It must be heard.
    const char* event = nullptr;
    // When false, the outcome must stay away for the whole three seconds, while the event must
    // still be heard. That tells a weapon that was stopped from one that was never used.
    bool comesAbout = true;
};

void Fight(const Duel& duel, const std::function<void(Arena&)>& prepare = {}) {
    SCOPED_TRACE(fmt::format("{} against {}", fmt::join(duel.mine, ", "), fmt::join(duel.theirs, ", ")));
    // A new arena for each duel, so nothing cast in one row reaches the next.
    Arena arena(duel.gap);
    arena.rival->StarsCollected = 20;
    // The log has to exist before the first cast, as some events are raised during it. Without an
    // expected event the name is empty and the log goes unused.
    EventLog<SkillEvent> heard(duel.event ? duel.event : "");
    // The rival casts first so that its wards and shields are up before the player's weapon is.
    for (const char* skill : duel.theirs) Arena::Cast(skill, arena.rival);
    for (const char* skill : duel.mine) Arena::Cast(skill, arena.me);
    // Runs after the casts and before any time passes, which lets a rival jump or an obstacle
    // appear while the weapon is on its way.
    if (prepare) prepare(arena);
    EXPECT_EQ(Arena::RunUntil([&] { return duel.outcome(arena); }, 3), duel.comesAbout);
    // RunUntil stops as soon as the outcome holds; a few more frames give an event that follows it
    // time to arrive.
    RunFrames(3);
    EXPECT_TRUE(!duel.event || !heard.events.empty()) << duel.event;
}

/// The seconds until it is no longer true.
float Lasts(const std::function<bool()>& holds) {
    const double start = Time::Now();
    // Gives up after 30 seconds, so an effect that never ends yields a wrong duration instead of a
    // test that hangs.
    Arena::RunUntil([&] { return !holds(); }, 30);
    return static_cast<float>(Time::Now() - start);
}

void AddCollectable(Vec2 at, const char* type) {
    // The doubled braces are how fmt writes a literal one; the single pairs take the two
    // coordinates and the type.
    const auto item = Spawn(fmt::format(R"(return object "Item" {{ position = {{ {}, {} }}, tag = "Collectable",
        BoxCollider {{ isTrigger = true }}, Collectable {{ m_type = "{}" }} }})",
                                        at.x, at.y, type))
                          ->GetComponent<Collectable>();
    item->ApplyTheme(LevelTheme::JUNGLE);
    // The racers meet the item through the placeholder made from it, which comes after the theme
    // has been applied.
    CollectablePlaceholder::FromCollectable(item);
}

} // namespace

TEST(ShippedSkills, WeaponsDoWhatTheyPromise) {
    // The gaps mark the reach of a weapon. A time bomb kills at 10 but not at 25, though its
    // explosion is heard both times, and a homing arrow is fired but does not hit a rival 10
    // behind. The mine and the trap are tried with the rival at -10, so that it runs into them.
    const Duel duels[] = {
        {{"skill_glaive"}, 14, {}, rivalDies, "ON_WEAPON_GLAIVE_PLAYER_HIT"},
        {{"skill_homing_arrow"}, 35, {}, rivalDies, "ON_WEAPON_ARROW_DEACTIVATE"},
        {{"skill_homing_arrow"}, -10, {}, rivalDies, "ON_USE_WEAPON_ARROW", false},
        {{"skill_time_bomb"}, 10, {}, rivalDies, "WEAPON_TIME_BOMB_EXPLOSION"},
        {{"skill_time_bomb"}, 25, {}, rivalDies, "WEAPON_TIME_BOMB_EXPLOSION", false},
        {{"skill_pressure_mine"}, -10, {}, rivalDies, "WEAPON_TIME_BOMB_EXPLOSION"},
        {{"skill_ultimate_hammer"}, 120, {}, rivalDies, "ON_USE_WEAPON_ULTIMATE"},
        {{"skill_bolas"}, 14, {}, rivalIsHeld, "ON_BOLAS_STUN"},
        {{"skill_hunting_trap"}, -10, {}, rivalIsHeld, "ON_USE_WEAPON_HUNTING_TRAP"},
        {{"skill_tear_gas"}, 12, {}, rivalSlows, "WEAPON_TEAR_GAS_EXPLOSION"},
        {{"skill_hiking_boots"}, 10, {}, iSpeedUp, "ON_USE_SPEED_BOOST"},
        {{"skill_whistle"}, 10, {}, [](Arena& a) { return a.me->CanMount(); }, "ON_USE_WHISTLE"},
    };
    for (const Duel& duel : duels) Fight(duel);
}

TEST(ShippedSkills, EveryWeaponHasItsCounters) {
    // Rows that end in false show a counter at work. The glaive against the arrow ward is the
    // opposite case: the wrong ward must not help. With mirror skin and juggernaut the weapon
    // turns on its owner, so the check is on the player. Rows without skills of the player's have
    // the rival cast on itself, since a freeze or a slow pad affects its own caster.
    const Duel duels[] = {
        {{"skill_glaive"}, 14, {"skill_shield"}, rivalDies, "ON_WEAPON_SHIELD_EXPIRED", false},
        {{"skill_glaive"}, 14, {"skill_glaive_ward"}, rivalDies, "WEAPON_GLAIVE_WARDED", false},
        {{"skill_glaive"}, 14, {"skill_arrow_ward"}, rivalDies},
        {{"skill_glaive"}, 8, {"skill_invisibility"}, rivalDies, "ON_INVISIBILITY", false},
        {{"skill_glaive"}, 14, {"skill_phylactery"}, rivalDies, "ON_GHOST", false},
        {{"skill_glaive"}, 14, {"skill_imhotep"}, rivalDies, "ON_GHOST", false},
        {{"skill_glaive"}, 8, {"skill_mirror_skin"}, iDie, "ON_MIRROR_SKIN_DEACTIVATE"},
        {{"skill_homing_arrow"}, 14, {"skill_mirror_skin"}, iDie, "ON_REFLECTED_PROJECTILE"},
        {{"skill_homing_arrow"}, 14, {"skill_arrow_ward"}, rivalDies, "WEAPON_ARROW_WARDED", false},
        {{"skill_homing_arrow"}, 14, {"skill_pet_wolf"}, rivalDies, "ON_PET_DEACTIVATE", false},
        {{"skill_homing_arrow"}, 14, {"skill_pet_wolf", "skill_wild_empathy"}, rivalIsOnFoot, "ON_PET_SURVIVED", false},
        {{"skill_time_bomb"}, 10, {"skill_blast_ward"}, rivalDies, "WEAPON_TIME_BOMB_WARDED", false},
        {{"skill_pressure_mine"}, -10, {"skill_blast_ward"}, rivalDies, "WEAPON_PRESSURE_MINE_WARDED", false},
        {{"skill_ultimate_hammer"}, 14, {"skill_divine_ward"}, rivalDies, "WEAPON_ULTIMATE_WARDED", false},
        {{"skill_bolas"}, 8, {"skill_juggernaut"}, IHave("MODIFIER_FREEZE"), "ON_BOLAS_EVADE"},
        {{"skill_bolas"}, 8, {"skill_shield"}, rivalIsHeld, nullptr, false},
        {{"skill_hunting_trap"}, -10, {"skill_cat_paw"}, rivalIsHeld, "ON_CAT_PAW_PROTECT", false},
        {{}, 10, {"skill_freeze"}, rivalIsHeld, "ON_FREEZE"},
        {{}, 10, {"skill_warm_blood", "skill_freeze"}, rivalIsHeld, "ON_FREEZE_IMMUNE", false},
        {{}, 10, {"skill_slow_pad"}, rivalSlows},
        {{}, 10, {"skill_sure_footed", "skill_slow_pad"}, rivalSlows, nullptr, false},
    };
    for (const Duel& duel : duels) Fight(duel);
    // Jumping is a counter too. The rival leaps right after the cast, and neither weapon may kill
    // or hold it.
    for (const char* skill : {"skill_glaive", "skill_bolas"})
        Fight({{skill}, 10, {}, [](Arena& a) { return a.rival->IsDead() || rivalIsHeld(a); }, nullptr, false},
              [](Arena& a) { a.rival->Network->SendRPC_Jump(false); });
}

TEST(ShippedSkills, PetsHeroesCardsAndGearDoWhatTheyPromise) {
    // Skills that work on contact need the racers to meet, so hiking boots speed up whoever is
    // behind. For example, the player starts 6 behind the rival, catches up and takes the stars.
    // The order within a list counts as well: a hero or talent is cast before the weapon it acts
    // on, and a pet before the talent that protects it.
    const Duel duels[] = {
        {{"skill_pet_wolf", "skill_speed_pad"}, 50, {}, IAmFasterThan(2), "ON_SPEED_PAD"},
        {{"skill_pet_tiger"}, 8, {"skill_pet_wolf"}, rivalIsOnFoot, "ON_PET_SCARED"},
        {{"skill_pet_polar_bear"}, 6, {}, rivalIsHeld, "ON_FREEZE"},
        {{"skill_pet_sphinx"}, 12, {}, rivalSlows, "ON_SPHINX_FIND_TARGET"},
        {{"skill_pet_triceratops"}, 6, {}, rivalDies, "ON_TRICERATOPS_PLAYER_HIT"},
        {{"skill_dutch"}, -6, {"skill_pet_wolf"}, iTakeThePet, "ON_STEAL_PET"},
        {{"skill_horse_thief"}, -6, {"skill_pet_wolf"}, iTakeThePet, "ON_HORSE_THIEF"},
        {{"skill_dutch"}, -6, {"skill_pet_wolf", "skill_wild_empathy"}, iTakeThePet, nullptr, false},
        {{"skill_cro"}, -10, {"skill_pet_wolf"}, rivalIsOnFoot, "ON_SKILL_CRO_CAST"},
        {{"skill_ari", "skill_hiking_boots"}, 6, {}, iTakeStars, "ON_GIVE_STARS"},
        {{"skill_pickpocket", "skill_hiking_boots"}, 6, {}, iTakeStars, "ON_GIVE_STARS"},
        {{"skill_izel", "skill_hiking_boots"}, 6, {}, RivalHas("MODIFIER_POISON_AURA"), "ON_POISON_AURA"},
        {{"skill_irsa", "skill_hiking_boots"}, 6, {}, IHave("MODIFIER_INVISIBLE"), "ON_INVISIBILITY"},
        {{"skill_cleo"},
         -6,
         {"skill_hiking_boots"},
         [](Arena& a) { return a.rival->SpeedMultiplier < 1.2f && a.rival->SpeedMultiplier > 1.01f; },
         "ON_SEDUCED"},
        {{"skill_anubis", "skill_glaive"}, 14, {}, iSpeedUp, "ON_DESECRATOR"},
        {{"skill_desecrator", "skill_glaive"}, 14, {}, iSpeedUp, "ON_DESECRATOR"},
        {{"skill_berserker", "skill_glaive"}, 14, {}, iSpeedUp, "ON_BERSERKER"},
        {{"skill_ragnar"}, -8, {"skill_glaive"}, iSpeedUp, "ON_RESOLVE"},
        {{"skill_resolve"}, -8, {"skill_glaive"}, iSpeedUp, "ON_RESOLVE"},
        {{"skill_farah"},
         -8,
         {"skill_glaive"},
         [](Arena& a) { return SkillSystem::CastCount("skill_hunting_trap_laid", a.me->GetObject()) == 1; }},
        {{"skill_farah", "skill_dual_wield", "skill_glaive"},
         90,
         {},
         [](Arena& a) { return SkillSystem::CastCount("PROJECTILE", a.me->GetObject()) == 2; },
         "ON_DUAL_WIELD"},
        {{"skill_quick_start"}, 10, {}, iSpeedUp},
        {{"skill_tailwind"}, 10, {}, iSpeedUp},
        {{"skill_golden_fleece"}, 10, {}, IHave("MODIFIER_GOLDEN_FLEECE")},
    };
    for (const Duel& duel : duels) Fight(duel);
}

TEST(ShippedSkills, SomeSkillsWorkWithObstacles) {
    // Makes a prepare step for Fight that puts an obstacle at x; the fields are pasted into its
    // description, so the damage type can be chosen.
    const auto spikesAt = [](float x, const char* fields = "") { return [=](Arena& a) { a.AddObstacle(x, fields); }; };
    // The obstacle at 10 lies in the player's way, with the rival at 50 well beyond it.
    Fight({{"skill_obstacle_ward"}, 50, {}, iDie, "WEAPON_OBSTACLE_WARDED", false}, spikesAt(10));
    Fight({{"skill_salamander_boots"}, 50, {}, iDie, "ON_SALAMAND_BOOTS_PROTECT", false},
          spikesAt(10, "DamageType = 'WEAPON_FIRE'"));
    // The same boots against a plain obstacle: the player dies, so the protection above was due to
    // the fire.
    Fight({{"skill_salamander_boots"}, 50, {}, iDie}, spikesAt(10));
    for (const char* skill : {"skill_bryn", "skill_dirty_tricks"}) {
        // The spikes are at -8 and the rival is hit near 10, so coming back to life left of -10
        // means that it was moved behind them and has to pass them again. Being invincible shows
        // that it has just revived.
        const Check revivesAtTheSpikes = [](Arena& a) { return a.rival->IsInvincible() && Arena::X(a.rival) < -10; };
        Fight({{skill, "skill_glaive"}, 10, {}, revivesAtTheSpikes, "ON_REVIVE_RESPAWN_POINT_CHANGE"}, spikesAt(-8));
    }

    // The rival is 200 ahead, out of the way of what follows.
    Arena arena(200);
    for (const float x : {7.f, 45.f}) arena.AddObstacle(x);
    RunFrames(2);
    Arena::Cast("skill_pet_black_panther", arena.me);
    // Read straight after the cast, without running time: the leap clears the obstacle at 7 and
    // ends about 5 short of the one at 45.
    EXPECT_NEAR(Arena::X(arena.me), 40, 1);

    arena.AddObstacle(250);
    Arena::Cast("skill_high_jump", arena.rival);
    EventLog<PlayerEvent> heard(PlayerEvent::PLAYER_DIED);
    // The high jump saves the rival by chance, so a single try proves nothing. The bounds for 40
    // tries are 18 and 36, so 19 to 35 deaths pass, which leaves room for luck but excludes a
    // skill that never works or always does.
    constexpr int kTries = 40;
    for (int i = 0; i < kTries; ++i) {
        // The player is put back between the obstacles at 45 and 250 for each try, because the log
        // would count its death too.
        Arena::Place(arena.me, 100);
        // Three short of the obstacle at 250, so 0.3 seconds are enough to meet it.
        Arena::Place(arena.rival, 247);
        RunSeconds(0.3f);
        // Waits for the revival, if there was a death, before the rival is moved away for the next
        // try.
        Arena::RunUntil([&] { return !arena.rival->IsDead(); }, 5);
        Arena::Place(arena.rival, 200);
        RunSeconds(1.2f);
    }
    EXPECT_THAT(heard.events.size(), testing::AllOf(testing::Gt(kTries * 0.45), testing::Lt(kTries * 0.9)));
}

TEST(ShippedSkills, BonusesLengthenBoostsButNotAfflictionsWhichTapsShorten) {
    // With a factor of 1.25 the boost of 2.5 seconds lasts 3.125, and with 1.15 it lasts 2.875.
    // The freeze stays at 1.8 seconds under both.
    for (const auto& [talent, factor] : {std::pair{"skill_mike", 1.25f}, {"skill_be_prepared", 1.15f}}) {
        Arena arena(50);
        const auto isFrozen = [&] { return Arena::Has(arena.me, "MODIFIER_FREEZE"); };
        Arena::Cast(talent, arena.me);
        Arena::Cast("skill_hiking_boots", arena.me);
        EXPECT_NEAR(Lasts([&] { return arena.me->SpeedMultiplier > 1.01f; }), 2.5f * factor, 0.06f);
        Arena::Cast("skill_freeze", arena.me);
        EXPECT_NEAR(Lasts(isFrozen), 1.8f, 0.06f);
        // Cast anew because Lasts has waited for the first freeze to end.
        Arena::Cast("skill_freeze", arena.me);
        // Five taps take a full second off the 1.8, which is 0.2 for each tap, and leave 0.8.
        for (int tap = 0; tap < 5; ++tap) PlayerEvent::Emit(PlayerEvent::ON_RACE_TAP);
        EXPECT_NEAR(Lasts(isFrozen), 0.8f, 0.06f);
    }
}

TEST(ShippedSkills, OneTimeRescuesWorkOnceEachEvenTogether) {
    Arena arena(50);
    for (const char* skill : {"skill_imhotep", "skill_phylactery"}) Arena::Cast(skill, arena.me);
    // Two rescues are in place, so the first two hits are survived and the third kills. Had one
    // hit used up both, the second would already be deadly.
    for (const bool dies : {false, false, true}) {
        Arena::Hurt(arena.me);
        EXPECT_EQ(arena.me->IsDead(), dies);
        // The pause has to outlast any protection that a rescue gives, or the next hit would not
        // test the other rescue.
        RunSeconds(3.5f);
    }
}

TEST(ShippedSkills, EachRacerPicksUpWhatItTouchesAndAMagnetReachesFurther) {
    // The rival starts 10 behind, so it comes to each item after the player has already taken it.
    Arena arena(-10);
    AddCollectable({10, 0}, "STAR");
    // At height 5 this star is out of reach for a running racer, and the magnet alone brings it
    // in. Hence two stars for the player and one for the rival.
    AddCollectable({20, 5}, "STAR");
    AddCollectable({30, 0}, "WEAPON");
    Arena::Cast("skill_magnetism", arena.me);
    RunSeconds(3);
    EXPECT_EQ(arena.me->StarsCollected, 2);
    EXPECT_EQ(arena.rival->StarsCollected, 1);
    // One weapon each from a single item: what one racer takes must remain there for the other.
    for (const auto& racer : arena.racers) EXPECT_EQ(racer->Weapon->WeaponList.size(), 1u);
}

TEST(ShippedSkills, ATrapIsOfItsWorldAndLiesOpenAgainWhenReused) {
    // The snow theme should decide which trap is taken from the pool, as the pool id below shows.
    Arena arena(-10, LevelTheme::SNOW);
    EventLog<SkillEvent> heard(SkillEvent::ON_USE_WEAPON_HUNTING_TRAP);
    Arena::Cast("skill_hunting_trap", arena.me);
    ASSERT_TRUE(Arena::RunUntil([&] { return !heard.events.empty(); }, 2));
    // For this event the caster is the trap object itself, and it is held on to so that its reuse
    // can be recognised.
    const auto trap = heard.Last().caster;
    EXPECT_EQ(AssetPool::ResolvePoolID(trap), "WEAPON_SNOW_TRAP");
    // Snaps the trap shut by hand, so no racer has to step on it; the jaw then stands at 80
    // degrees.
    trap->GetComponent<Animator>()->SetBool("RunTrap", true);
    RunSeconds(1);
    EXPECT_NEAR(trap->Find("Jaw_Right")->GetTransform()->LocalRotation(), 80, 1);

    // Inactive means that the trap is back in the pool and free to be handed out again.
    ASSERT_TRUE(Arena::RunUntil([&] { return !trap->IsActiveSelf(); }, 2));
    Arena::Cast("skill_hunting_trap", arena.me);
    RunSeconds(0.5f);
    // The object held from the first cast is active again, so the pool did reuse it. Its jaw must
    // be back at 0, or a reused trap would lie there already shut.
    ASSERT_TRUE(trap->IsActiveSelf());
    EXPECT_NEAR(trap->Find("Jaw_Right")->GetTransform()->LocalRotation(), 0, 1);
}

TEST(ShippedSkills, EverySkillThatTheContentNamesOrPicturesExistsAndHasItsTexts) {
    // The services come first, as the prototypes looked up at the end must be loaded.
    TestRace::StartServices();
    L::Init();
    std::set<std::string> named;
    // Matches a quoted id and captures it without the quotes. The last character must be a letter,
    // so prefixes such as "skill_pet_", to which code adds an id, are not taken for skills.
    const std::regex skillID(R"re("(skill_[a-z_]*[a-z])")re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::ContentFolder())) {
        const std::string name = entry.path().stem().string();
        // Dropping the first five characters removes "icon_", so "icon_skill_bolas" names
        // skill_bolas.
        if (name.starts_with("icon_skill_") && name != "icon_skill_empty") named.insert(name.substr(5));
        // The skill scripts are left out, because they define the skills and would otherwise vouch
        // for themselves.
        if (entry.path().extension() != ".lua" || entry.path().string().find("served/skills") != std::string::npos)
            continue;
        // Removes Lua comments up to the end of their line, so a skill mentioned in one doesn't
        // count.
        const std::string source = std::regex_replace(Files::Read(entry.path()).value(), std::regex("--.*"), "");
        for (std::sregex_iterator match(source.begin(), source.end(), skillID), end; match != end; ++match)
            named.insert((*match)[1]);
    }
    // The code casts some by name, and every hero and pet has its own: "skill_" or "skill_pet_" and its id.
    const auto sources = std::filesystem::canonical(Resources::ContentFolder()).parent_path() / "src";
    // Quoted strings in the sources that fit the pattern but have no skill behind them. A new
    // string of that kind has to be added here.
    const std::set<std::string> notSkills = {"skill_empty", "skill_test", "skill_golden_fleece_reward",
                                             "skill_golden_fleece_penalty"};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        const std::string source = Files::Read(entry.path()).value();
        for (std::sregex_iterator match(source.begin(), source.end(), skillID), end; match != end; ++match)
            if (!notSkills.contains((*match)[1])) named.insert((*match)[1]);
    }
    const auto content = Resources::ContentFolder() / "Prefabs";
    for (const auto& entry : std::filesystem::directory_iterator(content / "Inventory")) {
        const std::string id = entry.path().stem().string();
        // An inventory entry that also has a face is a hero, and any other is a pet, which puts
        // "pet_" into the name of its skill.
        named.insert(std::filesystem::exists(content / "Faces" / (id + ".lua")) ? "skill_" + id : "skill_pet_" + id);
    }
    // Guards the loop below: if a folder moved and little was found, checking the few names left
    // would pass without meaning anything.
    ASSERT_GT(named.size(), 55u);
    for (const std::string& id : named) {
        // Text keys written out in full fit the pattern too, but they are no skills.
        if (id.ends_with("_title") || id.ends_with("_info")) continue;
        EXPECT_TRUE(SkillSystem::HasPrototype(id)) << id;
        // A text that still contains "skill_" counts as missing, since the key itself would then
        // be what the player reads.
        for (const std::string& term : {id + "_title", id + "_info"})
            EXPECT_THAT(L::T(term), testing::Not(testing::HasSubstr("skill_")));
    }
}

// Most skill events come from the script alone, so dropping an EMIT there silences an effect, a sound, a hint or a
// quest.
TEST(ShippedSkills, EverySkillEventThatTheGameListensForIsRaised) {
    const auto root = std::filesystem::canonical(Resources::ContentFolder()).parent_path();
    const auto read = [](const std::filesystem::path& file) { return Files::Read(file).value(); };
    // Adds the first capture group of each match to the set, so every pattern passed in needs
    // exactly the name in its first parentheses.
    const auto collect = [](const std::string& text, const std::regex& pattern, std::set<std::string>& into) {
        for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
            into.insert((*match)[1]);
    };

    std::set<std::string> heard, raised;
    for (const char* table : {"ParticlesMapEffects.cpp", "SoundMapEffects.cpp"}) {
        const std::string text = read(root / "src/game/audio_fx" / table);
        // Each block of a table says which event class its E is.
        for (size_t at = text.find("using E = SkillEvent;"); at != std::string::npos;
             at = text.find("using E = SkillEvent;", at + 1)) {
            // Cuts the block off at the next "using E = ", since E means another class from there
            // on. In the last block the search finds nothing, and the huge length that results
            // makes substr run to the end of the text.
            collect(text.substr(at, text.find("using E = ", at + 1) - at), std::regex(R"(\bE::([A-Z_]+))"), heard);
        }
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
        if (!entry.is_regular_file()) continue;
        const std::string text = read(entry.path());
        // Uses within the skills folder are not counted as listening; an Emit counts as raising
        // wherever it is.
        if (entry.path().string().find("/skills/") == std::string::npos)
            collect(text, std::regex(R"(SkillEvent::([A-Z_]+)\b)"), heard);
        collect(text, std::regex(R"(Emit\(\s*SkillEvent::([A-Z_]+)\b)"), raised);
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::ContentFolder() / "served")) {
        if (!entry.is_regular_file() || entry.path().string().find("skills") == std::string::npos) continue;
        // Any word in capitals in the skill scripts counts as raised, which is generous. Comments
        // are removed first, so an event that is merely commented out still shows up as lacking.
        collect(std::regex_replace(read(entry.path()), std::regex("--.*"), ""), std::regex(R"(\b([A-Z][A-Z_]+)\b)"),
                raised);
    }

    // As with the skills, a floor on the count keeps an empty scan from passing.
    ASSERT_GT(heard.size(), 40u);
    for (const std::string& event : heard) {
        // A ward raises the name of the weapon that it stopped with "_WARDED".
        if (!event.ends_with("_WARDED")) {
            EXPECT_TRUE(raised.contains(event)) << event;
        }
    }
}

TEST(ShippedSkills, ARaceThatEndsInTheThickOfItLeavesNothingBehind) {
    TestRace::StartServices();
    std::set<int> owners;
    // Weak pointers, because an owning one would keep the behaviours alive and defeat the check
    // for leftovers.
    std::vector<std::weak_ptr<SkillBehaviour>> behaviours;
    std::vector<Ref<SceneObject>> objects;
    GameEvent::On<SkillEvent>("Test", SkillEvent::BEHAVIOUR_CAST, [&](const SkillEvent& e) {
        behaviours.push_back(e.behaviour);
        // The id is noted at once, as the behaviour should no longer exist when the timers are
        // compared with it.
        owners.insert(e.behaviour->InstanceId());
        objects.insert(objects.end(), {e.behaviour->caster, e.behaviour->castProduct});
    });
    {
        // The inner block ends the race: the arena is destroyed at its closing brace, and
        // everything after that looks at what remains.
        Arena arena(30);
        for (const char* skill :
             {"skill_ultimate_hammer", "skill_shield", "skill_pet_wolf", "skill_mirror_skin", "skill_pressure_mine",
              "skill_tear_gas", "skill_homing_arrow", "skill_time_bomb", "skill_glaive", "skill_freeze", "skill_bryn"})
            Arena::Cast(skill, arena.me);
        // Long enough for the casts to get going and short enough that wards, bombs and
        // projectiles are still active when the arena goes.
        RunSeconds(0.4f);
    }
    // Counts the behaviours that have not expired.
    EXPECT_EQ(std::ranges::count(behaviours, false, &std::weak_ptr<SkillBehaviour>::expired), 0);
    // A timer whose owner is gone would otherwise still fire into the next race.
    for (const auto& task : Timer::Collection()) EXPECT_FALSE(owners.contains(task->owner.AsValue().GetHandle().Id()));
    for (const auto& object : objects) {
        EXPECT_THAT(SkillSystem::ModifiersOf(object), testing::IsEmpty());
        // An object may be gone by now or merely inactive in its pool, and both are fine. The name
        // is read only when the check fails, and then the object exists.
        EXPECT_FALSE(object && object->IsActiveInHierarchy()) << object->Name();
    }
    EXPECT_FALSE(Scene::Find("Weapon_Fists"));
}
