#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/ads_analytics/AdEvent.h"

namespace Trevalon {

/// The gate between the screens and the ads: it counts and filters the requests of each placement, silences the game
/// during a video, and pays what the backend has credited for offers. A dropped request gets no callback.
///
/// The Lua global "FILTER_" + placement, a number N, lets only every N-th request through; -1 lets none.
class AdsMap {
public:
    static constexpr auto AD_CARDS_VIEW_FREE_CARDS = "AD_CARDS_VIEW_FREE_CARDS";
    static constexpr auto AD_SKIP_DAILY_QUEST = "AD_SKIP_DAILY_QUEST";
    static constexpr auto AD_POST_RACE_REWARD = "AD_POST_RACE_REWARD";
    static constexpr auto AD_POST_RACE_INTERSTITIAL = "AD_POST_RACE_INTERSTITIAL";
    static constexpr auto AD_GEAR_PACK_TAB = "AD_GEAR_PACK_TAB";
    /// These two are used the other way round, and filters and statistics rely on it.
    static constexpr auto AD_DIAMOND_PACK_TAB = "AD_DIAMOND_PACK_TAB";
    static constexpr auto AD_DIAMOND_PACK_NOT_ENOUGH = "AD_DIAMOND_PACK_NOT_ENOUGH";
    static constexpr auto AD_OFFERWALL = "AD_OFFERWALL";

    static inline bool IsInitialized = false;

    /// After the login; later calls do nothing.
    static void Init();
    static void InitFilters();

    static void AddImpression(const std::string& placement) { ++impressions[placement]; }
    /// Requests since the process started, dropped ones too.
    static int GetImpressions(const std::string& placement);
    /// True when the request that was just counted is to be dropped.
    static bool ApplyFilter(const std::string& placement);

    /// Pays all that is pending, with one toast.
    static void ShowPendingRewards();

private:
    static void SubscribeRequests();
    static void SubscribeSilence();
    static void SubscribeRewards();
    static bool Admit(const std::string& placement);

    static inline std::map<std::string, int> impressions;
    static inline std::map<std::string, int> filters;
    static inline std::vector<AdPendingReward> pendingRewards;
    /// Held while a video is open.
    static inline std::optional<float> s_volumeToRestore;
};

} // namespace Trevalon
