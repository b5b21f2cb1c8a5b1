#pragma once

#include <typeinfo>
#include <vector>

#include "game/ads_analytics/ads/AdVendor.h"

namespace Trevalon {

/// Picks the vendor for each kind of ad. Screens do not call it: they ask at a placement of `AdsMap`.
class Ads {
public:
    static inline bool IsInitialized = false;

    /// Settings for the screens. The Lua globals of these names, after "AD_", override them in `Init`.
    static inline bool OFFER_WALL_ENABLED = true;
    static inline int WATCH_MORE_REWARDED_LIMIT = 3;
    static inline int POST_RACE_REWARD_BUTTON_LIMIT = 3;

    static inline AdVendor* ActiveVendor = nullptr;
    /// In order of preference. Each lives as long as the process.
    static inline std::vector<AdVendor*> Vendors;

    /// After the login; later calls do nothing.
    static void Init();

    static void SetActiveVendor(const std::type_info& vendorType);
    static AdVendor* FindVendor(const std::type_info& vendorType);
    /// One with a rewarded video; never any in the editor.
    static AdVendor* GetFirstReadyVendor();

    /// A rewarded video, between "INTERSTITIAL_ACTIVE" and "INTERSTITIAL_CLOSED". The editor pays at once. With no
    /// vendor at all the player gets a dialog, and neither callback runs.
    static void ShowIncentivizedAd(Action OnComplete, Action OnCancel);
    /// An interstitial.
    static void ShowAd(const Value& options);
    static void ShowAd(AdVendor* vendor, const Value& options);
    /// The first vendor's wall, or the other's when that turns out to have none.
    static void ShowOfferWall(CreditsCallback OnComplete);

private:
    static void ReadSettings();
};

} // namespace Trevalon
