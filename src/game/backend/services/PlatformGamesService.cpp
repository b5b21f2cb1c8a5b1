#include "game/backend/services/PlatformGamesService.h"

#include <utility>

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
    if (CanReport()) GamesService::ShowLeaderboards();
}

void PlatformGamesService::OpenAchievements() {
    if (CanReport()) GamesService::ShowAchievements();
}

void PlatformGamesService::ReportLoginSuccess() {
    onLoginError = {};
    if (const Done action = std::exchange(onLoginSuccess, {})) action();
}

void PlatformGamesService::ReportLoginError(ErrorCode code) {
    onLoginSuccess = {};
    if (const ErrorCallback action = std::exchange(onLoginError, {})) action(code);
}

bool PlatformGamesService::CanReport() const { return IsActive && GamesService::IsAuthenticated(); }

} // namespace Trevalon
