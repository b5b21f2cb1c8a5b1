#pragma once

#include "game/ads_analytics/AnalyticsGlobals.h"
#include "game/ads_analytics/IAnalyticsService.h"

#include <memory>
#include <vector>

namespace Trevalon {

/// Passes each report to every analytics service, in the order of the list. AnalyticsService fills the list at the
/// start; what is reported earlier is dropped.
class Analytics {
public:
    static inline std::vector<std::unique_ptr<IAnalyticsService>> supportedServices;
    static inline bool IsEnabled = true;

    static void StartSession();
    static void SendRegisteredEvent();
    static void SetUserID(const std::string& id);
    static void SendLevelUpEvent(int level);
    static void SendLeagueUpEvent(int league);
    static void SendShowViewEvent(const std::string& view);
    static void SendActionEvent(const std::string& action);
    static void SendActionEvent(const std::string& category, const std::string& action);
    static void SendRaceEvent(const std::string& key, const std::string& action);
    static void SendStats(const std::string& key, int value);
    static void SendStats(const std::string& key, float value);
    /// `flowType` is "source" when the player gains currency, and "sink" when they spend it.
    static void Resource(const std::string& flowType, const std::string& itemType, const std::string& itemID,
                         int amount, const std::string& resourceCurrency);
};

} // namespace Trevalon
