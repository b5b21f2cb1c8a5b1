/*
 * Runs the daily cycle: it draws one quest per difficulty, counts down to the next day, and saves
 * and pays the quests. Compiled definitions start RemoteSync, which waits for the server's time
 * and leads to OnRemoteSync, where the saved start time decides between LoadProgress and
 * RequestNewDay. A one-second timer then drives the countdown, and a day that ends during a race
 * is put off until a suitable view shows. `s_isDayRunning` guards the saved state: SaveProgress
 * writes nothing until a day has been restored or begun.
 */
#include "game/quests/daily/DailyQuestController.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/app/Preferences.h"
#include "engine/app/Random.h"
#include "engine/reflect/Reflect.h"
#include "game/backend/RestTime.h"
#include "game/backend/User.h"
#include "game/core/GameGuard.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/core/timing/Timer.h"
#include "game/quests/daily/DailyQuestEvent.h"
#include "game/quests/daily/DailyQuestMap.h"
#include "game/race/results/RaceResults.h"
#include "game/shell/Globals.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {
namespace {

constexpr auto kObserver = "DailyQuestController";
constexpr auto kScheduleObserver = "QuestNewDaySchedule";
constexpr auto kActiveQuests = "activeQuests";
constexpr auto kUsedIds = "usedQuestIDS";
constexpr auto kTimeFormat = "%Y-%m-%d %H:%M:%S";
constexpr int kSecondsPerHour = 3600;
constexpr float kSecondsAfterClockSync = 1;

// Without a player the bare name is the key.
std::string PlayerKey(const std::string& name) { return User::Current ? User::Current->id + "_" + name : name; }

// Fractions of a second are dropped, and the text is in UTC: 0 gives "1970-01-01 00:00:00".
std::string WriteTime(double utc) {
    const auto seconds = static_cast<std::time_t>(utc);
    return (std::ostringstream() << std::put_time(std::gmtime(&seconds), kTimeFormat)).str();
}

// The inverse of WriteTime. timegm reads the fields as UTC, where mktime would shift them by the
// device's time zone. Empty or unreadable text gives nullopt, which OnRemoteSync takes as no day
// begun.
std::optional<double> ReadTime(const std::string& text) {
    std::tm date{};
    if (text.empty() || !(std::istringstream(text) >> std::get_time(&date, kTimeFormat))) return std::nullopt;
    return static_cast<double>(timegm(&date));
}

/// Without the empty pieces.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

bool IsUsedToday(const std::string& id) { return std::ranges::count(DailyQuestController::usedQuestIDS, id) > 0; }

// The lobby counts as part of a race, while a race whose results are already visible does not.
bool IsRaceUnderWay() {
    return ViewManager::IsViewVisible("Lobby") || (ViewManager::IsViewVisible("Race") && !RaceResults::IsVisible);
}

// Null when no quest passes the filter. Without a player the level counts as 1.
DailyQuest::Ptr Draw(const std::vector<DailyQuest::Ptr>& pool, const std::string& skipID) {
    const int level = User::Current ? User::Current->level : 1;
    std::vector<DailyQuest::Ptr> candidates;
    std::ranges::copy_if(pool, std::back_inserter(candidates), [&](const DailyQuest::Ptr& quest) {
        return !quest->completed && quest->id != skipID && !IsUsedToday(quest->id) && quest->requireLevel <= level;
    });
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

// Completed, used and level-locked quests are found too, because restoring a saved day must bring
// back quests that Draw would refuse.
DailyQuest::Ptr Find(const std::vector<DailyQuest::Ptr>& pool, const std::string& id) {
    const auto found = std::ranges::find(pool, id, &DailyQuest::id);
    return found == pool.end() ? nullptr : *found;
}

void PayQuest(const DailyQuestEvent& e) {
    const auto quest = e.sender.AsRecord<DailyQuest>();
    // Resolve sets `completed` before it emits, so the record saved below already marks the quest
    // as done.
    if (!quest || !quest->completed) return;
    // On disk before the money is, or a restart could pay it again.
    DailyQuestController::SaveProgress();
    Preferences::Save();
    quest->ApplyReward();
}

} // namespace

// Hours turned into seconds: a duration of 24 would give 86400. It stands before
// SecondsToNextQuests, which is initialized from it.
const int DailyQuestController::QUEST_REFRESH_INTERVAL = Globals::DAILY_QUEST_DAY_DURATION * kSecondsPerHour;
int DailyQuestController::SecondsToNextQuests = QUEST_REFRESH_INTERVAL;

REFLECT(DailyQuestController)
    .StaticField("activeQuests", &DailyQuestController::activeQuests)
    .StaticMethod("Get", &DailyQuestController::Get)
    .StaticField("usedQuestIDS", &DailyQuestController::usedQuestIDS)
    .StaticField("SecondsToNextQuests", &DailyQuestController::SecondsToNextQuests);

void DailyQuestController::Init() {
    if (std::exchange(IsInitialized, true)) return;
    GameEvent::On<DailyQuestEvent>(kObserver, DailyQuestEvent::DEFINTIONS_COMPILED, RemoteSync);
    GameEvent::On<DailyQuestEvent>(kObserver, DailyQuestEvent::DAILY_QUEST_COMPLETED, PayQuest);
    GameEvent::On<RaceEvent>(kObserver, RaceEvent::RACE_IS_ENDING, SaveProgress);
    GameEvent::On<ClientEvent>(kObserver, ClientEvent::APP_IS_QUITING, SaveProgress);
}

void DailyQuestController::RemoteSync() {
    // The pool may just have been rebuilt, so saving stops here until OnRemoteSync has restored or
    // begun a day. Otherwise the old quests could overwrite the saved ones.
    s_isDayRunning = false;
    // Built anew at each sync, since the key depends on the current player.
    TIME_SAVE_KEY = GameGuard::Encode(PlayerKey("last_server_time"));
    // The count rises with each sync and returns to 0 in OnRemoteSync. With a limit of 3, counts
    // 0, 1 and 2 go on, and a fourth call with no sync finished in between stops here.
    if (SYNC_RETRIES++ >= MAX_NUM_SYNC_RETRIES) return;
    if (RestTime::IsSynced()) return OnRemoteSync();
    RestTime::Sync([] { Timer::Wait(kSecondsAfterClockSync, OnRemoteSync)->Start(); });
}

void DailyQuestController::OnRemoteSync() {
    SYNC_RETRIES = 0;
    // An overlapping sync has been here first. Restoring again would reset its quests and their records.
    if (s_isDayRunning) return;

    const std::optional<double> dayStart = ReadTime(Preferences::GetString(TIME_SAVE_KEY));
    // With a 24-hour day that began 80000 seconds ago, 6400 are left and the day is restored. One
    // that began 90000 seconds ago gives -3600 and is over. No saved start gives 0, which also
    // asks for a new day.
    SecondsToNextQuests = dayStart ? Value(QUEST_REFRESH_INTERVAL - (RestTime::Now() - *dayStart)).As<int>() : 0;
    if (SecondsToNextQuests > 0) {
        LoadProgress();
    } else {
        RequestNewDay();
    }
    StartClock();
}

void DailyQuestController::StartClock() {
    // Later syncs come through here too, and a second timer would make the countdown run twice as
    // fast.
    if (clockUpdateTimer && clockUpdateTimer->Running) return;
    clockUpdateTimer =
        Timer::Create(UPDATE_TIMER_INTERVAL)->Tag("DailyQuestUpdateTick")->OnStep(OnClockTickUpdate)->Start();
}

void DailyQuestController::OnClockTickUpdate() {
    if (newDayHasBeenScheduled) return;
    DailyQuestEvent::Emit(DailyQuestEvent::DAILY_QUEST_TIMER_TICK);
    // Listeners of the tick above see the value before it drops. At 1 it falls to 0 and the day
    // goes on; the next tick reaches -1 and ends it.
    if (--SecondsToNextQuests < 0) RequestNewDay();
}

void DailyQuestController::RequestNewDay() {
    if (!IsRaceUnderWay()) return StartNewDay();
    // The exchange keeps a repeated request from subscribing a second time.
    if (std::exchange(newDayHasBeenScheduled, true)) return;
    GameEvent::On<UIEvent>(kScheduleObserver, UIEvent::VIEW_SHOWING, [](const UIEvent& e) {
        // StartNewDay is called directly, because RequestNewDay counts a visible Lobby as a race
        // under way and could put the day off again.
        if (e.viewName == "Lobby" || e.viewName == "Shop") StartNewDay();
    });
}

void DailyQuestController::StartNewDay() {
    GameEvent::Unsubscribe(kScheduleObserver, UIEvent::VIEW_SHOWING);
    newDayHasBeenScheduled = false;
    SecondsToNextQuests = QUEST_REFRESH_INTERVAL;
    Preferences::SetString(TIME_SAVE_KEY, WriteTime(RestTime::Now()));

    // The reset must come before the draw, which passes over completed quests and used ids.
    ResetAllQuestProgress();
    ++DaysBegun;
    for (const DailyQuestType type : kQuestDifficulties) Get(type);
    // Set before SaveProgress, which would otherwise return without writing the new day.
    s_isDayRunning = true;
    SaveProgress();
    DailyQuestEvent::Emit(DailyQuestEvent::DAILY_QUEST_NEW_DAY_STARTED);
}

void DailyQuestController::ResetAllQuestProgress() {
    DailyQuestMap::ResetDifficulty();
    usedQuestIDS.clear();
    // These may be of an earlier compile, and so no longer in the pool.
    for (const auto& quest : std::exchange(activeQuests, {})) quest->Deactivate();
}

DailyQuest::Ptr DailyQuestController::Get(DailyQuestType type, const std::string& id, const std::string& skipID) {
    const auto& pool = DailyQuestMap::PACK[type];
    const DailyQuest::Ptr quest = id.empty() ? Draw(pool, skipID) : Find(pool, id);
    if (!quest) return nullptr;
    // The id is noted for all difficulties, so a definition drawn at EASY cannot be drawn again at
    // MEDIUM or HARD that day.
    usedQuestIDS.push_back(quest->id);
    if (std::ranges::count(activeQuests, quest) == 0) {
        quest->Activate();
        activeQuests.push_back(quest);
    }
    return quest;
}

DailyQuest::Ptr DailyQuestController::Skip(DailyQuestType type, const std::string& id, int day) {
    const auto isSkipped = [&](const DailyQuest::Ptr& quest) { return quest->type == type && quest->id == id; };
    if (day != DaysBegun || std::ranges::none_of(activeQuests, isSkipped)) return nullptr;
    for (const auto& quest : activeQuests) {
        if (isSkipped(quest)) quest->Deactivate();
    }
    std::erase_if(activeQuests, isSkipped);
    // The skipped id is still in usedQuestIDS, so the draw cannot return the same quest. The save
    // follows even when no replacement is left, so that the skipped quest stays gone after a
    // restart.
    const DailyQuest::Ptr replacement = Get(type);
    SaveProgress();
    return replacement;
}

void DailyQuestController::SaveProgress() {
    if (!s_isDayRunning) return;
    std::string active;
    for (const auto& quest : activeQuests) {
        quest->SaveProgress();
        // The list reads like "EASY|12@MEDIUM|7@", which LoadProgress splits at '@' and then at
        // '|'.
        active += fmt::format("{}|{}@", EnumName(quest->type), quest->id);
    }
    Preferences::SetString(PlayerKey(kActiveQuests), active);

    std::string used;
    for (const std::string& id : usedQuestIDS) used += id + "@";
    Preferences::SetString(PlayerKey(kUsedIds), used);
}

void DailyQuestController::LoadProgress() {
    ResetAllQuestProgress();
    for (const std::string& entry : Split(Preferences::GetString(PlayerKey(kActiveQuests)), '@')) {
        const std::vector<std::string> typeAndId = Split(entry, '|');
        const auto type = typeAndId.size() >= 2 ? ParseEnum<DailyQuestType>(typeAndId[0]) : std::nullopt;
        // An entry with an unknown type, or an id that the pool no longer has, is passed over. Get
        // activates the quest first, as its LoadProgress sets up the trigger only for an active
        // one.
        if (const DailyQuest::Ptr quest = type ? Get(*type, typeAndId[1]) : nullptr) quest->LoadProgress();
    }
    for (const std::string& id : Split(Preferences::GetString(PlayerKey(kUsedIds)), '@')) {
        // Get has already noted the ids of the active quests. What this adds are the other ids
        // used that day, such as skipped ones.
        if (!IsUsedToday(id)) usedQuestIDS.push_back(id);
    }
    s_isDayRunning = true;
}

} // namespace Trevalon
