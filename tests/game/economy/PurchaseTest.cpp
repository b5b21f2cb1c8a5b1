/*
 * Makes purchases against a test server through a proxy that can drop one route's requests, then
 * compares the server's account before and after. Each buyer changes the client's state and sends
 * requests, TestBackend::Settle lets those finish, and OnServer counts what the account then
 * holds. The expected change is written as signed Holdings, so price and goods are judged in a
 * single comparison. ReadAccount brings the client back to the server's state between rounds, as a
 * lost request can leave the two apart.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/Resources.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/core/DeploymentSettings.h"
#include "game/economy/GameBalance.h"
#include "game/economy/Purchase.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/cards/SkillCards.h"
#include "game/economy/cards/UserCards.h"
#include "game/economy/gear/Gear.h"
#include "game/economy/gear/GearPack.h"
#include "game/economy/ledger/Store.h"
#include "game/economy/promotions/Promotions.h"
#include "game/screens/store/Diamonds.h"
#include "game/shell/ui/ViewManager.h"
#include "support/game/DroppingProxy.h"
#include "support/game/Screens.h"
#include "support/game/ShippedEconomy.h"
#include "support/game/TestBackend.h"

using namespace Trevalon;
using support::TestBackend;
using Json = nlohmann::ordered_json;

namespace {

/// What the server says that the player has.
struct Holdings {
    int coins = 0, diamonds = 0, heroes = 0, cards = 0, gear = 0, unlockedGear = 0, slots = 0;

    // Compares all seven counts, so a purchase that touches something its row does not mention
    // fails too.
    bool operator==(const Holdings&) const = default;

    // Changes may be negative: 1000 coins plus a change of -700 gives 300.
    Holdings operator+(const Holdings& change) const {
        return {coins + change.coins, diamonds + change.diamonds,         heroes + change.heroes, cards + change.cards,
                gear + change.gear,   unlockedGear + change.unlockedGear, slots + change.slots};
    }

    friend std::ostream& operator<<(std::ostream& out, const Holdings& h) {
        return out << fmt::format("{} coins, {} diamonds, {} heroes, {} cards, {} gear ({} unlocked), {} slots",
                                  h.coins, h.diamonds, h.heroes, h.cards, h.gear, h.unlockedGear, h.slots);
    }
};

// Counts from the server's account and not from the client's balances, which may already include a
// purchase that never arrived.
Holdings OnServer() {
    const Json account = TestBackend::AccountData();
    Holdings held;
    for (const auto& [id, count] : account["economy"]["items"].items()) {
        if (id == "coins") held.coins = count;
        if (id == "diamonds") held.diamonds = count;
        // Adds up the counts instead of counting ids, so a hero granted twice shows as 2.
        if (id.starts_with("character_")) held.heroes += count.get<int>();
    }
    for (const auto& [id, count] : account["cards"].items()) held.cards += count.get<int>();
    for (const Json& item : account["gear"]["inventory"]) {
        ++held.gear;
        // The bool adds 0 or 1. An unlock therefore raises unlockedGear and leaves gear as it was.
        held.unlockedGear += item["bypassTierGate"].get<bool>();
    }
    for (const auto& [hero, count] : account["gear"]["availableSlots"].items()) held.slots += count.get<int>();
    return held;
}

// The id must be one in Store::gear, because the result of the search is dereferenced at once.
GearPack& Pack(const std::string& id) { return **std::ranges::find(Store::gear, id, &GearPack::ItemID); }

/// A player who is logged in to a real server through a link that can lose the requests of one route.
class Purchases : public testing::Test {
protected:
    void SetUp() override {
        support::StartScreens();
        support::LoadShippedEconomy();
        // Both addresses are the proxy's and are set before the login, so the client's traffic
        // takes the link that can drop it.
        UseServer(proxy.Url());
        RestAPI::URL = proxy.Url();
        backend.LogIn();
        ReadAccount();
    }

    /// As the next login does.
    static void ReadAccount() {
        // One snapshot feeds balances, cards and gear, so the three cannot come from different
        // moments.
        const std::string account = TestBackend::AccountData().dump();
        Purchase::OnAccountRead();
        UserEconomy::BalanceFromJSON(account);
        UserCards::FromRemoteJSON(account);
        Gear::FromJSON(account);
    }

    TestBackend backend;
    // Declared after the backend because it needs that port to start. Members are destroyed in
    // reverse order, so the proxy also goes first.
    support::DroppingProxy proxy{backend.Port()};
};

} // namespace

// Whichever request is lost, the server keeps a purchase's price and its goods together, or neither.
TEST_F(Purchases, AreKeptWholeOrNotAtAllWhateverRequestIsLost) {
    Store::Give("coins", 50'000);
    Store::Give("diamonds", 5'000);
    // Give on a pack takes the price as well as adding the contents. At 3 gear a pack, 9 items are
    // ready for the rows that sell or unlock one.
    for (int i = 0; i < 3; ++i) Pack("gear_golden_pack").Give();
    TestBackend::Settle();

    const auto nextHero = [] {
        for (const auto& item : Store::GetItemsByCategory(UserEconomy::CATEGORY_CHARACTERS)) {
            const auto hero = std::dynamic_pointer_cast<LifetimePI>(item);
            if (hero && !hero->Owned() && hero->CurrencyID == "coins") return hero;
        }
        throw std::runtime_error("every hero is owned");
    };
    // With locked set, passes over items that already bypass the tier gate; otherwise the first
    // item will do. Running out throws, which fails the test instead of skipping the row.
    const auto spare = [](bool locked) {
        for (const GearItem::Ptr& item : Gear::inventory)
            if (!locked || !item->bypassTierGate) return item;
        throw std::runtime_error("no such gear");
    };
    // Each buy function makes the purchase and returns the change it should cause. The change is
    // worked out at run time because the hero, the item and so the price differ from round to
    // round.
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
             // The diamonds go in one call and the slot comes in the next, so this row shows
             // whether two separate steps still reach the server as one purchase.
             EXPECT_TRUE(Diamonds::SpendOrShop(10));
             Gear::IncreaseAvailablSlotsForCharacter("dutch");
             return Holdings{.diamonds = -10, .slots = 1};
         }},
        {"an offer",
         [] {
             const auto offer = std::make_shared<PromotionModel>();
             offer->ID = "crate";
             // Coins are given by amount, while the ALL entries give one of everything in their
             // catalogue. That is why the expected cards and gear are the sizes of
             // SkillCards::Cards and Gear::map, with all of that gear unlocked.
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
             // The price is read while the item is still locked, and the same number serves for
             // the payment and the expected change.
             const int price = Gear::GetGearCurrentUnlockPrice(*item);
             EXPECT_TRUE(Diamonds::SpendOrShop(price));
             Gear::Unlock(item);
             return Holdings{.diamonds = -price, .unlockedGear = 1};
         }},
    };
    const char* lostRoutes[] = {
        "", "POST /purchase", "PUT /user", "POST /gear/item", "DELETE /gear/item", "PUT /gear/item", "PUT /gear/slot"};
    for (const auto& purchase : purchases) {
        for (const char* lost : lostRoutes) {
            // A round that lost a request may leave the client unconfirmed or with balances the
            // server never saw. Without a fresh read the next purchase would be held back or start
            // from wrong numbers.
            ReadAccount();
            const Holdings before = OnServer();
            proxy.Drop(lost);
            const Holdings change = purchase.buy();
            // Settles before the link is restored, or a late request of the lost route could still
            // get through.
            TestBackend::Settle();
            proxy.DropNothing();
            const Holdings after = OnServer();
            // With nothing lost the change must be there in full, and without the purchase request
            // nothing may change. For the other routes either outcome passes, but no mixture: a
            // card pack bought with 1000 coins may leave 850 and 3 more cards, or 1000 and none,
            // but not 850 and none.
            if (*lost == '\0') {
                EXPECT_EQ(after, before + change) << purchase.name;
            } else if (std::string_view(lost) == "POST /purchase") {
                EXPECT_EQ(after, before) << purchase.name << " never arrived";
            } else {
                EXPECT_TRUE(after == before || after == before + change)
                    << purchase.name << " without " << lost << "\nbefore: " << before << "\nafter:  " << after;
            }
        }
    }
}

// The server may have applied a purchase that went without an answer, or not. Until the account has been read again,
// a later write would carry its price without its goods, or its goods twice.
TEST_F(Purchases, AfterOneWithoutAnAnswerNothingCarriesTheBalancesUntilTheAccountIsRead) {
    Store::Give("coins", 5'000);
    // Has the gift sent before the snapshot is taken, so that its late arrival cannot be mistaken
    // for an effect of the lost purchase.
    Purchase().Send();
    TestBackend::Settle();
    const Holdings before = OnServer();

    proxy.Drop("POST /purchase");
    Pack("gear_silver_pack").Give();
    TestBackend::Settle();
    // The link works again from here, so whatever fails to arrive below was withheld by the client
    // and not dropped on the way.
    proxy.DropNothing();
    EXPECT_TRUE(Purchase::IsUnconfirmed());
    support::SettleScreens();
    EXPECT_TRUE(ViewManager::IsViewVisible("GenericDialog")) << "the offer of a reload, which reads the account";
    Store::GiveReward("place_2");
    Store::Buy("booster_pack_3", 1);
    TestBackend::Settle();
    EXPECT_EQ(OnServer(), before);

    ReadAccount();
    EXPECT_EQ(Store::GetItemBalance("coins"), before.coins);
    Store::Buy("booster_pack_3", 1);
    TestBackend::Settle();
    // Exactly one card pack may show. Had the one withheld earlier been sent as well, the change
    // would be -300 coins and 6 cards.
    const Holdings cardPack{.coins = -150, .cards = 3};
    EXPECT_EQ(OnServer(), before + cardPack);
}

// The choice of a hero just bought goes by a request of its own, which must not reach the server before the purchase
// is applied: a purchase that never arrives would leave the server naming a hero that the player does not hold.
TEST_F(Purchases, TheChoiceOfAHeroJustBoughtWaitsForThePurchase) {
    Store::Give("coins", 50'000);
    Purchase().Send();
    TestBackend::Settle();
    // The lost round comes first and must leave the hero unbought, so the second round still has
    // one to buy.
    for (const bool lost : {true, false}) {
        ReadAccount();
        const std::string before = TestBackend::AccountData()["inventory"];
        std::shared_ptr<LifetimePI> hero;
        for (const auto& item : Store::GetItemsByCategory(UserEconomy::CATEGORY_CHARACTERS)) {
            const auto candidate = std::dynamic_pointer_cast<LifetimePI>(item);
            if (candidate && !candidate->Owned() && candidate->CurrencyID == "coins") hero = candidate;
        }
        ASSERT_TRUE(hero);
        if (lost) proxy.Drop("POST /purchase");
        Store::Buy(hero->ItemID, 1);
        User::Current->inventory = hero->ItemID.substr(std::string_view("character_").size());
        // Called straight after Buy, without settling, so that the choice is made while the
        // purchase is still on its way.
        User::SyncRemoteInventory();
        TestBackend::Settle();
        proxy.DropNothing();

        const Json account = TestBackend::AccountData();
        // A hero the account does not list counts as 0, which is the expected state after the lost
        // purchase.
        const bool held = account["economy"]["items"].value(hero->ItemID, 0) > 0;
        EXPECT_EQ(held, !lost);
        EXPECT_EQ(account["inventory"], held ? User::Current->inventory : before) << "lost: " << lost;
    }
}
