/*
 * Turns the name of a quest event into a new trigger that counts the matching feats. A table pairs
 * each name with a factory. Most factories build a TallyTrigger from a feat, which adds game
 * events to a float tally, and a goal, which decides what that tally is worth at the results; the
 * other kinds have classes of their own. The trigger's quest has to be set between Create and
 * Register, because the subscriptions read and change it.
 */
#include "game/quests/daily/DailyQuestTrigger.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/app/Log.h"
#include "game/characters/Character.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/events/UserEvent.h"
#include "game/level/RaceWorld.h"
#include "game/quests/daily/DailyQuest.h"
#include "game/quests/daily/DailyQuestEvent.h"
#include "game/quests/daily/QuestTriggers.h"
#include "game/race/network/NetworkManager.h"
#include "game/skills/SkillConstants.h"
#include "game/skills/SkillEvent.h"

namespace Trevalon {
namespace {

using Feat = TallyTrigger::Feat;
using Goal = TallyTrigger::Goal;
using Texts = std::vector<std::string>;

/// `worth` says what one event counts for; a true is 1.
template <class E, class Worth>
Feat Each(EventNames names, Worth worth) {
    // The inner lambda refers to the caller's float itself, not to this function's parameter, so
    // the handlers still work after the feat has returned. That float must outlive the
    // subscriptions; TallyTrigger passes its own m_tally.
    return [=](DailyQuestTrigger& trigger, float& tally) {
        trigger.OnCounted<E>(names, [worth, &tally](const E& e) { tally += static_cast<float>(worth(e)); });
    };
}

template <class E>
Feat Each(EventNames names) {
    return Each<E>(names, [](const E&) { return 1; });
}

template <class E>
bool IsOwn(const E& e) {
    // The null check comes first because an event without a character would otherwise match while
    // there is no local character either.
    return e.character && e.character == RaceWorld::LocalCharacter();
}

bool Contains(const Texts& texts, const std::string& text) { return std::ranges::count(texts, text) > 0; }

Feat Races() { return Each<UserEvent>(UserEvent::ON_FINISHED_RACE); }
// The tally of wins is handed over at ON_FINISHED_RACE, so a win counts only if ON_FIRST_PLACE is
// raised before that. Whatever is still in the tally at the next RACE_STARTED is dropped.
Feat Wins() { return Each<UserEvent>(UserEvent::ON_FIRST_PLACE); }
// The check serves as the worth: an own kill adds 1, and a kill by somebody else adds 0.
Feat Kills() { return Each<PlayerEvent>(PlayerEvent::PERFORM_KILL, IsOwn<PlayerEvent>); }
Feat Deaths() { return Each<PlayerEvent>(PlayerEvent::PLAYER_DIED, IsOwn<PlayerEvent>); }
Feat Mounts() { return Each<PlayerEvent>(PlayerEvent::MOUNTED_PET); }
Feat Rides() { return Each<SkillEvent>(SkillEvent::ON_PET_CAST, IsOwn<SkillEvent>); }
Feat Cards() { return Each<SkillEvent>(SkillEvent::ON_LOCAL_PLAYER_EQUIP_CARD); }

Feat KillsOf(const Texts& heroes) {
    return Each<PlayerEvent>(PlayerEvent::PERFORM_KILL, [heroes](const PlayerEvent& e) {
        // The hero's id must equal one of the texts exactly, including the case of its letters.
        return IsOwn(e) && e.targetCharacter && Contains(heroes, e.targetCharacter->InventoryID());
    });
}

Feat DeathsByRivals() {
    return Each<PlayerEvent>(PlayerEvent::PLAYER_KILLED_BY_USER, [](const PlayerEvent& e) {
        // Leaves out deaths in which the killer's name is the player's own.
        return IsOwn(e) && e.KilledByUsername != e.character->Username;
    });
}

/// Stars that skills give, not those on the track.
Feat WholeGivenStars() {
    // Cuts the fraction off each gift before adding: gifts of 2.7 and 1.6 count as 2 + 1 = 3.
    // AllStars adds the same gifts whole, and its 4.3 becomes 4 only in the report.
    return Each<SkillEvent>(SkillEvent::ON_GIVE_STARS, [](const SkillEvent& e) { return std::trunc(e.amount); });
}

Feat AllStars() {
    return [](DailyQuestTrigger& trigger, float& tally) {
        // Both feats are applied at once to the same tally, so gifts and collected stars end up in
        // one sum.
        Each<SkillEvent>(SkillEvent::ON_GIVE_STARS, [](const SkillEvent& e) { return e.amount; })(trigger, tally);
        Each<PlayerEvent>(PlayerEvent::TARGET_COLLECTABLE_STAR, IsOwn<PlayerEvent>)(trigger, tally);
    };
}

/// The player's own attacks that a rival has survived.
Feat SurvivedAttacks() {
    return Each<SkillEvent>(
        {SkillEvent::ON_REFLECTED_PROJECTILE, SkillEvent::ON_PLAYER_DEFLECTED_ATTACK}, [](const SkillEvent& e) {
            return e.caster && e.caster == Character::LocalPlayer && e.weapon != SkillConstants::WEAPON_OBSTACLE;
        });
}

/// Every shot counts, also those of one weapon.
Feat Shots() {
    const Texts weapons = {"skill_bolas",         "skill_glaive",    "skill_homing_arrow",
                           "skill_pressure_mine", "skill_time_bomb", "skill_hunting_trap"};
    return Each<SkillEvent>(SkillEvent::ON_LOCAL_PLAYER_USE_SKILL,
                            [weapons](const SkillEvent& e) { return Contains(weapons, e.skill); });
}

using Factory = std::function<std::shared_ptr<DailyQuestTrigger>()>;

template <class Trigger, class... Arguments>
Factory Make(Arguments... arguments) {
    // The arguments are copied into the factory, and each call builds a new trigger, so two quests
    // of one kind never share a tally.
    return [=] { return std::make_shared<Trigger>(arguments...); };
}

Factory Tally(Feat feat, Goal goal = Goal::Total) { return Make<TallyTrigger>(feat, goal); }

const std::map<std::string, Factory>& Kinds() {
    using E = DailyQuestEvent;
    // Built once, at the first call. A name may stand here only once, because a map keeps a single
    // entry for each key.
    static const std::map<std::string, Factory> kinds = {
        {E::DAILY_QUEST_PLAY_RACE, Tally(Races())},
        {E::DAILY_QUEST_PLAY_RACE_IN_JUNGLE, Make<OneWorldTrigger>(LevelTheme::JUNGLE)},
        {E::DAILY_QUEST_PLAY_RACE_IN_EGYPT, Make<OneWorldTrigger>(LevelTheme::EGYPT)},
        {E::DAILY_QUEST_PLAY_RACE_IN_SNOW, Make<OneWorldTrigger>(LevelTheme::SNOW)},
        {E::DAILY_QUEST_PLAY_RACE_IN_EACH_WORLD, Make<EachWorldTrigger>()},

        {E::DAILY_QUEST_COLLECT_STARS, Tally(WholeGivenStars())},
        {E::DAILY_QUEST_COLLECT_STARS_IN_A_GAME, Tally(AllStars(), Goal::HiddenTotal)},
        {E::DAILY_QUEST_SUMMON_PET, Tally(Mounts())},
        {E::DAILY_QUEST_RIDE_PET_IN_ONE_GAME, Tally(Rides(), Goal::InOneRace)},
        {E::DAILY_QUEST_USE_CARDS, Tally(Cards())},

        {E::DAILY_QUEST_KILLS, Tally(Kills())},
        {E::DAILY_QUEST_KILL_JUNGLE_HEROES, Tally(KillsOf({"irsa", "izel"}))},
        {E::DAILY_QUEST_KILL_EGYPT_HEROES, Tally(KillsOf({"cleo", "imhotep", "anubis"}))},
        {E::DAILY_QUEST_KILL_SNOW_HEROES, Tally(KillsOf({"cro", "bryn", "ragnar"}))},
        {E::DAILY_QUEST_GET_KILLED, Tally(DeathsByRivals())},
        {E::DAILY_QUEST_USE_DIFFERENT_WEAPONS_IN_A_GAME, Tally(Shots(), Goal::InOneRace)},
        {E::DAILY_QUEST_HIT_ENEMIES_WITH_DIFFERENT_WEAPONS, Make<DifferentWeaponsTrigger>()},
        {E::DAILY_QUEST_SURVIVE_ATTACKS, Tally(SurvivedAttacks())},
        {E::DAILY_QUEST_SURVIVE_ATTACKS_IN_A_GAME, Tally(SurvivedAttacks(), Goal::InOneRace)},

        {E::DAILY_QUEST_BE_FIRST, Tally(Wins())},
        {E::DAILY_QUEST_WIN_WITH_KILLS, Tally(Kills(), Goal::InOneWin)},
        {E::DAILY_QUEST_WIN_WITH_DYING, Tally(Deaths(), Goal::InOneWin)},
        {E::DAILY_QUEST_WIN_WITHOUT_KILLS, Tally(Kills(), Goal::WinsWithout)},
        {E::DAILY_QUEST_WIN_WITHOUT_DYING, Tally(Deaths(), Goal::WinsWithout)},
        {E::DAILY_QUEST_WIN_WITHOUT_PET, Tally(Mounts(), Goal::WinsWithout)},
        {E::DAILY_QUEST_WIN_WITH_SECONDS, Make<FastWinTrigger>()},
        {E::DAILY_QUEST_WIN_WITH_SECONDS_ADVANTAGE, Make<ClearWinTrigger>()},
    };
    return kinds;
}

} // namespace

std::shared_ptr<DailyQuestTrigger> DailyQuestTrigger::Create(const std::string& questEvent) {
    if (const auto kind = Kinds().find(questEvent); kind != Kinds().end()) return kind->second();
    Log::Info("Missing quest trigger: " + questEvent);
    return nullptr;
}

void DailyQuestTrigger::Register() {
    // Without this, a second registration would leave two sets of handlers, and each event would
    // count twice.
    Unregister();
    Subscribe();
}

// Adds the whole target, not just what is missing: with a target of 5 and a progress of 2 it still
// adds 5.
void DailyQuestTrigger::Fill() const { quest->AddProgress(quest->target); }

// OnCounted asks this for each event, not when it subscribes, so a trigger that stays registered
// follows every change of the race type.
bool DailyQuestTrigger::IsPractice() { return NetworkManager::raceType == RaceType::OFFLINE_PRACTICE; }

} // namespace Trevalon
