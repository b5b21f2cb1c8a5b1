#pragma once

#include "game/ads_analytics/Analytics.h"

namespace Trevalon {

/// Chooses the analytics services, and reports what the event bus tells of logins, screens, races and chat.
class AnalyticsService : public Analytics {
public:
    /// Starts afresh at every call. In developer mode nothing is reported.
    static void Init();
    static void InitCrashReport();

private:
    static constexpr bool useGoogleAnalytics = true;
    static constexpr bool useGameAnalytics = true;
    static constexpr bool useEngineAnalytics = false;

    static void InitEvents();
};

} // namespace Trevalon
