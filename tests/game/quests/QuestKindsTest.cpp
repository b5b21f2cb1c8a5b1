/*
 * Plays short stories on each kind of daily quest and compares the progress text it shows. Tell
 * splits a story into words, Act turns each word into game events, and Send hands them to the
 * trigger of the current quest alone. The race only lends its characters and is never started.
 * Each story is told twice to the same quest, first in practice, where nothing may count, and then
 * in a real race.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "game/core/events/PlayerEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/events/UserEvent.h"
#include "game/level/RaceWorld.h"
#include "game/quests/daily/DailyQuest.h"
#include "game/quests/daily/DailyQuestTrigger.h"
#include "game/race/network/NetworkManager.h"
#include "game/skills/SkillEvent.h"
#include "support/game/TestRace.h"

using namespace Trevalon;

namespace {

/// Plays a story such as "start kill:cleo win" on the bus. A word in capitals is done by a rival.
class QuestKinds : public testing::Test {
protected:
    void Tell(const std::string& story) {
        std::istringstream words(story);
        for (std::string word; words >> word;) {
            // "kill:cleo" becomes the verb "kill" with "cleo"; a word without a colon passes an
            // empty string.
            const auto colon = word.find(':');
            Act(word.substr(0, colon), colon == std::string::npos ? "" : word.substr(colon + 1));
        }
    }

    void Act(std::string verb, const std::string& what) {
        // The first letter must be looked at before the verb is put in lower case, since it alone
        // tells the rival, racer 1, from the player, racer 0. The part after the colon keeps its
        // case.
        const Ref<Character> who = std::isupper(verb[0]) ? race.racers[1] : race.racers[0];
        for (char& letter : verb) letter = static_cast<char>(std::tolower(letter));
        const Ref<SceneObject> caster = who->GetObject();

        if (verb == "start") {
            // Any other word, and none at all, means the jungle.
            const auto world = what == "snow"    ? LevelTheme::SNOW
                               : what == "egypt" ? LevelTheme::EGYPT
                                                 : LevelTheme::JUNGLE;
            Send<RaceEvent>(RaceEvent::GOT_START_RACE_RPC, {.theme = world});
            Send<RaceEvent>(RaceEvent::RACE_STARTED);
        }
        // A win sends two events, first place and then the finish that a lost race sends too. The
        // order matters to a quest that judges the race at its finish.
        if (verb == "win") Send<UserEvent>(UserEvent::ON_FIRST_PLACE);
        if (verb == "win" || verb == "lose") Send<UserEvent>(UserEvent::ON_FINISHED_RACE);
        // The comparison serves as the index: 0 for "first" and 1 for "later". So "later:61" is
        // the player coming second, and "LATER:61" the rival.
        if (verb == "first" || verb == "later")
            Send<RaceEvent>(RaceEvent::PLAYER_FINISHED_TIME,
                            {.finishIndex = verb == "later", .time = std::stof(what), .character = who});
        if (verb == "kill")
            Send<PlayerEvent>(PlayerEvent::PERFORM_KILL, {.character = who, .targetCharacter = Hero(what)});
        if (verb == "die") Send<PlayerEvent>(PlayerEvent::PLAYER_DIED, {.character = who});
        // "self" puts in the victim's own name, for a death the player caused alone.
        if (verb == "killedby")
            Send<PlayerEvent>(PlayerEvent::PLAYER_KILLED_BY_USER,
                              {.KilledByUsername = what == "self" ? who->Username : what, .character = who});
        if (verb == "mount") Send<PlayerEvent>(PlayerEvent::MOUNTED_PET);
        if (verb == "star") Send<PlayerEvent>(PlayerEvent::TARGET_COLLECTABLE_STAR, {.character = who});
        if (verb == "given") Send<SkillEvent>(SkillEvent::ON_GIVE_STARS, {.amount = std::stof(what)});
        if (verb == "ride") Send<SkillEvent>(SkillEvent::ON_PET_CAST, {.character = who});
        if (verb == "card") Send<SkillEvent>(SkillEvent::ON_LOCAL_PLAYER_EQUIP_CARD);
        if (verb == "fire") Send<SkillEvent>(SkillEvent::ON_LOCAL_PLAYER_USE_SKILL, {.skill = "skill_" + what});
        // A hit lands on racer 2, who is neither the player nor the rival, while a "selfhit" has
        // the caster as its target.
        if (verb == "hit" || verb == "selfhit")
            Send<SkillEvent>(SkillEvent::ON_WEAPON_HITS_PLAYER,
                             {.weapon = what,
                              .target = verb == "hit" ? race.racers[2]->GetObject() : caster.Get(),
                              .caster = caster});
        if (verb == "reflected") Send<SkillEvent>(SkillEvent::ON_REFLECTED_PROJECTILE, {.caster = caster});
        if (verb == "deflected")
            Send<SkillEvent>(SkillEvent::ON_PLAYER_DEFLECTED_ATTACK, {.weapon = what, .caster = caster});
    }

    /// To the quest alone: the race around it must not take these for real.
    template <class E>
    void Send(const char* name, E e = {}) {
        // Nobody listens to some events for a given kind of quest; those words then do nothing.
        const auto found = GameEvent::Observers().find(name);
        if (found == GameEvent::Observers().end()) return;
        // Both loops walk copies, so a callback that adds or removes observers, as a quest may do
        // when it completes, does not upset them.
        for (const auto& entry : std::vector(found->second)) {
            // An entry must belong to this quest's trigger and expect this very event type, since
            // the callback is handed e as it is.
            if (entry->observer != Identity(quest->trigger.get()) || entry->eType != &TypeOf<E>()) continue;
            for (const auto& callback : std::vector(entry->callbacks)) (*callback)(e);
        }
    }

    // Finds a racer by hero id. An empty or unknown id gives the rival, so a plain "kill" still
    // has a target.
    Ref<Character> Hero(const std::string& id) const {
        for (const auto& racer : race.racers) {
            if (racer->InventoryID() == id) return racer;
        }
        return race.racers[1];
    }

    // Three bots and the player make four racers, enough for the player, the rival and the racer
    // who is hit.
    support::TestRace race{{.bots = 3, .withPlayer = true, .flat = true}};
    // Must be set, with its trigger, before a story is told, because Send reads the trigger.
    DailyQuest::Ptr quest;
};

} // namespace

TEST_F(QuestKinds, EachCountsItsOwnFeatAndNothingInPractice) {
    while (race.racers.size() < 13) race.racers.push_back(support::TestRace::AddRacer("Extra", true));
    // For KILLS, the rival's kill and the one in the unfinished last race are left out, so 2
    // remain. For PLAY_RACE_IN_EACH_WORLD with target 2, starts count up to twice a world: three
    // in the jungle and two in Egypt give 2 + 2 of 6. Limits are inclusive: 60 seconds pass where
    // 60.01 fail, and a lead of 65 - 60 = 5 is enough where 4.9 is not. Kinds judged within one
    // race show "0 / 1" or "1 / 1", whatever their target.
    const struct {
        std::string kind;
        int target;
        const char* story;
        const char* shown;
    } cases[] = {
        {"PLAY_RACE", 5, "start win start start lose", "2 / 5"},
        {"PLAY_RACE_IN_JUNGLE", 5, "start lose start:snow lose", "1 / 5"},
        {"PLAY_RACE_IN_EGYPT", 5, "start:egypt start lose start:egypt lose", "1 / 5"},
        {"PLAY_RACE_IN_SNOW", 5, "start:snow lose start lose", "1 / 5"},
        {"PLAY_RACE_IN_EACH_WORLD", 2, "start start start lose start:egypt start:egypt lose", "4 / 6"},
        {"PLAY_RACE_IN_EACH_WORLD", 1, "start start:egypt start:snow lose", "3 / 3"},
        {"COLLECT_STARS", 9, "start given:1.5 given:1.5 star lose", "2 / 9"},
        {"COLLECT_STARS_IN_A_GAME", 5, "start given:1.5 given:1.5 star STAR lose", "0 / 1"},
        {"COLLECT_STARS_IN_A_GAME", 5, "start given:1.5 given:1.5 star lose start star lose", "1 / 1"},
        {"SUMMON_PET", 5, "start mount start mount mount lose", "2 / 5"},
        {"RIDE_PET_IN_ONE_GAME", 2, "start ride RIDE lose start ride lose", "0 / 1"},
        {"RIDE_PET_IN_ONE_GAME", 2, "start ride ride lose", "1 / 1"},
        {"USE_CARDS", 2, "start card card card lose", "2 / 2"},
        {"KILLS", 5, "start kill KILL kill lose start kill", "2 / 5"},
        {"KILL_JUNGLE_HEROES", 5, "start kill:irsa kill:izel kill:cleo lose", "2 / 5"},
        {"KILL_EGYPT_HEROES", 5, "start kill:cleo kill:imhotep kill:anubis kill:cro KILL:cleo lose", "3 / 5"},
        {"KILL_SNOW_HEROES", 5, "start kill:cro kill:bryn kill:ragnar kill:izel lose", "3 / 5"},
        {"GET_KILLED", 5, "start killedby:rival killedby:self KILLEDBY:other die lose", "1 / 5"},
        {"USE_DIFFERENT_WEAPONS_IN_A_GAME", 2, "start fire:bolas fire:shield lose start fire:glaive lose", "0 / 1"},
        {"USE_DIFFERENT_WEAPONS_IN_A_GAME", 2, "start fire:bolas fire:bolas lose", "1 / 1"},
        {"HIT_ENEMIES_WITH_DIFFERENT_WEAPONS", 5, "start hit:A hit:A HIT:B selfhit:C lose start hit:A hit:D lose",
         "2 / 5"},
        {"SURVIVE_ATTACKS", 5, "start reflected deflected:A deflected:WEAPON_OBSTACLE DEFLECTED:A lose", "2 / 5"},
        {"SURVIVE_ATTACKS_IN_A_GAME", 2, "start reflected lose start reflected lose", "0 / 1"},
        {"BE_FIRST", 3, "start win start lose start win", "2 / 3"},
        {"WIN_WITH_KILLS", 2, "start kill kill lose start kill win", "0 / 1"},
        {"WIN_WITH_DYING", 2, "start die die win", "1 / 1"},
        {"WIN_WITHOUT_KILLS", 3, "start kill win start KILL win start lose", "1 / 3"},
        {"WIN_WITHOUT_DYING", 3, "start die win start DIE win", "1 / 3"},
        {"WIN_WITHOUT_PET", 3, "start mount win start win", "1 / 3"},
        {"WIN_WITH_SECONDS", 60, "start first:60.01 start FIRST:40 later:41", "0 / 1"},
        {"WIN_WITH_SECONDS", 60, "start first:60", "1 / 1"},
        {"WIN_WITH_SECONDS_ADVANTAGE", 5, "start first:60 LATER:64.9 start FIRST:60 later:61 LATER:90", "0 / 1"},
        {"WIN_WITH_SECONDS_ADVANTAGE", 5, "start first:60 LATER:64.9 LATER:65", "1 / 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind + ": " + c.story);
        // A new quest for each row, so no progress carries over. Target and trigger are set before
        // Activate.
        quest = std::make_shared<DailyQuest>();
        quest->target = c.target;
        quest->SetTrigger(DailyQuestTrigger::Create("DAILY_QUEST_" + c.kind));
        quest->Activate();

        // Practice comes first and on the same quest, so anything it counted by mistake would also
        // spoil the text expected after the real race.
        NetworkManager::raceType = RaceType::OFFLINE_PRACTICE;
        Tell(c.story);
        EXPECT_EQ(quest->GetProgress(), 0);

        NetworkManager::raceType = RaceType::RACE;
        Tell(c.story);
        EXPECT_EQ(quest->GetProgressText(), c.shown);
        // GetProgress is the finished share, so a quest is complete exactly when it reaches 1; at
        // "2 / 5" it must still be open.
        EXPECT_EQ(quest->completed, quest->GetProgress() == 1);
    }
}
