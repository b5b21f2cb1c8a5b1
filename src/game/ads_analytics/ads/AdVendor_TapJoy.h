#pragma once

#include <memory>
#include <vector>

#include "game/ads_analytics/AdEvent.h"
#include "game/ads_analytics/ads/AdVendor.h"

namespace platform {
class AdPlacement;
}

namespace Trevalon {

/// Serves the offer wall. What a player earns there is credited on the backend, which this vendor polls; it announces
/// what it finds as "OFFER_WALL_CREDITS_RECEIVED".
class AdVendor_TapJoy final : public AdVendor {
public:
    /// The sender of its "NO_OFFERWALL_CONTENT".
    static constexpr auto kSender = "tapjoy";
    static constexpr int MAX_RETRY_COUNT = 10;

    /// The one instance. The first call connects it and starts the poll.
    static AdVendor_TapJoy& Create();

    /// The rewards in a reply of the poll; whatever has another shape is skipped.
    static std::vector<AdPendingReward> ReadRewards(const std::string& reply);

    bool ShowAd(const Value& options) override;
    void ShowIncentivizedAd(Action OnComplete, Action OnCancel) override;
    /// Outside the editor the callback never runs.
    void ShowOfferWall(CreditsCallback OnComplete) override;
    bool IsAvailable() const override { return HasContent(rewardedVideo); }
    bool IsInterstitialAvailable() const { return HasContent(interstitials); }
    bool isOfferWallAvailable() const override { return HasContent(offerWall); }

private:
    using Placement = std::shared_ptr<platform::AdPlacement>;

    AdVendor_TapJoy();
    void SetupEvents();
    void InitializeAPIKey();
    void HandleConnectSuccess();
    void HandleConnectFailure();
    void HandleRequestResult(const platform::AdPlacement& placement);
    void EnableRewardPolling() const;
    static void OnOfferWallCreditsReceived();
    static inline bool s_isAsking = false;
    static bool HasContent(const Placement& placement);
    static void Show(platform::AdPlacement& placement);

    std::string API_KEY;
    int REWARD_POOLING_INTERVAL = 60;
    int retryCount = 0;
    Placement rewardedVideo;
    Placement interstitials;
    Placement offerWall;
};

} // namespace Trevalon
