/*
 * Compiles the quest script into pools of quests, one pool per difficulty, and keeps a local copy
 * of the source. SetSource only stores the script; Ready registers the player's averages as
 * globals and emits COMPILE, which runs it through FromSource. Each DailyQuest call in the script
 * comes back to Register, which fills PACK, and DEFINTIONS_COMPILED then hands over to the
 * controller. Init has to run first, because it makes the script's function and event names known
 * to Lua.
 */
#include "game/quests/daily/DailyQuestMap.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Files.h"
#include "game/backend/User.h"
#include "game/core/GameGuard.h"
#include "game/core/Helpers.h"
#include "game/core/lua/LuaMap.h"
#include "game/quests/daily/DailyQuestController.h"
#include "game/quests/daily/DailyQuestEvent.h"
#include "game/quests/daily/DailyQuestTrigger.h"
#include "game/shell/DeviceInfo.h"

namespace Trevalon {
namespace {

constexpr auto kObserver = "DailyQuestMap";

std::filesystem::path LocalFile() { return DeviceInfo::PersistentDataPath() / DailyQuestMap::FILENAME; }

void RunAndReadVersion(std::string_view source) {
    LuaMap::Compile(source);
    // A source that sets no version leaves the previous one in place.
    if (const Value given = LuaMap::Get("DAILY_QUESTS_VERSION"); !given.IsNil())
        DailyQuestMap::version = given.ToText();
}

/// Also from a text that reads as a number. Throws for anything else.
double NumberOf(const Value& value) {
    if (!value.IsText()) return value.Number();
    char* end = nullptr;
    const double number = std::strtod(value.Text().c_str(), &end);
    // The whole text must be a number: "12" passes, while "12abc" and an empty text throw.
    if (value.Text().empty() || *end != '\0') value.ThrowExpected("a number");
    return number;
}

// Going through float first drops tiny errors of double arithmetic: 3.0000000001 becomes 3 and
// stays 3, where the double would round up to 4. 2.1 still gives 3.
int RoundUp(double number) { return Value(std::ceil(static_cast<float>(number))).As<int>(); }

int ReadTarget(const Value& target) {
    // A missing target or NaN, which a script gets from 0/0, becomes 1.
    return target.IsNil() || std::isnan(NumberOf(target)) ? 1 : RoundUp(NumberOf(target));
}

AchievementReward ReadReward(const Value& reward) {
    // Any type other than "coins", a missing one included, pays diamonds.
    return {.type = reward["type"] == Value("coins") ? AchievementRewardType::COINS : AchievementRewardType::DIAMONDS,
            .reward = std::to_string(RoundUp(NumberOf(reward["amount"])))};
}

std::string TextOr(const Value& value, const std::string& fallback) {
    return value.IsNil() ? fallback : value.ToText();
}

} // namespace

void DailyQuestMap::Init() {
    if (std::exchange(IsInitialized, true)) return;
    // The controller subscribes before any script can be compiled, so it does not miss
    // DEFINTIONS_COMPILED.
    DailyQuestController::Init();
    LuaMap::Init();
    LuaMap::Register("DailyQuest", [](const Value& definition) { Register(definition); });
    LuaMap::RegisterStaticMembers(TypeOf<DailyQuestEvent>());
    LoadLocalSource();
    ReadLocalVersion();
}

void DailyQuestMap::SetSource(std::string source) {
    GameEvent::Once<DailyQuestEvent>(kObserver, DailyQuestEvent::COMPILE,
                                     [source = std::move(source)] { FromSource(source); });
}

void DailyQuestMap::Ready() {
    // The globals must be set before COMPILE, as the script can read them only while it runs.
    SetupUserQuestParameters();
    DailyQuestEvent::Emit(DailyQuestEvent::COMPILE);
}

void DailyQuestMap::SetupUserQuestParameters() {
    if (!User::Current) return;
    const UserGameEventAnalytics& stats = *User::Current->analytics;
    // At least 1, so that a new player's averages do not divide by zero.
    const int games = std::max(1, stats.games_played);
    const int sessions = std::max(1, stats.sessions);
    // These are whole-number divisions that round down: 7 kills in 2 games give 3, and 1 kill in 2
    // games gives 0.
    const std::pair<const char*, int> globals[] = {
        {"GAMES_PLAYED", stats.games_played},
        {"PLAYER_AVERAGE_GAMES_PER_SESSION", games / sessions},
        {"PLAYER_AVERAGE_SESSIONS_PER_DAY", sessions / std::max(1, stats.days_since_registration)},
        {"PLAYER_AVERAGE_KILLS_PER_GAME", stats.kills / games},
        {"PLAYER_AVERAGE_PET_SUMMONS_PER_GAME", stats.pet_summons / games},
        {"PLAYER_AVERAGE_PET_RIDES_PER_GAME", stats.pet_rides / games},
        {"PLAYER_AVERAGE_CARDS_USED_PER_SESSION", stats.cards_used / sessions},
        {"PLAYER_AVERAGE_KILLED_BY_OTHERS_PER_GAME", stats.death_by_weapon / games},
        {"PLAYER_AVERAGE_STARS_COLLECTED_PER_GAME", stats.stars_collected / games},
        {"PLAYER_AVERAGE_SURVIVED_ATTACKS_PER_GAME", stats.survived_attacks / games},
    };
    for (const auto& [name, value] : globals) LuaMap::Register(name, Value(value));
}

void DailyQuestMap::FromSource(const std::string& source) {
    // Register only appends, so without this a second compile would leave every quest in the pool
    // twice.
    PACK.clear();
    RunAndReadVersion(source);
    // Saved only after the run, so an exception that leaves the run keeps the earlier local copy.
    SaveLocal(source);
    DailyQuestEvent::Emit(DailyQuestEvent::DEFINTIONS_COMPILED);
}

void DailyQuestMap::Register(const Value& definition) {
    // One definition becomes three separate quests that share an id, each with its own target,
    // reward and trigger.
    for (const DailyQuestType type : kQuestDifficulties) PACK[type].push_back(ParseQuest(definition, type));
}

DailyQuest::Ptr DailyQuestMap::ParseQuest(const Value& definition, DailyQuestType type) {
    // The script's keys are the lower-case names, such as "easy" for EASY.
    const Value& difficulty = definition[Helpers::ToLower(EnumName(type))];
    const auto quest = std::make_shared<DailyQuest>();
    quest->type = type;
    quest->id = TextOr(definition["id"], "");
    // Without a title of its own, quest "12" gets the term "quest_12_title", which GetTitle
    // translates.
    quest->title = TextOr(definition["title"], "quest_" + quest->id + "_title");
    quest->info = TextOr(definition["info"], "quest_" + quest->id + "_info");
    quest->questEvent = TextOr(definition["questEvent"], "");
    quest->requireLevel = Value(NumberOf(definition["requireLevel"])).As<int>();
    quest->target = ReadTarget(difficulty["target"]);
    quest->AddReward(ReadReward(difficulty["reward"]));

    const auto trigger = DailyQuestTrigger::Create(quest->questEvent);
    // Thrown before SetTrigger, which writes through the pointer.
    if (!trigger) throw ValueError("the daily quest " + quest->id + " is of no known kind");
    quest->SetTrigger(trigger);
    return quest;
}

void DailyQuestMap::SaveLocal(const std::string& source) {
    Files::Write(LocalFile(), GameGuard::Encode(source));
    localSource = source;
}

void DailyQuestMap::LoadLocalSource() {
    if (const auto text = Files::Read(LocalFile())) localSource = GameGuard::Decode(*text);
}

void DailyQuestMap::ReadLocalVersion() {
    // Only the first line runs, so the version is read without registering the quests below it; it
    // must therefore be set on that line. With no line break, find gives npos and the whole source
    // runs.
    if (!localSource.empty()) RunAndReadVersion(localSource.substr(0, localSource.find('\n')));
}

void DailyQuestMap::ResetDifficulty(DailyQuestType type) {
    for (const auto& quest : PACK[type]) {
        // Reset also deletes the saved record. Freshly compiled quests are neither active nor
        // completed, so they are passed over and their records survive for LoadProgress to read.
        if (quest->active || quest->completed) quest->Reset();
    }
}

void DailyQuestMap::ResetDifficulty() {
    for (const DailyQuestType type : kQuestDifficulties) ResetDifficulty(type);
}

} // namespace Trevalon
