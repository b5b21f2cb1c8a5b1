#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

/// Stands in for the client of the network that serves rewarded videos, interstitials and the second offer wall.
/// It reaches no outside service and shows house cards.
class VideoAdClient {
public:
    enum class Unit { Interstitial, OfferWall, RewardedVideo };

    struct Events {
        std::function<void()> videoOpened, videoRewarded, videoClosed;
        std::function<void()> offerWallOpened;
        /// The entry "credits" holds the amount.
        std::function<void(const std::map<std::string, std::string>&)> offerWallCredited;
        std::function<void()> offerWallClosed;
    };

    static void SetEvents(Events events);
    static void SetUserId(std::string id);
    /// Nothing is available without a key and a user id, for a unit that is not listed, or while the app is paused.
    static void Init(const std::string& appKey, std::vector<Unit> units);
    static void SetPaused(bool paused);

    static bool IsRewardedVideoAvailable();
    /// One that cannot be shown is only reported as closed.
    static void ShowRewardedVideo();

    static bool IsInterstitialReady();
    static void LoadInterstitial();
    static void ShowInterstitial();

    static bool IsOfferWallAvailable();
    static void ShowOfferWall();
};

} // namespace platform
