#pragma once

#include "game/backend/services/ISocialService.h"

namespace Trevalon {

/// For developers: passes for a signed-in Google Play Games, and only logs what it is told.
class FakeGG_SocialService : public ISocialService {
public:
    std::string ServiceName() const override { return "googleplay"; }
    std::string UserId() const override;
    void Login(Done OnSuccess, ErrorCallback OnError) override;
    void AddServiceInfo(nlohmann::ordered_json& data) const override;

    void ReportAchievement(const std::string& achievementId) override;
    void ReportLeaderboardProgress(const std::string& leaderboardID, int value) override;
    void OpenLeaderboards() override;
    void OpenAchievements() override;
};

} // namespace Trevalon
