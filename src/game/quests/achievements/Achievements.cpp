/*
 * Counts game events towards the achievements and keeps the account and the games service
 * informed. Init resets the list and subscribes to the events, but counting starts when
 * FromRemoteUserData has restored the account's records and SetupSubscribers has filled eventPool.
 * From then on Bridge passes events to Emit, which raises the progress of the achievements listed
 * for that event. The rest writes records for the account, counts levels for display and reports
 * completed levels and leagues.
 */
#include "game/quests/achievements/Achievements.h"

#include <algorithm>

#include "engine/app/Device.h"
#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/backend/JsonText.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/backend/services/SocialHub.h"
#include "game/characters/Character.h"
#include "game/core/DeploymentSettings.h"
#include "game/core/WholeNumber.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/events/UserEvent.h"
#include "game/economy/JsonMember.h"
#include "game/race/network/NetworkManager.h"
#include "game/skills/SkillEvent.h"

namespace Trevalon {
namespace {

using Json = nlohmann::ordered_json;

constexpr auto kObserver = "Achievements";
constexpr auto kMember = "achievements";

/// League ids, and the keys of their games-service achievements in the deployment settings.
using LeaguesMap = std::map<int, std::string>;
const LeaguesMap googleLeaguesMap = {{18, "league18AchievementAndroid"}, {21, "league21AchievementAndroid"}};
const LeaguesMap gamecenterLeaguesMap = {{18, "league18AchievementIOS"}, {21, "league21AchievementIOS"}};

LeaguesMap LeagueAchievementIds() {
    // A copy, because the loop replaces each settings key with the id found under it.
    LeaguesMap ids = Device::Platform() == PhonePlatform::Android ? googleLeaguesMap : gamecenterLeaguesMap;
    for (auto& [league, key] : ids) key = DeploymentSettings().keys.at(key);
    return ids;
}

template <class E>
void Bridge(const char* eventName, AchievementEvent counted) {
    GameEvent::On<E>(kObserver, eventName, [counted](const E& e) {
        // Read when the event arrives, so one subscription serves races of any type.
        if (NetworkManager::raceType == RaceType::OFFLINE_PRACTICE) return;
        // User events are about the account and are not asked for a character. The others also
        // come from rivals, whose kills and jumps must not count.
        if constexpr (!std::is_same_v<E, UserEvent>) {
            if (!e.character || !e.character->IsPlayer) return;
        }
        Achievements::Emit(counted);
    });
}

Achievement::Ptr Find(const std::string& id) {
    const auto& items = Achievements::GetItems();
    const auto found = std::ranges::find(items, id, &Achievement::id);
    return found == items.end() ? nullptr : *found;
}

Achievement ReadRecord(const Json& record) {
    const auto number = [&](const char* key) {
        const Json& member = JsonMember(record, key);
        // A missing or fractional number, such as 2.5, reads as 0.
        return member.is_number_integer() ? member.get<int>() : 0;
    };
    // This achievement has no levels and merely carries the three values to FromRemoteData.
    return {.id = JsonText::Member(record, "id"),
            .progress = number("progress"),
            .last_claimed_level = number("last_claimed_level")};
}

int CountLevels(bool (*matches)(const AchievementLevel&)) {
    int count = 0;
    for (const auto& achievement : Achievements::GetItems()) {
        // A match adds 1, a miss 0.
        for (const auto& level : achievement->levels) count += matches(*level);
    }
    return count;
}

} // namespace

REFLECT(Achievements)
    .Field("collection", &Achievements::collection)
    .StaticField("data", &Achievements::data)
    .StaticMethod("Emit", &Achievements::Emit)
    .StaticMethod("DEV_ResolveAllAchievements", &Achievements::DEV_ResolveAllAchievements);

void Achievements::Init(const std::shared_ptr<Achievements>& achievementsTemplate) {
    // The copied list points to the same achievements as the template, so progress from an earlier
    // Init is still in them until the Reset below.
    data = std::make_shared<Achievements>(*achievementsTemplate);
    for (const auto& achievement : data->collection) achievement->Reset();
    // With an empty pool, Emit ignores events until the account's records are in.
    eventPool.clear();
    InitEvents();
}

void Achievements::InitEvents() {
    // Without this a second Init would leave two subscriptions, and each jump would count twice.
    GameEvent::UnsubscribeAll(kObserver);
    Bridge<PlayerEvent>(PlayerEvent::PLAYER_DIED, AchievementEvent::DIE);
    Bridge<PlayerEvent>(PlayerEvent::PERFORM_KILL, AchievementEvent::PERFORM_KILL);
    Bridge<PlayerEvent>(PlayerEvent::TARGET_COLLECTABLE_STAR, AchievementEvent::GET_STARS);
    Bridge<PlayerEvent>(PlayerEvent::ON_JUMP, AchievementEvent::JUMP);
    Bridge<SkillEvent>(SkillEvent::ON_PET_CAST, AchievementEvent::RIDE_PET);
    Bridge<SkillEvent>(SkillEvent::ON_CAST_MAGIC, AchievementEvent::USE_WEAPON_ULTIMATE);
    Bridge<UserEvent>(UserEvent::ON_NEW_LEAGUE, AchievementEvent::ENTER_NEW_LEAGUE);
    Bridge<UserEvent>(UserEvent::ON_FIRST_PLACE, AchievementEvent::GET_FIRST_PLACE);
    Bridge<UserEvent>(UserEvent::ON_FINISHED_RACE, AchievementEvent::PLAY_RACE);
    GameEvent::On<UserEvent>(kObserver, UserEvent::ON_PROGRESS_SERVICE_LOGGED_IN, CheckForUnfinishedRemoteAchievements);
    // A new league is heard twice: above it adds to a count, here it may be reported under its own
    // id.
    GameEvent::On<UserEvent>(kObserver, UserEvent::ON_NEW_LEAGUE, RemoteLeagueAchievements);
}

void Achievements::SetupSubscribers() {
    // A repeated login would otherwise list an achievement twice and double its steps.
    eventPool.clear();
    for (const auto& achievement : GetItems()) {
        auto& counting = eventPool[achievement->eventTrigger];
        if (!achievement->completed) counting.push_back(achievement);
    }
}

void Achievements::Emit(AchievementEvent e, const std::optional<std::string>& amount) {
    // Keeps the lookup from creating entries, and drops what happens before the pool is filled.
    if (!eventPool.contains(e)) return;
    // "25" counts 25, no amount counts 1, and text that is no whole number counts 0.
    const int step = amount ? ParseWholeNumber(*amount).value_or(0) : 1;
    // A copy, since whoever hears of a completed level may count further events.
    for (const auto& achievement : std::vector(eventPool[e])) achievement->SetProgress(achievement->progress + step);
    // Runs on the live list after the loop. As the flag comes one call late, a last target of 10
    // reached in steps of 1 is completed by the tenth event, and the eleventh removes the
    // achievement, leaving its progress at 11.
    std::erase_if(eventPool[e], std::mem_fn(&Achievement::completed));
}

void Achievements::FromRemoteUserData(const std::string& userData) {
    const Json account = JsonText::Read(userData);
    // Account data without this member changes nothing, and the pool stays as it was.
    if (!account.contains(kMember)) return;
    if (!account[kMember].is_array()) return Log::Info("No achievement data from Rest. Probably need to reset LocalDB");

    for (const Json& record : account[kMember]) {
        const Achievement item = ReadRecord(record);
        // A record whose id is no longer in the list is skipped. An achievement without a record
        // keeps its present state.
        if (const auto achievement = Find(item.id)) achievement->FromRemoteData(item);
    }
    // Waits for the whole loop, because it sorts out achievements by the flag that the records
    // set.
    SetupSubscribers();
}

Json Achievements::AsRemoteData() {
    if (!data) return nullptr;
    Json records = Json::array();
    for (const auto& achievement : GetItems()) records.push_back(achievement->AsRemoteData());
    return {{kMember, records}};
}

Json Achievements::AsRemoteData(const Achievement& achievement) {
    // The single record stays wrapped in an array, the form that FromRemoteUserData accepts.
    return {{kMember, Json::array({achievement.AsRemoteData()})}};
}

void Achievements::AddRemoteData(Json& fields) {
    // Before Init there is only a null to add, and update throws for anything but an object.
    if (data) fields.update(AsRemoteData());
}

void Achievements::SyncRemote(std::function<void(const std::string&)> OnComplete) {
    // Before Init nothing is sent and OnComplete is not called.
    if (data) RestAPI::UserUpdate(AsRemoteData(), std::move(OnComplete));
}

void Achievements::SyncRemote(const Achievement& achievement) { RestAPI::UserUpdate(AsRemoteData(achievement)); }

const std::vector<Achievement::Ptr>& Achievements::GetItems() {
    // Static, since the function returns a reference. Do not hold that reference across Init,
    // which replaces the list.
    static const std::vector<Achievement::Ptr> none;
    return data ? data->collection : none;
}

std::string Achievements::GetInfo(const std::string& achievementID) {
    const auto achievement = Find(achievementID);
    return achievement ? achievement->GetInfo() : "";
}

int Achievements::TotalCount() { return static_cast<int>(GetItems().size()); }

int Achievements::CompletedCount() {
    // Uses the achievement's own flag, which lags behind the flags of its levels.
    return static_cast<int>(std::ranges::count(GetItems(), true, &Achievement::completed));
}

int Achievements::TotalLevelCount() {
    return CountLevels([](const AchievementLevel&) { return true; });
}

int Achievements::ClaimedLevelCount() {
    return CountLevels([](const AchievementLevel& level) { return level.claimed; });
}

int Achievements::CompletedLevelCount() {
    return CountLevels([](const AchievementLevel& level) { return level.completed; });
}

void Achievements::DEV_ResolveAllAchievements() {
    // Completes levels that the present progress already reaches; the progress itself does not
    // change.
    for (const auto& achievement : GetItems()) achievement->ResolveLevels();
}

void Achievements::CheckForUnfinishedRemoteAchievements() {
    if (platform::GamesService::IsAuthenticated()) platform::GamesService::LoadAchievements(LoadRemoteAchievement);
}

void Achievements::LoadRemoteAchievement(const std::vector<platform::GamesService::Achievement>& known) {
    if (!SocialHub::Progress) return;
    const auto reportIfNew = [&](const std::string& id) {
        // An entry that the service lists as not completed is reported again. An empty id means
        // that the level has no counterpart there.
        const bool isKnown = std::ranges::any_of(known, [&](auto& entry) { return entry.id == id && entry.completed; });
        if (!id.empty() && !isKnown) SocialHub::Progress->ReportAchievement(id);
    };
    for (const auto& achievement : GetItems()) {
        for (const auto& level : achievement->levels) {
            // Completion is enough here; the reward need not be claimed.
            if (level->completed) reportIfNew(level->GamesServiceId());
        }
    }
    if (!User::Current) return;
    for (const auto& [league, id] : LeagueAchievementIds()) {
        // In league 20 this reports 18 but not 21, and in league 21 both.
        if (league <= User::Current->league_id) reportIfNew(id);
    }
}

void Achievements::RemoteLeagueAchievements() {
    if (!SocialHub::Progress || !SocialHub::Progress->IsActive || !User::Current) return;
    for (const auto& [league, id] : LeagueAchievementIds()) {
        // Equality reports a league on entering it. A jump from 17 to 20 reports nothing here, and
        // the check at the next sign-in makes up for league 18.
        if (league == User::Current->league_id) SocialHub::ReportAchievement(id);
    }
}

} // namespace Trevalon
