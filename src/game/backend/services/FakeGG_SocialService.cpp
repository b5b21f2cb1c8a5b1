/*
 * Plays a signed-in games service with no platform behind it: the id comes from the developer
 * settings, Login succeeds at once if the service is active, and the reporting and opening calls
 * only write to the log. Activate, inherited from ISocialService, has to run before Login.
 */
#include "game/backend/services/FakeGG_SocialService.h"

#include <nlohmann/json.hpp>

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/devtools/Developer.h"

namespace Trevalon {

REFLECT(FakeGG_SocialService, ISocialService);

std::string FakeGG_SocialService::UserId() const { return Developer::FakeGoolgePlayID(); }

void FakeGG_SocialService::Login(Done OnSuccess, ErrorCallback OnError) {
    if (IsActive) {
        IsLoggedIn = true;
        if (OnSuccess) OnSuccess();
    } else if (OnError) {
        OnError(ErrorCode::FAKE_GOOGLE_SERVICE_LOGIN_NOT_ACTIVE);
    }
}

// Writes the same key as GG_SocialService, so a registration body has the same shape with either.
void FakeGG_SocialService::AddServiceInfo(nlohmann::ordered_json& data) const { data["googlePlayId"] = UserId(); }

void FakeGG_SocialService::ReportAchievement(const std::string& achievementId) {
    Log::Info("Reporting Achievement ID: " + achievementId);
}

void FakeGG_SocialService::ReportLeaderboardProgress(const std::string& leaderboardID, int value) {
    Log::Info(fmt::format("Fake Leaderboard: {} -> {}", leaderboardID, value));
}

void FakeGG_SocialService::OpenLeaderboards() { Log::Info("Showing Leaderboards UI!"); }

void FakeGG_SocialService::OpenAchievements() { Log::Info("Showing Achievements UI!"); }

} // namespace Trevalon
