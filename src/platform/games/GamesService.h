#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

/// Stands in for the phone's games service, and keeps its achievements and best scores in the data folder.
class GamesService {
public:
    /// The progress of an unlocked achievement, in per cent.
    static constexpr double kComplete = 100;

    struct Achievement {
        std::string id;
        bool completed = false;
    };

    /// What the player does in the phone's own settings. The game notices it at its next `Authenticate`.
    static void SignIn();
    static void SignOut();

    /// Android's service must be made the active one first.
    static void ActivateAndroidService(bool debugLog);
    /// Succeeds when the player has signed in. The callback runs before the call returns.
    static void Authenticate(const std::function<void(bool)>& onResult);
    static bool IsAuthenticated();
    /// Empty until authenticated.
    static std::string LocalUserId();

    static void ReportProgress(const std::string& achievementId, double percent);
    /// Those that have been reported.
    static void LoadAchievements(const std::function<void(const std::vector<Achievement>&)>& onLoaded);
    static void ReportScore(const std::string& leaderboardId, std::int64_t score);
    /// The best score of each leaderboard that has one, in the order of the leaderboards' ids.
    static std::vector<std::int64_t> BestScores();
    /// In place of the service's screens, these two write its lists to the log.
    static void ShowAchievements();
    static void ShowLeaderboards();
};

} // namespace platform
