/*
 * Reacts to racers reaching the podium with fireworks, a shop button, a promotion badge and ads.
 * OnViewShow hides the offers and subscribes, so what follows starts from an event. A rewarded ad
 * runs from OnButton_Reward through OnAdWatched to ClaimAdReward, the step that gives the reward
 * and may then open an offer for another ad. OnViewHide stops the view's own timers and the shop
 * button's tween.
 */
#include "game/race/results/PodiumOffers.h"

#include "engine/app/Device.h"
#include "engine/app/Random.h"
#include "engine/reflect/Reflect.h"
#include "game/ads_analytics/AdEvent.h"
#include "game/ads_analytics/UserGameEventAnalytics.h"
#include "game/ads_analytics/ads/Ads.h"
#include "game/ads_analytics/ads/AdsMap.h"
#include "game/backend/User.h"
#include "game/characters/Character.h"
#include "game/core/Helpers.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/localization/L.h"
#include "game/core/timing/Timer.h"
#include "game/economy/ledger/Reward.h"
#include "game/economy/ledger/Store.h"
#include "game/screens/home/PromotionBadge.h"
#include "game/shell/ConnectionIntegrity.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {
namespace {

constexpr auto kAdReward = "watch_ad";
constexpr auto kPromotionBadge = "PromotionMinimized";
constexpr float kSecondsToShopButton = 1;
constexpr float kSecondsToInterstitial = 1;
constexpr float kSecondsToNextAdOffer = 0.03f;

// A missing reward or one without gifts counts as 0, which callers take as no ad reward: the label
// stays empty and no claim dialog opens.
int CoinsPerAd() {
    const auto reward = Store::GetRewardById(kAdReward);
    return reward && !reward->Gifts.empty() ? reward->Gifts.front().Amount : 0;
}

std::string WithCoinsPerAd(const char* term, const char* placeholder) {
    return Helpers::Replace(L::T(term), placeholder, fmt::format(R"({}<sprite="icons" index=6>)", CoinsPerAd()));
}

Tween Pop(Ref<SceneObject> button) {
    // The scale is reset first, so a punch cut short earlier can't leave the button at an odd
    // size.
    button->GetTransform()->SetLocalScale(Vec3(1));
    return Tween::PunchScale(button->GetTransform(), Vec3(0.6f), 0.6f, 5, 0.2f);
}

} // namespace

REFLECT(PodiumOffers, View)
    .Method("OnButton_Shop", &PodiumOffers::OnButton_Shop)
    .Method("OnButton_Reward", &PodiumOffers::OnButton_Reward);

void PodiumOffers::OnViewShow() {
    MoreAdsDisplayed = 0;
    for (const char* offer : {"Button_Reward", "Button_Shop", kPromotionBadge}) SetChildActive(offer, false);
    SetLabel("Text_RewardRace", CoinsPerAd() == 0 ? "" : WithCoinsPerAd("earn_coins", "{coins}"));
    SetButtonAction(kPromotionBadge, [] {
        if (ConnectionIntegrity::IsOnlineWithDialog()) PromotionBadge::OpenOffer();
    });

    On(RaceEvent::PLAYER_REACHED_PLATFORM, &PodiumOffers::OnReachedPlatform);
    On<RaceEvent>(RaceEvent::LOCAL_PLAYER_REACHED_PLATFORM, &PodiumOffers::SetupAds);
    On<AdEvent>(AdEvent::USER_WATCH_MORE_REWARDED, &PodiumOffers::OnButton_Reward);
}

void PodiumOffers::OnViewHide() {
    Timer::StopOwnedBy(this);
    // The delayed tween could otherwise still switch the shop button on after the view is hidden.
    Tween::Of(FindChild("Button_Shop")->GetTransform()).Kill();
}

void PodiumOffers::OnReachedPlatform(const RaceEvent& e) {
    // Places count from 0, so a winner gets fireworks whoever it is; the rest is only for the
    // character marked IsPlayer.
    if (e.playerFinishData["place"].As<int>() == 0) StartFireworks(e.playerFinishData["finishPosition"].As<Vec3>());
    if (!e.character || !e.character->IsPlayer) return;
    ShowShopButton();
    FindChild<PromotionBadge>(kPromotionBadge)->SetupPromotionsEvents();
}

void PodiumOffers::StartFireworks(Vec3 location) {
    m_fireworksLocation = location;
    const auto volleys = Timer::Create(2)->RandomizeTime(0.5f, 2)->Tag("fireworks")->Unique()->Owner(this);
    volleys->OnStep(Bind([this] { SpawnFireworks(); }))->Start();
    // One volley goes up at once; the timer brings the rest until OnViewHide stops it.
    SpawnFireworks();
}

void PodiumOffers::SpawnFireworks() const {
    const int x = Random::Range(-5, 5), y = Random::Range(5, 9);
    PlayerEvent::Emit(PlayerEvent::ON_FIREWORKS, {}, {.Position = m_fireworksLocation + Vec3(x, y, 0)});
}

void PodiumOffers::ShowShopButton() {
    SetTerm("Text_Home_Shop", "home_shop");
    const Ref<SceneObject> button = FindChild("Button_Shop");
    Pop(button).Delay(kSecondsToShopButton).OnStart([button] { button->SetActive(true); });
}

void PodiumOffers::OnButton_Shop() { ViewManager::Show("ShopOverlay"); }

void PodiumOffers::SetupAds() {
    if (User::Current->analytics->games_played > 1) {
        const auto request = [] {
            AdEvent::Emit(AdEvent::ADS_SHOW_INTERSTITIAL, {}, {.placement = AdsMap::AD_POST_RACE_INTERSTITIAL});
        };
        Timer::Wait(kSecondsToInterstitial, request)->Owner(this)->Start();
    }
    // With a limit of 3 the button has its turn on counts 0, 3 and 6; a limit of 0 or less is
    // raised to 1 and gives every podium a turn. The count moves on even when no vendor is ready,
    // so a lost turn isn't made up.
    const bool isItsTurn = EarnCoinsButtonImpressions++ % std::max(1, Ads::POST_RACE_REWARD_BUTTON_LIMIT) == 0;
    if (!isItsTurn || !(Ads::GetFirstReadyVendor() || Device::IsEditor())) return;
    SetChildActive("Button_Reward", true);
    Pop(FindChild("Button_Reward"));
}

void PodiumOffers::OnButton_Reward() {
    AdEvent::Emit(AdEvent::ADS_SHOW_INCENTIVIZED, {},
                  {.placement = AdsMap::AD_POST_RACE_REWARD, .OnComplete = Bind(&PodiumOffers::OnAdWatched)});
}

void PodiumOffers::OnAdWatched() {
    if (CoinsPerAd() <= 0) return;
    ViewManager::ShowNotificationDialog(WithCoinsPerAd("ad_coins_reward_message", "{reward}"), L::T("claim"),
                                        ClaimAdReward);
}

void PodiumOffers::ClaimAdReward() {
    Store::GiveReward(kAdReward);
    // With a limit of 2, the first and second claims open another offer and the third doesn't. The
    // reward has been given by then, also to a user marked paid, who gets no further offer.
    if (++MoreAdsDisplayed > Ads::WATCH_MORE_REWARDED_LIMIT || User::Current->paid) return;
    Timer::Wait(kSecondsToNextAdOffer, [] { ViewManager::Show("MoreFreeDiamonds"); })->Start();
}

} // namespace Trevalon
