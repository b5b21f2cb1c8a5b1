/*
 * Takes diamonds for purchases and offers them as rewards behind a claim dialog. A video reward is
 * credited in the claim callback, not when the video ends.
 */
#include "game/screens/store/Diamonds.h"

#include "game/ads_analytics/AdEvent.h"
#include "game/core/Helpers.h"
#include "game/core/localization/L.h"
#include "game/economy/ledger/Reward.h"
#include "game/economy/ledger/Store.h"
#include "game/screens/ShopText.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {

std::string Diamonds::Text(int amount) { return std::to_string(amount) + ShopText::Icon(ShopText::kDiamond); }

bool Diamonds::SpendOrShop(int price) {
    // A balance equal to the price is enough: with 50 diamonds a price of 50 is taken, while 51
    // opens the shop and takes nothing.
    if (Store::GetItemBalance("diamonds") < price) {
        ViewManager::Show("ShopOverlay", "Diamonds");
        return false;
    }
    Store::Take("diamonds", price);
    return true;
}

void Diamonds::OfferClaim(int amount, std::function<void()> claim) {
    const std::string message = Helpers::Replace(L::T("offer_wall_reward_message"), "{reward}", Text(amount));
    ViewManager::ShowNotificationDialog(message, L::T("claim"), std::move(claim));
}

void Diamonds::EarnByVideo(const std::string& placement, const std::string& rewardID) {
    const auto offerReward = [rewardID] {
        // Looked up only once the video has ended. An unknown id or a reward without gifts opens
        // no dialog.
        const auto reward = Store::GetRewardById(rewardID);
        if (reward && !reward->Gifts.empty())
            OfferClaim(reward->Gifts[0].Amount, [rewardID] { Store::GiveReward(rewardID); });
    };
    AdEvent::Emit(AdEvent::ADS_SHOW_INCENTIVIZED, {}, {.placement = placement, .OnComplete = offerReward});
}

} // namespace Trevalon
