/*
 * Runs three placements over one client, whose shared handlers tell them apart by name. A
 * successful connect creates the placements and requests their content, and each show requests the
 * next, so availability depends on what has been requested ahead. Offer wall earnings take a
 * separate path: a timer asks the backend through GoodsChanges, and the answer goes out as an ad
 * event.
 */
#include "game/ads_analytics/ads/AdVendor_TapJoy.h"

#include <nlohmann/json.hpp>

#include "engine/app/Device.h"
#include "engine/app/Log.h"
#include "game/backend/JsonText.h"
#include "game/backend/RestAPI.h"
#include "game/core/WholeNumber.h"
#include "game/core/lua/LuaMap.h"
#include "game/core/timing/Timer.h"
#include "game/economy/GoodsChanges.h"
#include "platform/ads/OfferAdClient.h"

namespace Trevalon {
namespace {

using Client = platform::OfferAdClient;
using Kind = platform::HouseAd::Kind;
using platform::AdPlacement;

constexpr auto PLACEMENT_REWARDED_VIDEO = "RewardedVideo";
constexpr auto PLACEMENT_INTERSTITIALS = "Interstitials";
constexpr auto PLACEMENT_OFFERWALL = "OfferWall";

/// The stand-in network has no server of its own, so its wall tells the backend through the game.
void CreditOnBackend(int credits) {
    HTTP::Post(RestAPI::URL + "/offer-wall/reward", {{"currency", "diamonds"}, {"amount", credits}},
               RestAPI::AuthorizationHeader);
}

/// Only a backend on this machine, which is the only kind reached by plain http, believes that.
bool BackendTakesCredits() { return RestAPI::URL.starts_with("http://"); }

} // namespace

AdVendor_TapJoy& AdVendor_TapJoy::Create() {
    static AdVendor_TapJoy provider;
    return provider;
}

AdVendor_TapJoy::AdVendor_TapJoy() {
    SetupEvents();
    InitializeAPIKey();
    if (!BackendTakesCredits()) Client::hasContent = false;
    if (Client::IsConnected()) {
        HandleConnectSuccess();
    } else {
        Log::Info("Connecting to the offer wall");
        Client::Connect(API_KEY);
    }
    EnableRewardPolling();
}

void AdVendor_TapJoy::SetupEvents() {
    // Wraps an action so that it runs only for the placement of that name; the client reports all
    // placements to the same handlers.
    const auto on = [](const char* name, Action action) {
        return [name, action](const AdPlacement& placement) {
            if (placement.Name() == name) action();
        };
    };
    const auto requestResult = [this](const AdPlacement& placement) { HandleRequestResult(placement); };
    // A completed video pays at once instead of waiting for its dismissal. The dismissal then
    // calls CloseVideo again, which finds no callbacks left; without a completion it is the call
    // that cancels.
    const auto videoCompleted = [this] {
        rewardGranted = true;
        CloseVideo();
    };
    Client::SetEvents({
        .connected = [this] { HandleConnectSuccess(); },
        .connectionFailed = [this] { HandleConnectFailure(); },
        .requestSucceeded = requestResult,
        .requestFailed = requestResult,
        .contentShown = on(PLACEMENT_OFFERWALL, [this] { awardCredits = 0; }),
        .contentDismissed = on(PLACEMENT_REWARDED_VIDEO, [this] { CloseVideo(); }),
        .videoStarted = on(PLACEMENT_REWARDED_VIDEO, [this] { rewardGranted = false; }),
        .videoCompleted = on(PLACEMENT_REWARDED_VIDEO, videoCompleted),
        .creditOnBackend = &CreditOnBackend,
    });
}

void AdVendor_TapJoy::InitializeAPIKey() {
    API_KEY = Device::Platform() == PhonePlatform::Ios ? ReadKey("AD_TAPJOY_IOS_API_KEY", "tapjoyIOS")
                                                       : ReadKey("AD_TAPJOY_ANDROID_API_KEY", "tapjoyAndroid");
    const Value interval = LuaMap::Get("PENDING_REWARD_POOLING_INTERVAL");
    // Anything but a number keeps the default of 60. The constructor reads this before it starts
    // the poll, which takes the interval only once.
    if (interval.IsNumber()) REWARD_POOLING_INTERVAL = interval.As<int>();
}

// Replaces all three placements, including an offer wall that ShowOfferWall made before the
// connect, and gives later failures a full set of retries.
void AdVendor_TapJoy::HandleConnectSuccess() {
    Log::Info("----------------- TapJoy Connect Success -----------------");
    retryCount = 0;
    Client::SetUserId(PlayerId());
    rewardedVideo = std::make_shared<AdPlacement>(PLACEMENT_REWARDED_VIDEO, Kind::Video);
    interstitials = std::make_shared<AdPlacement>(PLACEMENT_INTERSTITIALS, Kind::Interstitial);
    offerWall = std::make_shared<AdPlacement>(PLACEMENT_OFFERWALL, Kind::OfferWall);
    for (const Placement& placement : {rewardedVideo, interstitials, offerWall}) placement->RequestContent();
}

void AdVendor_TapJoy::HandleConnectFailure() {
    // The count rises before the test: failures 1 to 9 each connect again and the tenth gives up,
    // which makes ten attempts with the first one.
    if (++retryCount < MAX_RETRY_COUNT) Client::Connect(API_KEY);
}

void AdVendor_TapJoy::HandleRequestResult(const AdPlacement& placement) {
    // A request can succeed and still bring nothing, so the content decides and not which of the
    // two events arrived. The event for an empty wall is what lets Ads switch to the other vendor.
    // CloseVideo does nothing when no video is waiting, as after the requests made on connect.
    if (placement.IsContentAvailable()) return;
    if (placement.Name() == PLACEMENT_OFFERWALL) AdEvent::Emit(AdEvent::NO_OFFERWALL_CONTENT, kSender);
    if (placement.Name() == PLACEMENT_REWARDED_VIDEO) CloseVideo();
}

void AdVendor_TapJoy::EnableRewardPolling() const {
    const auto poll = Timer::Create(static_cast<float>(REWARD_POOLING_INTERVAL))->Tag("tapjoy_reward_poll")->Unique();
    poll->OnStep(&OnOfferWallCreditsReceived)->OnStep()->Start();
}

/// The backend adds the payouts to the account in a change of their own, so a reply that is lost costs nothing: the
/// change is sent again and answered with the same payouts. One asking at a time, however long it waits for an answer.
void AdVendor_TapJoy::OnOfferWallCreditsReceived() {
    if (std::exchange(s_isAsking, true)) return;
    GoodsChanges::Ask({{"pendingRewards", true}}, [](const nlohmann::ordered_json& outcome) {
        // Cleared before the reply is read, so that trouble with one reply cannot block the polls
        // after it.
        s_isAsking = false;
        const auto rewards = ReadRewards(outcome.contains("gifts") ? outcome["gifts"].dump() : "[]");
        if (!rewards.empty()) AdEvent::Emit(AdEvent::OFFER_WALL_CREDITS_RECEIVED, {}, {.rewards = rewards});
    });
}

std::vector<AdPendingReward> AdVendor_TapJoy::ReadRewards(const std::string& reply) {
    const JsonText::Json list = JsonText::Read(reply);
    std::vector<AdPendingReward> rewards;
    if (!list.is_array()) return rewards;
    for (const JsonText::Json& entry : list) {
        const int amount = ParseWholeNumber(JsonText::Member(entry, "amount")).value_or(0);
        // An entry needs both a currency and an amount other than 0: of coins 5, coins 0 and an
        // amount of 3 without currency, only coins 5 is kept.
        if (amount != 0 && entry.contains("currency")) rewards.push_back({JsonText::Member(entry, "currency"), amount});
    }
    return rewards;
}

bool AdVendor_TapJoy::HasContent(const Placement& placement) {
    // The placements are null until the first connect, so the pointer is tested before it is used.
    return Client::IsConnected() && placement && placement->IsContentAvailable();
}

void AdVendor_TapJoy::Show(AdPlacement& placement) {
    // Sent again for each show, since the current player may not be the one who was there at the
    // connect.
    Client::SetUserId(PlayerId());
    placement.ShowContent();
    placement.RequestContent();
}

bool AdVendor_TapJoy::ShowAd(const Value&) {
    if (interstitials) Show(*interstitials);
    return interstitials != nullptr;
}

void AdVendor_TapJoy::ShowIncentivizedAd(Action OnComplete, Action OnCancel) {
    BeginVideo(std::move(OnComplete), std::move(OnCancel));
    // Asked before Show, which requests new content and so can change the answer. Without a video
    // Show still runs, for the sake of that request, and CloseVideo then runs the cancel callback
    // that BeginVideo has just stored.
    const bool hasVideo = IsAvailable();
    if (rewardedVideo) Show(*rewardedVideo);
    if (!hasVideo) CloseVideo();
}

void AdVendor_TapJoy::ShowOfferWall(CreditsCallback OnComplete) {
    // The wall can be asked for before any connect has succeeded, when no placement exists yet.
    if (!offerWall) offerWall = std::make_shared<AdPlacement>(PLACEMENT_OFFERWALL, Kind::OfferWall);
    BeginOfferWall(std::move(OnComplete));
    Show(*offerWall);
}

} // namespace Trevalon
