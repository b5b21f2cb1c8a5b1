#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/Files.h"
#include "engine/app/Resources.h"
#include "game/backend/HTTP.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/core/DeploymentSettings.h"
#include "game/economy/GameBalance.h"
#include "game/economy/GoodsChanges.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/cards/SkillCards.h"
#include "game/economy/cards/UserCards.h"
#include "game/economy/gear/Gear.h"
#include "game/economy/gear/GearPack.h"
#include "game/economy/ledger/Store.h"
#include "game/economy/promotions/Promotions.h"
#include "game/screens/store/Diamonds.h"
#include "game/shell/ui/ViewManager.h"
#include "server/store/Database.h"
#include "support/engine/EngineTest.h"
#include "support/game/DroppingProxy.h"
#include "support/game/Screens.h"
#include "support/game/ShippedEconomy.h"
#include "support/game/TestBackend.h"
#include "support/server/TestServer.h"

using namespace Trevalon;
using support::TestBackend;
using Json = nlohmann::ordered_json;

namespace {

/// What the server says that the player has.
struct Holdings {
    int coins = 0, diamonds = 0, heroes = 0, cards = 0, gear = 0, unlockedGear = 0, slots = 0;

    bool operator==(const Holdings&) const = default;

    Holdings operator+(const Holdings& change) const {
        return {coins + change.coins, diamonds + change.diamonds,         heroes + change.heroes, cards + change.cards,
                gear + change.gear,   unlockedGear + change.unlockedGear, slots + change.slots};
    }

    friend std::ostream& operator<<(std::ostream& out, const Holdings& h) {
        return out << fmt::format("{} coins, {} diamonds, {} heroes, {} cards, {} gear ({} unlocked), {} slots",
                                  h.coins, h.diamonds, h.heroes, h.cards, h.gear, h.unlockedGear, h.slots);
    }
};

Holdings OnServer() {
    const Json account = TestBackend::AccountData();
    Holdings held;
    for (const auto& [id, count] : account["economy"]["items"].items()) {
        if (id == "coins") held.coins = count;
        if (id == "diamonds") held.diamonds = count;
        if (id.starts_with("character_")) held.heroes += count.get<int>();
    }
    for (const auto& [id, count] : account["cards"].items()) held.cards += count.get<int>();
    for (const Json& item : account["gear"]["inventory"]) {
        ++held.gear;
        held.unlockedGear += item["bypassTierGate"].get<bool>();
    }
    for (const auto& [hero, count] : account["gear"]["availableSlots"].items()) held.slots += count.get<int>();
    return held;
}

/// The same player on another device, which logs in on its own and makes one change.
void OnAnotherDevice(int port, Json change) {
    const User& user = *User::Current;
    const nlohmann::json login = {{"grant_type", "password"},
                                  {"userId", user.id},
                                  {"password", user.password},
                                  {"client_id", user.clientId},
                                  {"client_secret", user.clientSecret}};
    const std::string token =
        nlohmann::json::parse(support::AskHttp(port, "POST /oauth/token", login.dump()).body)["access_token"];
    change["id"] = "from another device";
    support::AskHttp(port, "POST /changes", Json{{"changes", Json::array({change})}}.dump(),
                     "Authorization: Bearer " + token + "\r\n");
}

GearPack& Pack(const std::string& id) { return **std::ranges::find(Store::gear, id, &GearPack::ItemID); }

/// A player who is logged in to a real server through a link that can lose the requests of one route, or their replies.
class PlayerGoods : public testing::Test {
protected:
    void SetUp() override {
        support::StartScreens();
        support::LoadShippedEconomy();
        UseServer(proxy.Url());
        RestAPI::URL = proxy.Url();
        backend.LogIn();
        ReadAccount();
    }

    /// As the next login does: what is still on its way is laid over the account and sent again.
    static void ReadAccount() {
        const std::string account = TestBackend::AccountData().dump();
        UserEconomy::BalanceFromJSON(account);
        UserCards::FromRemoteJSON(account);
        Gear::FromJSON(account);
        GoodsChanges::OnAccountRead(account);
        TestBackend::Settle();
    }

