#include "game/backend/services/PlatformGamesService.h"

#include <fmt/ranges.h>

#include <utility>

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
    if (!IsActive) return;
    // The stand-in has no screens of its own, so the game tells what the service would show.
    if (!GamesService::IsAuthenticated())
        return static_cast<void>(Notifications::Show(L::T("games_service_signed_out")));
    GamesService::ShowLeaderboards();
    const std::string scores = fmt::format("{}", fmt::join(GamesService::BestScores(), ", "));
    Notifications::Show(Helpers::Replace(L::T("games_service_best"), "{scores}", scores));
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
