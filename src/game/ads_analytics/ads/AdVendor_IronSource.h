#pragma once

#include "game/ads_analytics/ads/AdVendor.h"

namespace Trevalon {

/// Serves rewarded videos and interstitials, and the offer wall when the other vendor has none.
class AdVendor_IronSource final : public AdVendor {
public:
    /// The one instance, which the first call sets up.
    static AdVendor_IronSource& Create();

    /// With none ready it starts loading one, for the next request.
    bool ShowAd(const Value& options) override;
    void ShowIncentivizedAd(Action OnComplete, Action OnCancel) override;
    void ShowOfferWall(CreditsCallback OnComplete) override;
    bool IsAvailable() const override;
    bool isOfferWallAvailable() const override;

private:
    AdVendor_IronSource();
    void SetupEvents();
    void InitializeAPIKey();

    std::string API_KEY;
    std::string USER_ID = PlayerId();
};

} // namespace Trevalon
