/*
 * Connects the static client to the callbacks kept by AdVendor. The client's handlers adjust the
 * reward flag and the credit count while something is open, and its closing events settle the
 * result through CloseVideo and CloseOfferWall. A video closed without a reward event therefore
 * ends in the cancel callback.
 */
#include "game/ads_analytics/ads/AdVendor_IronSource.h"

#include "engine/app/Device.h"
#include "engine/app/Log.h"
#include "game/core/WholeNumber.h"
#include "game/core/events/ClientEvent.h"
#include "platform/ads/VideoAdClient.h"

namespace Trevalon {

using Client = platform::VideoAdClient;

AdVendor_IronSource& AdVendor_IronSource::Create() {
    static AdVendor_IronSource provider;
    return provider;
}

AdVendor_IronSource::AdVendor_IronSource() {
    // Handlers and key come before Init, so an event of the starting client already has a
    // receiver.
    SetupEvents();
    InitializeAPIKey();
    GameEvent::On<ClientEvent>(
        TypeOf<AdVendor_IronSource>(), {ClientEvent::APPLICATION_PAUSE, ClientEvent::APPLICATION_UNPAUSE},
        [](const ClientEvent& e) { Client::SetPaused(e.type == ClientEvent::APPLICATION_PAUSE); });
    // USER_ID was filled when the object was built and is empty without a current user, so the
    // first Create belongs after the login.
    Client::SetUserId(USER_ID);
    Client::Init(API_KEY, {Client::Unit::Interstitial, Client::Unit::OfferWall, Client::Unit::RewardedVideo});
}

void AdVendor_IronSource::SetupEvents() {
    // Credits add up while the wall is open: reports of 30 and 20 hand 50 to the callback, and one
    // that does not parse adds 0.
    Client::SetEvents({
        .videoOpened = [this] { rewardGranted = false; },
        .videoRewarded = [this] { rewardGranted = true; },
        .videoClosed = [this] { CloseVideo(); },
        .offerWallOpened = [this] { awardCredits = 0; },
        .offerWallCredited =
            [this](const auto& report) { awardCredits += ParseWholeNumber(report.at("credits")).value_or(0); },
        .offerWallClosed = [this] { CloseOfferWall(); },
    });
}

void AdVendor_IronSource::InitializeAPIKey() {
    API_KEY = Device::Platform() == PhonePlatform::Ios ? ReadKey("AD_IRONSOURCE_IOS_API_KEY", "ironSourceIOS")
                                                       : ReadKey("AD_IRONSOURCE_ANDROID_API_KEY", "ironSourceAndroid");
}

bool AdVendor_IronSource::ShowAd(const Value&) {
    // Read once, before the call, so the result describes this request and not the state that
    // showing or loading leaves behind.
    const bool isReady = Client::IsInterstitialReady();
    isReady ? Client::ShowInterstitial() : Client::LoadInterstitial();
    return isReady;
}

void AdVendor_IronSource::ShowIncentivizedAd(Action OnComplete, Action OnCancel) {
    Log::Info("---------- AD IS SHOWN -------------");
    BeginVideo(std::move(OnComplete), std::move(OnCancel));
    Client::ShowRewardedVideo();
}

void AdVendor_IronSource::ShowOfferWall(CreditsCallback OnComplete) {
    BeginOfferWall(std::move(OnComplete));
    Client::ShowOfferWall();
}

bool AdVendor_IronSource::IsAvailable() const { return Client::IsRewardedVideoAvailable(); }

bool AdVendor_IronSource::isOfferWallAvailable() const { return Client::IsOfferWallAvailable(); }

} // namespace Trevalon
