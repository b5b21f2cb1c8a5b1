#pragma once

#include "game/economy/gear/GearItem.h"
#include "game/economy/promotions/PromotionModel.h"

namespace Trevalon {

/// Decides which special offer runs and for how long, by the server's clock and across restarts. At most one runs at a
/// time, and the next is picked at a later boot, after a pause. Screens follow it through PromotionEvent.
class Promotions {
public:
    static inline std::vector<PromotionModel::Ptr> AvailableModels;
    /// Seconds between two offers. The economy script may set this and the next as globals.
    static inline int MINIMUM_PROMOTION_REFRESH_TIME = 79200;
    static inline int PROMOTIONS_START_AT_SESSION = 2;

    /// At every boot, before the economy script runs. Scheduling begins when the boot is complete.
    static void Init();
    /// Null for a table that is no offer.
    static PromotionModel::Ptr RegisterPromotionModel(const Value& table);
    /// Null when none runs.
    static const PromotionModel::Ptr& ActivePromotion() { return s_active; }

    /// Hands out what a paid offer holds, ends it and closes its screen.
    static void OnSaleCompleted(PromotionModel::Ptr offer);
    static void AwardPromotionContent(const std::vector<PromotionRewardModel>& contents);
    static void AwardScrolls(const PromotionRewardModel& reward);
    /// The items join the inventory from the reply to the offer's Purchase.
    static GearItem::List AwardGear(const PromotionRewardModel& reward);

private:
    static constexpr int MAX_NUM_SYNC_RETRIES = 3;

    static void RemoteTimeSync();
    static void OnRemoteTimeSync();
    static void StartPromotionsLogic();
    static void LoadUsedModelIDS();
    static bool HasPendingPromotion();
    static int IsWithinPromotionAvailability();
    static void ResumePendingPromotion();
    static bool CheckForExpiration(const PromotionModel::Ptr& offer);
    static void PickNewPromotionIn(int seconds);
    static void PickNewPromotion();
    static std::vector<PromotionModel::Ptr> Candidates();
    static bool OwnershipFilter(const PromotionModel& model, const char* marker);
    static void ActivatePromotion(const PromotionModel::Ptr& offer);
    static void StartExpirationCountdown(const PromotionModel::Ptr& offer);
    static void Tick(const PromotionModel::Ptr& offer);
    static void ExpirePromotion(PromotionModel::Ptr offer);

    static inline PromotionModel::Ptr s_active;
    /// The offers that have had their turn in this round.
    static inline std::vector<std::string> UsedModelIDS;
    static inline std::string lastUsedPromotionID;
    /// Time syncs that have not answered yet.
    static inline int SYNC_RETRIES = 0;
    static inline std::string TIME_SAVE_KEY;
};

} // namespace Trevalon
