#pragma once

#include "game/shell/ui/View.h"

namespace Trevalon {

struct RaceEvent;

/// What the race screen puts on around the podium: fireworks over the winner and, once the player stands there, the
/// store's button, the running promotion and the ads.
class PodiumOffers : public View {
public:
    void OnButton_Shop();
    void OnButton_Reward();

private:
    void OnViewShow() override;
    void OnViewHide() override;

    void OnReachedPlatform(const RaceEvent& e);
    void StartFireworks(Vec3 location);
    void SpawnFireworks() const;
    void ShowShopButton();

    void SetupAds();
    void OnAdWatched();
    static void ClaimAdReward();

    /// Rewards claimed on this podium.
    static inline int MoreAdsDisplayed = 0;
    /// Podiums since the game was started.
    static inline int EarnCoinsButtonImpressions = 0;

    Vec3 m_fireworksLocation{0};
};

} // namespace Trevalon
