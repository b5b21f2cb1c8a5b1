#pragma once

#include "game/core/events/GameEvent.h"

#include <functional>
#include <vector>

namespace Trevalon {

/// What the server has credited for an offer.
struct AdPendingReward {
    /// "diamonds", "coins" or "scrolls".
    std::string currency;
    int amount = 0;
};

/// Requests for ads, and news of them.
struct AdEvent : Payload<AdEvent> {
    static constexpr auto ADS_INITIALIZED = "ADS_INITIALIZED";
    static constexpr auto ADS_SHOW_INCENTIVIZED = "ADS_SHOW_INCENTIVIZED"; ///< placement, OnComplete, OnCancel
    static constexpr auto ADS_SHOW_INTERSTITIAL = "ADS_SHOW_INTERSTITIAL"; ///< placement
    static constexpr auto ADS_SHOW_OFFERWALL = "ADS_SHOW_OFFERWALL";       ///< placement, OnCompleteWithResult
    static constexpr auto OFFER_WALL_CREDITS_RECEIVED = "OFFER_WALL_CREDITS_RECEIVED"; ///< rewards
    static constexpr auto NO_OFFERWALL_CONTENT = "NO_OFFERWALL_CONTENT";
    static constexpr auto INTERSTITIAL_OPENED = "INTERSTITIAL_ACTIVE";
    static constexpr auto INTERSTITIAL_CLOSED = "INTERSTITIAL_CLOSED";
    static constexpr auto USER_WATCH_MORE_REWARDED = "USER_WATCH_MORE_REWARDED";

    std::string placement = "default";
    /// A video has earned its reward.
    std::function<void()> OnComplete;
    /// An offer wall has closed, with these credits earned.
    std::function<void(int)> OnCompleteWithResult;
    /// A video has ended without a reward.
    std::function<void()> OnCancel;
    int credits = 0;
    std::vector<AdPendingReward> rewards;
};

} // namespace Trevalon
