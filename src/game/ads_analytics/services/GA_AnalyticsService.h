#pragma once

#include "game/ads_analytics/IAnalyticsService.h"

namespace Trevalon {

/// Reports everything but sessions as design events, whose ids are paths such as "Game:Action:RaceStarted".
class GA_AnalyticsService : public IAnalyticsService {
public:
    /// Sets the client up, unless an earlier one of these has.
    GA_AnalyticsService();

    void Registered() override;
    void LevelUp(int level) override;
    void LeagueUp(int league) override;
    void View(const std::string& viewName) override;
    void Action(const std::string& action) override;
    void Action(const std::string& category, const std::string& action) override;
    void Stats(const std::string& key, int value) override;
    void Stats(const std::string& key, float value) override;
    void RaceEvent(const std::string& key, const std::string& action) override;
    void Resource(const std::string& flowType, const std::string& itemType, const std::string& itemID, int amount,
                  const std::string& resourceCurrency) override;
};

} // namespace Trevalon
