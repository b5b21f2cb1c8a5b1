#pragma once

#include "game/backend/services/ISocialService.h"

namespace Trevalon {

/// Chooses and holds the player's login service, and the games service that is told of their progress.
class SocialHub {
public:
    /// Null before the first login. One that failed to come up stays, neither active nor logged in.
    static inline ISocialService::Ptr Current;
    /// The same as `Current`, unless that is Facebook.
    static inline ISocialService::Ptr Progress;

    /// The login service for the stored account, which may be null, on this platform. The editor has none.
    static ISocialService::Ptr CreateActiveService(const ISocialUser* account);
    /// Sets the service up and signs it in.
    static void Init(const ISocialService::Ptr& service, std::function<void(bool)> onSocialServiceLoggedIn);
    static bool IsEligibleForAuthentication(const ISocialService::Ptr& service) { return service && service->IsActive; }

    /// These two are dropped while nobody is signed in to `Progress`.
    static void ReportAchievement(const std::string& achivementID);
    static void ReportLeaderboardProgress(const std::string& leaderboardID, int value);
    static std::string GetXPLeaderboardID();

private:
    static void InitProgressService();
    static void OnProgressServiceLoggedIn();
};

} // namespace Trevalon
