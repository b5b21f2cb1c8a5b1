#pragma once

#include <string>

namespace Trevalon {

/// Translates the game's reports for one analytics service. What the service has no use for, it leaves alone.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void StartSession() {}
    virtual void Registered() = 0;
    virtual void SetUserID(const std::string& /*id*/) {}
    virtual void LevelUp(int level) = 0;
    virtual void LeagueUp(int league) = 0;
    virtual void View(const std::string& viewName) = 0;
    virtual void Action(const std::string& action) = 0;
    virtual void Action(const std::string& category, const std::string& action) = 0;
    virtual void Stats(const std::string& /*key*/, int /*value*/) {}
    virtual void Stats(const std::string& /*key*/, float /*value*/) {}
    virtual void RaceEvent(const std::string& /*key*/, const std::string& /*action*/) {}
    virtual void Resource(const std::string& /*flowType*/, const std::string& /*itemType*/,
                          const std::string& /*itemID*/, int /*amount*/, const std::string& /*resourceCurrency*/) {}
};

} // namespace Trevalon
