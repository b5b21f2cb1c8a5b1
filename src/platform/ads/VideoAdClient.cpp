/*
 * Decides from the user id, the listed units and the pause state whether a unit can be shown, and
 * passes the reports of HouseAd on to the handlers. Videos and offer walls are checked when shown,
 * while an interstitial has to be loaded first and is then shown once.
 */
#include "platform/ads/VideoAdClient.h"

#include <algorithm>

#include "platform/ads/HouseAd.h"

namespace platform {
namespace {

using Unit = VideoAdClient::Unit;

VideoAdClient::Events events;
std::string userId;
std::vector<Unit> servedUnits;
bool isPaused = false;
bool isInterstitialLoaded = false;

bool Serves(Unit unit) { return !isPaused && !userId.empty() && std::ranges::count(servedUnits, unit) > 0; }

} // namespace

void VideoAdClient::SetEvents(Events handlers) { events = std::move(handlers); }

void VideoAdClient::SetUserId(std::string id) { userId = std::move(id); }

void VideoAdClient::Init(const std::string& appKey, std::vector<Unit> units) {
    // An empty key leaves the units as they were, which is none before the first call with a key.
    if (!appKey.empty()) servedUnits = std::move(units);
}

void VideoAdClient::SetPaused(bool paused) { isPaused = paused; }

bool VideoAdClient::IsRewardedVideoAvailable() { return Serves(Unit::RewardedVideo); }

void VideoAdClient::ShowRewardedVideo() {
    if (!IsRewardedVideoAvailable()) return HouseAd::Report(events.videoClosed);
    HouseAd::Show(HouseAd::Kind::Video, {events.videoOpened, [](int) { events.videoRewarded(); }, events.videoClosed});
}

bool VideoAdClient::IsInterstitialReady() { return isInterstitialLoaded; }

void VideoAdClient::LoadInterstitial() {
    // Judged when the report runs, so a load that cannot be served also clears an earlier one.
    HouseAd::Report([] { isInterstitialLoaded = Serves(Unit::Interstitial); });
}

void VideoAdClient::ShowInterstitial() {
    if (std::exchange(isInterstitialLoaded, false)) HouseAd::Show(HouseAd::Kind::Interstitial, {});
}

bool VideoAdClient::IsOfferWallAvailable() { return Serves(Unit::OfferWall); }

void VideoAdClient::ShowOfferWall() {
    if (!IsOfferWallAvailable()) return HouseAd::Report(events.offerWallClosed);
    // An offer of 50 credits arrives as the entry "credits" with the text "50".
    const auto credit = [](int credits) { events.offerWallCredited({{"credits", std::to_string(credits)}}); };
    HouseAd::Show(HouseAd::Kind::OfferWall, {events.offerWallOpened, credit, events.offerWallClosed});
}

} // namespace platform
