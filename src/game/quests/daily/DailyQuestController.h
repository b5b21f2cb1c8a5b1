#pragma once

#include "game/core/timing/TimerTask.h"
#include "game/quests/daily/DailyQuest.h"

namespace Trevalon {

/// Today's quests, one of each difficulty, and the day that they last, which is measured on the server's clock.
/// It saves them on this device only, for each player apart, and pays them as they complete.
class DailyQuestController {
public:
    static constexpr int MAX_NUM_SYNC_RETRIES = 3;
    static constexpr float UPDATE_TIMER_INTERVAL = 1;
    /// In seconds.
    static const int QUEST_REFRESH_INTERVAL;

    static int SecondsToNextQuests;
    /// In the order of the draw. Completed ones stay until the day ends.
    static inline std::vector<DailyQuest::Ptr> activeQuests;
    /// The definitions drawn today, skipped ones too. None is drawn twice in a day.
    static inline std::vector<std::string> usedQuestIDS;
    /// The day is over, and the next waits for the race to end.
    static inline bool newDayHasBeenScheduled = false;
    /// How many days this process has begun, so that a quest that a screen holds can be told from a new day's quest of
    /// the same id.
    static inline int DaysBegun = 0;
    static inline bool IsInitialized = false;

    /// Once per process. The first day begins when the definitions have been compiled.
    static void Init();
    /// Asks for the server's time, then restores the running day or starts a new one.
    static void RemoteSync();
    static void RequestNewDay();
    static void StartNewDay();

    /// Makes the quest with that id one of today's, or a random one that the player may have when `id` is empty.
    /// Null when there is none.
    static DailyQuest::Ptr Get(DailyQuestType type, const std::string& id = {}, const std::string& skipID = {});
    static DailyQuest::Ptr GetEasy(const std::string& id = {}) { return Get(DailyQuestType::EASY, id); }
    static DailyQuest::Ptr GetMedium(const std::string& id = {}) { return Get(DailyQuestType::MEDIUM, id); }
    static DailyQuest::Ptr GetHard(const std::string& id = {}) { return Get(DailyQuestType::HARD, id); }
    /// Drops today's quest of that difficulty and id, and gives its replacement if one is left. When that quest is no
    /// longer one of the day's, since a new day began while its video played, nothing changes and it gives null.
    static DailyQuest::Ptr Skip(DailyQuestType type, const std::string& id, int day = DaysBegun);

    /// Does nothing until a day is running, so that an offline session leaves the saved one alone.
    static void SaveProgress();

private:
    static void OnRemoteSync();
    static void StartClock();
    static void OnClockTickUpdate();
    static void ResetAllQuestProgress();
    static void LoadProgress();

    /// Syncs begun since the last one that ended.
    static inline int SYNC_RETRIES = 0;
    static inline std::string TIME_SAVE_KEY;
    static inline TimerTask::Ptr clockUpdateTimer;
    static inline bool s_isDayRunning = false;
};

} // namespace Trevalon
