/*
 * Chooses a vendor for each request and wraps the callbacks so that the rest of the game hears
 * when a video opens and closes. Videos and interstitials go to ActiveVendor, which Init sets, and
 * to the first ready vendor only when there is none. The offer wall goes to AdVendor_TapJoy, with
 * AdVendor_IronSource as its fallback. Until Init has filled Vendors there is nobody to ask.
 */
#include "game/ads_analytics/ads/Ads.h"

#include "engine/app/Device.h"
#include "engine/app/Log.h"
#include "game/ads_analytics/ads/AdVendor_IronSource.h"
#include "game/ads_analytics/ads/AdVendor_TapJoy.h"
#include "game/core/localization/L.h"
#include "game/core/lua/LuaMap.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {
namespace {

constexpr auto TAPJOY_FAIL_OBSERVER = "offerwall_backup";

void ReadLimit(const char* global, int& limit) {
    // A global that is missing or no number leaves the default in place.
    if (const Value value = LuaMap::Get(global); value.IsNumber()) limit = value.As<int>();
}

Action ThenAnnounceClose(Action callback) {
    return [callback = std::move(callback)] {
        // The sound must come back even when the requester fails.
        if (callback) Guarded(callback);
        AdEvent::Emit(AdEvent::INTERSTITIAL_CLOSED);
    };
}

void DropFallback() { GameEvent::Unsubscribe(TAPJOY_FAIL_OBSERVER, AdEvent::NO_OFFERWALL_CONTENT); }

} // namespace

void Ads::Init() {
    if (IsInitialized) return;
    ReadSettings();
    Vendors = {&AdVendor_IronSource::Create(), &AdVendor_TapJoy::Create()};
    SetActiveVendor(typeid(AdVendor_IronSource));
    AdEvent::Emit(AdEvent::ADS_INITIALIZED);
    IsInitialized = true;
}

void Ads::ReadSettings() {
    // Nil is told apart from false: a missing global keeps the default, while false switches the
    // wall off.
    if (const Value enabled = LuaMap::Get("AD_OFFER_WALL_ENABLED"); !enabled.IsNil()) OFFER_WALL_ENABLED = enabled.IsTruthy();
    ReadLimit("AD_WATCH_MORE_REWARDED_LIMIT", WATCH_MORE_REWARDED_LIMIT);
    ReadLimit("AD_POST_RACE_REWARD_BUTTON_LIMIT", POST_RACE_REWARD_BUTTON_LIMIT);
}

void Ads::SetActiveVendor(const std::type_info& vendorType) {
    AdVendor* vendor = FindVendor(vendorType);
    if (!vendor) return Log::Info("Invalid ad vendor type");
    ActiveVendor = vendor;
}

AdVendor* Ads::FindVendor(const std::type_info& vendorType) {
    // AdVendor has virtual functions, so typeid yields the class of the object itself; asking for
    // the base class finds nothing.
    const auto found = std::ranges::find_if(Vendors, [&](const AdVendor* vendor) { return typeid(*vendor) == vendorType; });
    return found == Vendors.end() ? nullptr : *found;
}

AdVendor* Ads::GetFirstReadyVendor() {
    if (Device::IsEditor()) return nullptr;
    for (AdVendor* vendor : Vendors) {
        // Priority is no ranking here. With priorities 1 and 5 the earlier entry of Vendors still
        // wins if it is ready; only kSwitchedOff makes a difference.
        if (vendor->GetPriority() != AdVendor::kSwitchedOff && vendor->IsAvailable()) return vendor;
    }
    return nullptr;
}

void Ads::ShowIncentivizedAd(Action OnComplete, Action OnCancel) {
    AdVendor* vendor = ActiveVendor ? ActiveVendor : GetFirstReadyVendor();
    // Leaves before the opening is announced, since no close would follow to bring the sound back.
    if (!vendor && !Device::IsEditor()) return ViewManager::ShowErrorDialog(L::T("no_ads_available"), "OK");

    AdEvent::Emit(AdEvent::INTERSTITIAL_OPENED);
    const Action complete = ThenAnnounceClose(std::move(OnComplete));
    // The editor may get here without a vendor, so this has to come before the pointer is used.
    if (Device::IsEditor()) return complete();
    vendor->ShowIncentivizedAd(complete, ThenAnnounceClose(std::move(OnCancel)));
}

void Ads::ShowAd(const Value& options) {
    if (IsInitialized) ShowAd(ActiveVendor ? ActiveVendor : GetFirstReadyVendor(), options);
}

void Ads::ShowAd(AdVendor* vendor, const Value& options) {
    if (vendor) vendor->ShowAd(options);
}

void Ads::ShowOfferWall(CreditsCallback OnComplete) {
    AdVendor* vendor = FindVendor(typeid(AdVendor_TapJoy));
    if (!vendor) return;

    // A fallback left from an earlier request would answer with that request's callback. The new
    // one is subscribed before the wall is shown, because showing also requests content and the
    // empty answer may come during that call.
    DropFallback();
    GameEvent::Once<AdEvent>(TAPJOY_FAIL_OBSERVER, AdEvent::NO_OFFERWALL_CONTENT, [OnComplete](const AdEvent& e) {
        if (e.sender == AdVendor_TapJoy::kSender) FindVendor(typeid(AdVendor_IronSource))->ShowOfferWall(OnComplete);
    });
    vendor->ShowOfferWall([OnComplete](int credits) {
        DropFallback();
        if (OnComplete) OnComplete(credits);
    });
}

} // namespace Trevalon
