#pragma once

#include "game/quests/daily/DailyQuest.h"

namespace Trevalon {

/// The pool that the daily quests are drawn from, as defined by the backend's script (data/served/daily-quests.lua).
/// A script waits for the login before it runs, so that it can scale its targets to the player's statistics.
class DailyQuestMap {
public:
    static constexpr auto FILENAME = "daily-quests.lua";

    /// Of the kept script, and later of the one that ran last.
    static inline std::string version = "0";
    static inline bool IsInitialized = false;
    static inline std::string localSource;
    /// Each difficulty's quests, in the order of the script. A compile replaces them all.
    static inline std::map<DailyQuestType, std::vector<DailyQuest::Ptr>> PACK;

    /// Once per process.
    static void Init();

    /// These two have a script compiled at the next `Ready`.
    static void SetSource(std::string source);
    static void UseLocalSource() { SetSource(localSource); }
    static void Ready();
    /// Gives the script the player's statistics as globals.
    static void SetupUserQuestParameters();

    /// Compiles and keeps the script, and announces that even when it failed halfway.
    static void FromSource(const std::string& source);
    /// The script's function `DailyQuest`: adds one quest for each difficulty. Throws for a bad definition.
    static void Register(const Value& definition);

    static void SaveLocal(const std::string& source);
    static void LoadLocalSource();
    /// Runs only the first line of the kept script.
    static void ReadLocalVersion();

    /// Resets the quests that are active or completed.
    static void ResetDifficulty(DailyQuestType type);
    static void ResetDifficulty();

private:
    static DailyQuest::Ptr ParseQuest(const Value& definition, DailyQuestType type);
};

} // namespace Trevalon
