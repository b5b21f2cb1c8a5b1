/*
 * Describes and pays a single reward. XP, coins and diamonds carry their amount as digits, while
 * REWARD carries the id of a Store reward whose gift depends on the level. The getters serve the
 * display, and Apply passes the same data to the handler for its kind, which changes the user or
 * the store.
 */
#include "game/quests/achievements/AchievementReward.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/Reflect.h"
#include "game/backend/User.h"
#include "game/core/WholeNumber.h"
#include "game/economy/GoodsChanges.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/ledger/Reward.h"
#include "game/economy/ledger/Store.h"

namespace Trevalon {
namespace {

using Kind = AchievementRewardType;

// Text that is no whole number pays 0 instead of failing.
int Amount(const std::string& digits) { return ParseWholeNumber(digits).value_or(0); }

void GiveCurrency(const std::string& currency, const std::string& amount) {
    // The sync follows the gift so that it covers the new balance.
    Store::Give(currency, Amount(amount));
    UserEconomy::SyncVirtualItemPurchases();
}

std::string DescribeGift(const std::string& rewardID, int level, std::string (*describe)(const RewardGift&)) {
    const auto reward = Store::GetRewardById(rewardID);
    if (!reward) return {};
    // The Store keys gifts by the level as text, so level 2 asks for "2".
    const RewardGift* gift = reward->GetGiftForLevel(std::to_string(level));
    return gift ? describe(*gift) : "0";
}

} // namespace

REFLECT_ENUM(AchievementRewardType, {"XP", Kind::XP}, {"REWARD", Kind::REWARD}, {"COINS", Kind::COINS},
             {"DIAMONDS", Kind::DIAMONDS});
REFLECT(AchievementReward).Field("type", &AchievementReward::type).Field("reward", &AchievementReward::reward);

std::string AchievementReward::GetReward(int level) const {
    // The digits are returned as written, without being parsed, so the display can show text that
    // would pay 0.
    if (type != Kind::REWARD) return reward;
    return DescribeGift(reward, level, [](const RewardGift& gift) { return std::to_string(gift.Amount); });
}

std::string AchievementReward::GetRewardType(int level) const {
    if (type != Kind::REWARD) return EnumName(type);
    return DescribeGift(reward, level, [](const RewardGift& gift) { return gift.ItemID; });
}

void AchievementReward::Apply(int level) const {
    // Without a default case, compilers can warn when a new kind has no handler.
    switch (type) {
        case Kind::XP: return AchievementRewardHandlers::XP(reward);
        case Kind::REWARD: return AchievementRewardHandlers::REWARD(reward, std::to_string(level));
        case Kind::COINS: return AchievementRewardHandlers::COINS(reward);
        case Kind::DIAMONDS: return AchievementRewardHandlers::DIAMONDS(reward);
    }
}

void AchievementRewardHandlers::XP(const std::string& xp) {
    // With nobody logged in, the XP is dropped, not kept for later.
    if (!User::Current) return;
    User::Current->AddXP(Amount(xp));
    GoodsChanges::Send();
}

void AchievementRewardHandlers::REWARD(const std::string& rewardID, const std::string& level) {
    // Likewise, nothing is given while there is no inventory.
    if (Store::Inventory()) Store::GiveRewardForLevel(rewardID, level);
}

void AchievementRewardHandlers::COINS(const std::string& coins) { GiveCurrency("coins", coins); }

void AchievementRewardHandlers::DIAMONDS(const std::string& diamonds) { GiveCurrency("diamonds", diamonds); }

} // namespace Trevalon
