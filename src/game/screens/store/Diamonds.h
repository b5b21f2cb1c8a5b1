#pragma once

#include <functional>
#include <string>

namespace Trevalon {

/// The ways in which screens take diamonds from the player and hand them out.
class Diamonds {
public:
    /// The store's reward for watching a video.
    static constexpr auto kVideoReward = "diamond_pack_ads";

    /// The amount, with the diamond's picture after it.
    static std::string Text(int amount);
    /// Takes the price from the ledger, and leaves sending it to the Purchase that follows, so that the price and what
    /// it buys are one request. For a player who has too few it opens the store's diamonds, and gives false.
    static bool SpendOrShop(int price);
    /// Opens a dialog that can only be left by claiming.
    static void OfferClaim(int amount, std::function<void()> claim);
    /// Asks for a video at that placement, and offers the store's reward once it has been watched.
    static void EarnByVideo(const std::string& placement, const std::string& rewardID = kVideoReward);
};

} // namespace Trevalon
