/*
 * Translates ad events into calls on Ads and pays out rewards. A request passes Admit, which
 * counts it, filters it and reports it to the analytics, before Ads sees it. Opening and closing
 * events mute and restore the mixer. Credited rewards collect in pendingRewards until one of
 * kRewardScreens is visible. Init subscribes all of this once, after the filters are read.
 */
#include "game/ads_analytics/ads/AdsMap.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "game/ads_analytics/Analytics.h"
#include "game/ads_analytics/ads/Ads.h"
#include "game/audio_fx/Audio.h"
#include "game/backend/User.h"
#include "game/core/Helpers.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/core/lua/LuaMap.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/cards/SkillCards.h"
#include "game/economy/cards/UserCards.h"
#include "game/economy/ledger/Store.h"
#include "game/shell/ui/ViewManager.h"
#include "game/social/Notifications.h"

namespace Trevalon {
namespace {

constexpr auto kObserver = "AdsMap";
constexpr auto kMasterVolume = "MasterVolume";
constexpr float kSilence = -120;
constexpr int kNeverShown = -1;
constexpr float kToastFadeSeconds = 4;
constexpr float kToastSeconds = 6;

/// Where a toast about a reward makes sense.
constexpr const char* kRewardScreens[] = {"Shop", "ShopOverlay", "Race"};

struct Currency {
    const char* id;
    int icon;
};
constexpr Currency kDiamonds{"diamonds", 4}, kCoins{"coins", 6}, kScrolls{"scrolls", 7};

int Total(const std::vector<AdPendingReward>& rewards, const Currency& currency) {
    // Sums in 64 bits, so that several large amounts cannot overflow an int on the way. Coins 50,
    // diamonds 5 and coins 70 give 120 for coins.
    std::int64_t total = 0;
    for (const AdPendingReward& reward : rewards) total += reward.currency == currency.id ? reward.amount : 0;
    return Value(total).As<int>();
}

void GiveCards(int count) {
    for (const std::string& id : SkillCards::GetRandomCards(count)) UserCards::Give(id, 1);
    // One sync after the loop covers all the cards given in it.
    UserEconomy::SyncCardsPurchases();
}

} // namespace

void AdsMap::Init() {
    if (std::exchange(IsInitialized, true)) return;
    InitFilters();
    SubscribeSilence();
    SubscribeRequests();
    SubscribeRewards();
}

void AdsMap::InitFilters() {
    filters.clear();
    for (const std::string placement :
         {AD_CARDS_VIEW_FREE_CARDS, AD_SKIP_DAILY_QUEST, AD_POST_RACE_REWARD, AD_POST_RACE_INTERSTITIAL,
          AD_GEAR_PACK_TAB, AD_DIAMOND_PACK_TAB, AD_DIAMOND_PACK_NOT_ENOUGH, AD_OFFERWALL}) {
        const Value filter = LuaMap::Get("FILTER_" + placement);
        // A filter of 0 is left out, because ApplyFilter divides by the number. A placement
        // without an entry is not filtered.
        if (filter.IsNumber() && filter.As<int>() != 0) filters[placement] = filter.As<int>();
    }
}

void AdsMap::SubscribeSilence() {
    GameEvent::On<AdEvent>(kObserver, AdEvent::INTERSTITIAL_OPENED, [] {
        if (!Audio::mixer) return;
        // Only the first opening stores the volume. A second one before the close would store
        // kSilence, and the game would stay mute after the ad.
        if (!s_volumeToRestore) s_volumeToRestore = Audio::mixer->GetFloat(kMasterVolume);
        Audio::mixer->SetFloat(kMasterVolume, kSilence);
    });
    GameEvent::On<AdEvent>(kObserver, AdEvent::INTERSTITIAL_CLOSED, [] {
        // Taking the value out makes a close without a stored volume, or a repeated one, do
        // nothing.
        if (const auto volume = std::exchange(s_volumeToRestore, std::nullopt))
            Audio::mixer->SetFloat(kMasterVolume, *volume);
    });
}

void AdsMap::SubscribeRequests() {
    GameEvent::On<AdEvent>(kObserver, AdEvent::ADS_SHOW_INCENTIVIZED, [](const AdEvent& e) {
        if (Admit(e.placement)) Ads::ShowIncentivizedAd(e.OnComplete, e.OnCancel);
    });
    GameEvent::On<AdEvent>(kObserver, AdEvent::ADS_SHOW_INTERSTITIAL, [](const AdEvent& e) {
        // The paid test comes first, so such a player's request is neither counted nor reported.
        if (!User::Current->paid && Admit(e.placement)) Ads::ShowAd({});
    });
    GameEvent::On<AdEvent>(kObserver, AdEvent::ADS_SHOW_OFFERWALL, [](const AdEvent& e) {
        if (Admit(e.placement)) Ads::ShowOfferWall(e.OnCompleteWithResult);
    });
}

void AdsMap::SubscribeRewards() {
    GameEvent::On<AdEvent>(kObserver, AdEvent::OFFER_WALL_CREDITS_RECEIVED, [](const AdEvent& e) {
        if (e.rewards.empty()) return;
        pendingRewards.insert(pendingRewards.end(), e.rewards.begin(), e.rewards.end());
        // With none of these screens visible the rewards stay queued, and the VIEW_SHOWING handler
        // below pays them when one appears.
        if (std::ranges::any_of(kRewardScreens, &ViewManager::IsViewVisible)) ShowPendingRewards();
    });
    GameEvent::On<UIEvent>(kObserver, UIEvent::VIEW_SHOWING, [](const UIEvent& e) {
        if (std::ranges::count(kRewardScreens, e.viewName) > 0) ShowPendingRewards();
    });
}

bool AdsMap::Admit(const std::string& placement) {
    // Counted before the filter, which works on the number of the current request; the analytics
    // hear only of admitted ones.
    AddImpression(placement);
    if (ApplyFilter(placement)) return false;
    Analytics::SendActionEvent("ADS", placement);
    return true;
}

int AdsMap::GetImpressions(const std::string& placement) {
    // Uses find, since the index operator would add an entry for each placement that is merely
    // asked about.
    const auto found = impressions.find(placement);
    return found == impressions.end() ? 0 : found->second;
}

bool AdsMap::ApplyFilter(const std::string& placement) {
    const auto filter = filters.find(placement);
    if (filter == filters.end()) return false;
    // With a filter of 3, requests 1 and 2 leave a remainder and are dropped, and request 3
    // passes, as does request 6. The value -1 needs its own test: any count modulo -1 is 0, which
    // would let every request through.
    return filter->second == kNeverShown || GetImpressions(placement) % filter->second != 0;
}

void AdsMap::ShowPendingRewards() {
    // Taken first, since paying emits events that can lead back here.
    const std::vector<AdPendingReward> rewards = std::exchange(pendingRewards, {});
    std::vector<std::string> texts;
    for (const Currency* currency : {&kDiamonds, &kCoins, &kScrolls}) {
        const int amount = Total(rewards, *currency);
        if (amount == 0) continue;
        // The toast shows the amount followed by the currency's icon, so 120 coins become the
        // number 120 and sprite 6.
        texts.push_back(fmt::format(R"({}<sprite="icons" index={}>)", amount, currency->icon));
        // The backend added the currencies in the change that fetched them; scrolls are cards that the game draws.
        if (currency == &kScrolls) GiveCards(amount);
    }
    // The usual case when a reward screen opens with nothing pending.
    if (texts.empty()) return;

    // Follows the order of the loop and not that of arrival: diamonds, coins, scrolls, separated
    // by commas in the place of {reward}.
    const std::string list = fmt::to_string(fmt::join(texts, ", "));
    Notifications::Show(Helpers::Replace(L::T("offer_wall_pending_reward"), "{reward}", list), kToastFadeSeconds,
                        kToastSeconds);
}

} // namespace Trevalon
