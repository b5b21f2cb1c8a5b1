#pragma once

#include "game/backend/services/ISocialService.h"

namespace Trevalon {

/// What the games services of the two platforms share, since both are reached through the same interface.
class PlatformGamesService : public ISocialService {
public:
    std::string UserId() const override;

    void ReportAchievement(const std::string& achievementId) override;
    void ReportLeaderboardProgress(const std::string& leaderboardID, int value) override;
    /// The stand-in has no screens of its own, so these two tell in a toast what the service would show.
    void OpenLeaderboards() override;
    void OpenAchievements() override;

protected:
    /// Each runs one of the held actions, if any is held, and drops both.
    void ReportLoginSuccess();
    void ReportLoginError(ErrorCode code);

    /// Of the login in progress.
    Done onLoginSuccess;
    ErrorCallback onLoginError;

private:
    bool CanReport() const;
    /// False when the service is off or nobody is signed in to it; a player who is not signed in is told so.
    bool CanShow() const;
};

} // namespace Trevalon
