/*
 * Passes achievements, scores and screens on to the platform's games service, and ends a login for
 * the derived classes. Reports are dropped silently unless the service is active and the player
 * authenticated, while the opening calls tell a signed-out player so. A derived class stores both
 * login callbacks first and then calls one of the two login report methods.
 */
#include "game/backend/services/PlatformGamesService.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "game/core/Helpers.h"
#include "game/core/localization/L.h"
#include "game/social/Notifications.h"
#include "platform/games/GamesService.h"

namespace Trevalon {

using platform::GamesService;

std::string PlatformGamesService::UserId() const { return GamesService::LocalUserId(); }

void PlatformGamesService::ReportAchievement(const std::string& achievementId) {
    if (CanReport()) GamesService::ReportProgress(achievementId, GamesService::kComplete);
}

void PlatformGamesService::ReportLeaderboardProgress(const std::string& leaderboardID, int value) {
    if (CanReport()) GamesService::ReportScore(leaderboardID, value);
}

void PlatformGamesService::OpenLeaderboards() {
    if (!CanShow()) return;
    GamesService::ShowLeaderboards();
    const std::string scores = fmt::format("{}", fmt::join(GamesService::BestScores(), ", "));
    Notifications::Show(Helpers::Replace(L::T("games_service_best"), "{scores}", scores));
}

void PlatformGamesService::OpenAchievements() {
    if (!CanShow()) return;
    GamesService::ShowAchievements();
    // The lambda captures nothing of this object, so it does not depend on the service still being
    // there when the list arrives.
    GamesService::LoadAchievements([](const std::vector<GamesService::Achievement>& achievements) {
        const auto unlocked = std::ranges::count_if(achievements, &GamesService::Achievement::completed);
        Notifications::Show(Helpers::Replace(L::T("games_service_achievements"), "{count}", std::to_string(unlocked)));
    });
}

void PlatformGamesService::ReportLoginSuccess() {
    // Both members are emptied before the action runs, so an action that starts a new login does
    // not have its fresh callbacks wiped, and a second report finds nothing to run.
    onLoginError = {};
    if (const Done action = std::exchange(onLoginSuccess, {})) action();
}

void PlatformGamesService::ReportLoginError(ErrorCode code) {
    onLoginSuccess = {};
    if (const ErrorCallback action = std::exchange(onLoginError, {})) action(code);
}

bool PlatformGamesService::CanReport() const { return IsActive && GamesService::IsAuthenticated(); }

bool PlatformGamesService::CanShow() const {
    if (!IsActive) return false;
    if (!GamesService::IsAuthenticated()) Notifications::Show(L::T("games_service_signed_out"));
    return GamesService::IsAuthenticated();
}

} // namespace Trevalon
