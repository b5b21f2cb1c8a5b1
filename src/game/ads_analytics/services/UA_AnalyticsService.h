#pragma once

#include "game/ads_analytics/IAnalyticsService.h"

namespace Trevalon {

/// Reports everything but sessions and currency as custom events. It is switched off in AnalyticsService.
class UA_AnalyticsService : public IAnalyticsService {
public:
    void SetUserID(const std::string& id) override;
    void Registered() override;
    void LevelUp(int level) override;
    void LeagueUp(int league) override;
    void View(const std::string& viewName) override;
    void Action(const std::string& action) override;
    void Action(const std::string& category, const std::string& action) override;
    void Stats(const std::string& key, int value) override;
    void Stats(const std::string& key, float value) override;
    void RaceEvent(const std::string& key, const std::string& action) override;
};

} // namespace Trevalon
