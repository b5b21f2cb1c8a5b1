#pragma once

#include <string>

namespace Trevalon {

enum class AchievementRewardType { XP, REWARD, COINS, DIAMONDS };

/// One thing that an achievement level or a daily quest pays.
struct AchievementReward {
    AchievementRewardType type = AchievementRewardType::XP;
    /// The amount in digits. For REWARD, the id of a Store reward, of which `level` picks the gift.
    std::string reward;

    /// The amount. For REWARD these two give nothing without the reward, and "0" without a gift.
    std::string GetReward(int level) const;
    /// The kind's name, or the gift's item. In lower case it names the icon and the reward row.
    std::string GetRewardType(int level) const;
    void Apply(int level) const;
};

/// Pays each kind of reward, then saves and sends what it changed.
class AchievementRewardHandlers {
public:
    static void XP(const std::string& xp);
    static void REWARD(const std::string& rewardID, const std::string& level);
    static void COINS(const std::string& coins);
    static void DIAMONDS(const std::string& diamonds);
};

} // namespace Trevalon