    static Holdings Shown() {
        Holdings held{.coins = Store::GetItemBalance("coins"), .diamonds = Store::GetItemBalance("diamonds")};
        for (const auto& hero : Store::GetItemsByCategory(UserEconomy::CATEGORY_CHARACTERS))
            held.heroes += std::max(0, Store::GetItemBalance(hero->ItemID));
        for (const auto& [id, count] : UserCards::CardsInventory) held.cards += count;
        held.gear = static_cast<int>(Gear::inventory.size());
        for (const GearItem::Ptr& item : Gear::inventory) held.unlockedGear += item->bypassTierGate;
        for (const auto& [hero, count] : Gear::availableSlots) held.slots += count;
        return held;
    }

    TestBackend backend;
    support::DroppingProxy proxy{backend.Port()};
};

} // namespace

// Whether the request or its reply is lost, the purchase reaches the server whole and once: with its price, its goods
// and nothing more, when it is sent again. Meanwhile the game shows it as made, and afterwards what the server holds.
TEST_F(PlayerGoods, EachPurchaseReachesTheServerWholeAndOnceWhateverIsLost) {
    Store::Give("coins", 50'000);
    Store::Give("diamonds", 5'000);
    Store::Give("character_dutch", 1);
    for (int i = 0; i < 3; ++i) Pack("gear_golden_pack").Give();
    TestBackend::Settle();

    const auto nextHero = [] {
        for (const auto& item : Store::GetItemsByCategory(UserEconomy::CATEGORY_CHARACTERS)) {
            const auto hero = std::dynamic_pointer_cast<LifetimePI>(item);
            if (hero && !hero->Owned() && hero->CurrencyID == "coins") return hero;
        }
        throw std::runtime_error("every hero is owned");
    };
    const auto spare = [](bool locked) {
        for (const GearItem::Ptr& item : Gear::inventory)
            if (!locked || !item->bypassTierGate) return item;
        throw std::runtime_error("no such gear");
    };
    const struct {
        const char* name;
        std::function<Holdings()> buy;
    } purchases[] = {
        {"a gear pack for coins",
         [] {
             Pack("gear_silver_pack").Give();
             return Holdings{.coins = -700, .cards = 3, .gear = 2};
         }},
        {"a gear pack for diamonds",
         [] {
             Pack("gear_golden_pack").Give();
             return Holdings{.diamonds = -30, .cards = 4, .gear = 3};
         }},
        {"a card pack",
         [] {
             Store::Buy("booster_pack_3", 1);
             return Holdings{.coins = -150, .cards = 3};
         }},
        {"a hero",
         [&] {
             const auto hero = nextHero();
             Store::Buy(hero->ItemID, 1);
             return Holdings{.coins = -hero->Price, .heroes = 1, .slots = 1};
         }},
        {"coins for diamonds",
         [] {
             Store::Buy("coins_small", 1);
             return Holdings{.coins = 200, .diamonds = -5};
         }},
        {"a gear sale",
         [&] {
             const GearItem::Ptr item = spare(false);
             Gear::Sell(item);
             return Holdings{.coins = item->sellPrice, .gear = -1};
         }},
        {"a gear slot",
         [] {
             EXPECT_TRUE(Diamonds::SpendOrShop(10));
             Gear::IncreaseAvailablSlotsForCharacter("dutch");
             return Holdings{.diamonds = -10, .slots = 1};
         }},
        {"an offer",
         [] {
             const auto offer = std::make_shared<PromotionModel>();
             offer->ID = "crate";
             offer->Contents = {
                 {.Amount = 11, .ID = "coins"},
                 {.Amount = 1, .ID = "gear", .AmountType = PromotionRewardModel::REWARD_AMOUNT_TYPE_ALL},
                 {.Amount = 1, .ID = "scrolls", .AmountType = PromotionRewardModel::REWARD_AMOUNT_TYPE_ALL}};
             Promotions::OnSaleCompleted(offer);
             return Holdings{.coins = 11,
                             .cards = static_cast<int>(SkillCards::Cards.size()),
                             .gear = static_cast<int>(Gear::map.size()),
                             .unlockedGear = static_cast<int>(Gear::map.size())};
         }},
        {"an unlock below the tier",
         [&] {
             const GearItem::Ptr item = spare(true);
             const int price = Gear::GetGearCurrentUnlockPrice(*item);
             EXPECT_TRUE(Diamonds::SpendOrShop(price));
             Gear::Unlock(item);
             return Holdings{.diamonds = -price, .unlockedGear = 1};
         }},
    };
    const struct {
        const char* name;
        void (support::DroppingProxy::*lose)(std::string);
    } losses[] = {{"nothing", nullptr},
                  {"the request", &support::DroppingProxy::Drop},
                  {"the reply", &support::DroppingProxy::LoseReplies}};
    for (const auto& purchase : purchases) {
        for (const auto& loss : losses) {
            SCOPED_TRACE(fmt::format("{}, losing {}", purchase.name, loss.name));
            ReadAccount();
            const Holdings before = OnServer();
            if (loss.lose) (proxy.*loss.lose)("POST /changes");
            const Holdings change = purchase.buy();
            TestBackend::Settle();
            EXPECT_EQ(Shown(), before + change) << "what the player sees while it is on its way";
            proxy.DropNothing();
            ReadAccount();
            EXPECT_EQ(OnServer(), before + change);
            EXPECT_EQ(Shown(), OnServer());
            EXPECT_FALSE(GoodsChanges::IsWaiting());
        }
    }
}

// The code's and the offer wall's gifts are the server's to add: a resend of the same change after a lost reply is
// answered with the same gifts, which count once, and never with "already used" or nothing.
TEST_F(PlayerGoods, APromoCodeOrPayoutWhoseReplyIsLostIsPaidOnce) {
    HTTP::Post(RestAPI::URL + "/offer-wall/reward", {{"currency", "diamonds"}, {"amount", 100}},
               RestAPI::AuthorizationHeader);
    TestBackend::Settle();
    const Holdings before = OnServer();
    std::vector<Json> outcomes;
    const auto keep = [&](const Json& outcome) { outcomes.push_back(outcome); };

    proxy.LoseReplies("POST /changes");
    GoodsChanges::Ask({{"promo", "welcome"}}, keep);
    GoodsChanges::Ask({{"pendingRewards", true}}, keep);
    TestBackend::Settle();
    EXPECT_TRUE(outcomes.empty());
    proxy.DropNothing();
    ReadAccount();

    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(nlohmann::json(outcomes[0]["gifts"]), nlohmann::json::parse(R"([{"resource": "coins", "value": "250"},
                                                                          {"resource": "diamonds", "value": "5"}])"));
    EXPECT_EQ(nlohmann::json(outcomes[1]["gifts"]),
              nlohmann::json::parse(R"([{"currency": "diamonds", "amount": 100}])"));
    EXPECT_EQ(OnServer(), before + (Holdings{.coins = 250, .diamonds = 105}));
    EXPECT_EQ(Shown(), OnServer());

    GoodsChanges::Ask({{"promo", "WELCOME"}}, keep);
    TestBackend::Settle();
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes[2].value("error", 0), static_cast<int>(ErrorCode::ALREADY_CLAIMED)) << "a second use";
    EXPECT_EQ(OnServer(), before + (Holdings{.coins = 250, .diamonds = 105}));
}

// A hero bought and chosen while the purchase has no answer: the choice goes after the purchase and is kept. When the
// purchase is refused, so is the choice, and the player is told why.
TEST_F(PlayerGoods, TheChoiceOfAHeroJustBoughtIsKeptOrRefusedWithIt) {
    Store::Give("coins", 2'000);
    Store::Give("character_dutch", 1);
    User::Current->inventory = "dutch";
    User::SyncRemoteInventory();
    TestBackend::Settle();
    for (const bool affordable : {true, false}) {
        SCOPED_TRACE(affordable ? "affordable" : "refused");
        ReadAccount();
        const std::string before = TestBackend::AccountData()["inventory"];
        std::shared_ptr<LifetimePI> hero;
        for (const auto& item : Store::GetItemsByCategory(UserEconomy::CATEGORY_CHARACTERS)) {
            const auto candidate = std::dynamic_pointer_cast<LifetimePI>(item);
            if (!hero && candidate && !candidate->Owned() && candidate->CurrencyID == "coins") hero = candidate;
        }
        ASSERT_TRUE(hero);
        ASSERT_TRUE(hero->CanAfford());
        proxy.Drop("POST /changes");
        // Another device spends the coins first.
        if (!affordable) OnAnotherDevice(backend.Port(), {{"take", {{"coins", OnServer().coins}}}, {"id", ""}});
        Store::Buy(hero->ItemID, 1);
        User::Current->inventory = hero->ItemID.substr(std::string_view("character_").size());
        User::SyncRemoteInventory();
        TestBackend::Settle();
        proxy.DropNothing();
        const int told = support::TimesLogged("The backend refused a change of goods");
        ReadAccount();

        const Json account = TestBackend::AccountData();
        EXPECT_EQ(account["economy"]["items"].value(hero->ItemID, 0) > 0, affordable);
        EXPECT_EQ(account["inventory"],
                  affordable ? hero->ItemID.substr(std::string_view("character_").size()) : before);
        EXPECT_EQ(User::Current->inventory, account["inventory"]) << "the game shows what the server holds";
        EXPECT_EQ(support::TimesLogged("The backend refused a change of goods") > told, !affordable);
    }
}

// A level's reward is the server's to keep waiting until it is claimed, once, whatever the game saw of the level-up.
TEST_F(PlayerGoods, ALevelRewardWaitsAtTheServerUntilItIsClaimedOnce) {
    GameBalance::Init();
    User::Current->AddXP(GameBalance::GetXPForLevelAdditive(2));
    GoodsChanges::Send();
    TestBackend::Settle();
    EXPECT_EQ(TestBackend::AccountData()["levelRewards"], Json::parse("[2, 3]"));

    GoodsChanges::Forget();
    ReadAccount();
    EXPECT_EQ(GoodsChanges::LevelRewards(), (std::vector<int>{2, 3})) << "after a start that never showed them";
    const int coins = OnServer().coins;
    for (int claims = 0; claims < 2; ++claims) {
        GoodsChanges::ClaimLevel(2);
        Store::GiveRewardForLevel("level", "2");
        TestBackend::Settle();
    }
    EXPECT_EQ(TestBackend::AccountData()["levelRewards"], Json::parse("[3]"));
    EXPECT_EQ(OnServer().coins, coins + 70) << "the reward of level 2, once";
}

// A backend that is asked too fast or is full refuses the whole request; the changes wait for their back-off and go
// again, and those made meanwhile go with them once the backend takes them.
TEST_F(PlayerGoods, ChangesRefusedForAQuotaAreSentAgainAfterTheBackOff) {
    for (const int status : {429, 413}) {
        SCOPED_TRACE(status);
        ReadAccount();
        const int before = OnServer().coins;
        proxy.Throttle("POST /changes", status);
        Store::Give("coins", 5);
        GoodsChanges::Send();
        TestBackend::Settle();
        EXPECT_TRUE(GoodsChanges::IsWaiting());
        proxy.DropNothing();
        Store::Give("coins", 7);
        GoodsChanges::Send();
        EXPECT_TRUE(support::RunUntil([] { return !GoodsChanges::IsWaiting(); }, 30));
        EXPECT_EQ(OnServer().coins, before + 12);
        EXPECT_EQ(Store::GetItemBalance("coins"), before + 12);
    }
}

// An account that holds all that the server keeps for one player goes on playing: what takes no more room is kept, and
// a change that would take more is undone alone, with the reason told, rather than holding up all that follow it.
TEST_F(PlayerGoods, AFullAccountKeepsWhatFitsAndUndoesTheRest) {
    Store::Give("coins", 1'000);
    GoodsChanges::Send();
    TestBackend::Settle();
    server::Database(Files::DataFolder() / "server" / "server.db")
        .Query("UPDATE stored_bytes SET bytes = ?2 WHERE user_id = ?1", User::Current->id, 1 << 20);
    const int told = support::TimesLogged("The backend refused a change of goods");

    Store::Take("coins", 100);
    GoodsChanges::Send();
    // One that the account does not name yet, so that it holds one more name.
    const Json held = TestBackend::AccountData()["cards"];
    const auto unheld = std::ranges::find_if(
        SkillCards::Cards, [&](const auto& card) { return !held.is_object() || !held.contains(card->CardID); });
    ASSERT_NE(unheld, SkillCards::Cards.end());
    UserCards::Give((*unheld)->CardID, 1);
    GoodsChanges::Send();
    Store::Take("coins", 50);
    GoodsChanges::Send();
    TestBackend::Settle();

    EXPECT_FALSE(GoodsChanges::IsWaiting());
    EXPECT_EQ(OnServer().coins, 850);
    EXPECT_EQ(Shown(), OnServer()) << "the card is undone";
    EXPECT_EQ(support::TimesLogged("The backend refused a change of goods"), told + 1);
}
