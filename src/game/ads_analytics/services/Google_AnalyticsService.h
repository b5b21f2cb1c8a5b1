#pragma once

#include "game/ads_analytics/IAnalyticsService.h"

namespace Trevalon {

/// Reports sessions, screens and actions, but no statistics.
class Google_AnalyticsService : public IAnalyticsService {
public:
    /// Sets the client up, unless an earlier one of these has.
    Google_AnalyticsService();

    void StartSession() override;
    void SetUserID(const std::string& id) override;
    void Registered() override;
    void LevelUp(int level) override;
    void LeagueUp(int league) override;
    void View(const std::string& viewName) override;
    void Action(const std::string& action) override;
    void Action(const std::string& category, const std::string& action) override;
};

} // namespace Trevalon
