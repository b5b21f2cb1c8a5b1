#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/economy/ledger/IStoreEvents.h"

namespace Trevalon {

/// The game's side of the Store: it loads the economy script, keeps the balances in the player's record, and turns
/// what happens in the ledger into shop events, analytics and saves.
class UserEconomy : public IStoreEvents {
public:
    static constexpr auto FILENAME = "economy.lua";

    static constexpr auto CATEGORY_CURRENCY = "currency";
    static constexpr auto CATEGORY_CHARACTERS = "character";
    static constexpr auto CATEGORY_PETS = "pet";
    static constexpr auto CATEGORY_CARDPACKS = "cardpack";
    static constexpr auto CATEGORY_COINS = "coins";

    /// Of the script that ran last.
    static inline std::string version = "0";
    static inline bool IsInitialized = false;
    /// Whether a start-up of this process has come as far as a complete market catalogue.
    static inline bool MarketSourceParsed = false;

    /// Once per process. The catalogue is empty until a script is compiled.
    static void Init();
    static void InitStore();

    /// Compiles a script from the backend and keeps it for later starts.
    static void FromRemoteSource(const std::string& economyDataSource);
    static void CompileRemote(const std::string& source);
    static void SaveLocal(const std::string& economyDataSource);
    /// Compiles the kept script, if there is one.
    static void CompileLocal();
    static void Ready();

    /// Replaces all balances and claim counts with those of a player record. A record that is read before there is a
    /// catalogue is held, and its balances appear when the script has been compiled.
    static void BalanceFromJSON(const std::string& json);
    /// Adds "economy" to a player record.
    static void ToJSONWriter(nlohmann::ordered_json& w);
    static nlohmann::ordered_json AsRemoteData();

    /// Saves and sends what the ledger changed, at once rather than at the end of the frame.
    static void SyncVirtualItemPurchases();
    /// The same, and marks the player as paying.
    static void SyncInAppPurchases();
    /// Call it after `UserCards::Give`.
    static void SyncCardsPurchases();

    /// Grants the one-time rewards that the player has not had yet.
    static void CheckDueRewards();
    /// Offers a new player's first gear pack, until it has been taken.
    static void GiveOneFreeGear();
    /// The cards of the card pack that was bought last: a bought pack is opened in the same change as its price,
    /// before "ITEM_PURCHASE_SUCCESS", and the screens show these.
    static inline std::vector<std::string> OpenedPack;

    /// Opens a card pack, without charging for it, and gives the ids of its cards.
    static std::vector<std::string> OnBuyNewCardPack(const VirtualItem& item);
    static void GiveCardsPack(const std::string& packID);

private:
    void OnNewItemAdded(const VirtualItem&) override {}
    void OnItemBalanceUpdated(const std::string& itemID, int newBalance) override;
    void OnPurchaseCompleted(const std::string& itemID, int amount) override;
    void OnPurchaseFailed(const std::string& itemID, StoreErrorCode errorCode) override;
    void OnRewardGive(const Reward& r) override;
    void OnGiftGive(const RewardGift& r) override;

    static inline std::shared_ptr<UserEconomy> s_instance;
};

} // namespace Trevalon
