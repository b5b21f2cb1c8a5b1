/*
 * Plays a logged-in player through purchases, gear, races and timed offers, and compares what the
 * game holds, what the server's account says and which events were heard. The game's side lives in
 * shared state such as Store, Gear, UserCards, Promotions and User::Current, which the fixture
 * fills from a fresh account before a test. A restart is imitated by clearing the goods and
 * reading them again, from the account or from the player's file. TestBackend::Settle stands where
 * a change has to have gone through before the next step.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/Resources.h"
#include "engine/app/Time.h"
#include "game/backend/User.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/core/events/UserEvent.h"
#include "game/economy/GameBalance.h"
#include "game/economy/GoodsChanges.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/cards/SkillCards.h"
#include "game/economy/cards/UserCards.h"
#include "game/economy/gear/Gear.h"
#include "game/economy/gear/GearPack.h"
#include "game/economy/ledger/Store.h"
#include "game/economy/promotions/PromotionEvent.h"
#include "game/economy/promotions/Promotions.h"
#include "game/screens/ActorDialogView.h"
#include "game/screens/HeroSelectView.h"
#include "game/screens/ShopEvent.h"
#include "support/game/EventLog.h"
#include "support/game/Screens.h"
#include "support/game/ShippedEconomy.h"
#include "support/game/TestBackend.h"

using namespace Trevalon;
using support::TestBackend;
using Json = nlohmann::ordered_json;
using Names = std::vector<std::string>;

namespace {

/// A new player who is logged in to a real server.
class PlayerEconomy : public testing::Test {
protected:
    void SetUp() override {
        support::StartScreens();
        // The items are defined before the account's balances are read; StartAgain keeps the same
        // order with CompileLocal.
        support::LoadShippedEconomy();
        backend.LogIn();
        ReadAccount();
    }

    static void ReadAccount() {
        // One snapshot feeds all the readers, so balances, cards and gear belong to the same
        // moment.
        const std::string account = TestBackend::AccountData().dump();
        UserEconomy::BalanceFromJSON(account);
        UserCards::FromRemoteJSON(account);
        Gear::FromJSON(account);
        // Has to follow the readers above: changes that are still waiting are laid over the
        // account just read.
        GoodsChanges::OnAccountRead(account);
        UserEconomy::CheckDueRewards();
        TestBackend::Settle();
    }

    /// What a new process knows.
    static void Forget() {
        // Settles before clearing, so that a late reply does not land in the emptied state.
        // User::Current is not replaced here; StartAgain overwrites it from the account.
        TestBackend::Settle();
        Store::ResetBalance();
        UserEconomy::InitStore();
        UserCards::CardsInventory.Clear();
        Gear::inventory.clear();
        Gear::availableSlots.Clear();
    }

    /// What a new process knows once it has read the account: the record's hero too is the backend's.
    static void StartAgain() {
        Forget();
        UserEconomy::CompileLocal();
        // Copies into the existing User, so User::Current stays the same object.
        User::Current->CopyUserdata(*User::Create(TestBackend::AccountData().dump()));
        ReadAccount();
    }

    /// In no order: the server keeps claims by name.
    static nlohmann::json Possessions() {
        Json all = UserEconomy::AsRemoteData();
        UserCards::ToJSONWriter(all);
        // Json keeps the order of insertion and compares by it; the plain json type sorts its
        // keys, which makes two snapshots comparable.
        return nlohmann::json(all);
    }

    // An array, unlike Possessions, so the gear must also come back in the order in which it was
    // held. Skill and tier are added beside the API form to compare the rolled item as well.
    static Json Wardrobe() {
        Json all = Json::array({Gear::availableSlots.ToJSON()});
        for (const auto& item : Gear::inventory) all.push_back({GearItem::AsAPIData(*item), item->skill, item->tier});
        return all;
    }

    TestBackend backend;
};

/// The same player with a few short offers in place of the shipped ones.
class Offers : public PlayerEconomy {
protected:
    // Seconds between offers, written into the script by Boot; the tests skip or run just past it.
    static constexpr int kPause = 20;

    // Stands for one start of the game and may be called repeatedly. The promotions are set up
    // first, then the script defines the offers, and the boot event comes last, when there is
    // something to choose from.
    static void Boot(const std::string& offers) {
        User::Current->analytics->sessions = 2;
        Promotions::Init();
        UserEconomy::FromRemoteSource(fmt::format("MINIMUM_PROMOTION_REFRESH_TIME = {} {}", kPause, offers));
        ClientEvent::Emit(ClientEvent::GAME_BOOT_COMPLETE);
        TestBackend::Settle();
    }

    static std::string Running() {
        return Promotions::ActivePromotion() ? Promotions::ActivePromotion()->ID : "nothing";
    }
};

} // namespace

// The rows build on one another: the third fails with COUNT_LIMIT because the second bought the
// tiger, and its full price stays unspent. The last row sets coins to 0 and pays in diamonds,
// gaining 200 coins.
TEST_F(PlayerEconomy, APurchaseChargesOnceOrNotAtAll) {
    const int price = Store::GetItemByID<LifetimePI>("pet_tiger")->Price;
    const struct {
        int coins;
        const char* item;
        Names events;
        StoreErrorCode code;
        int coinsLeft;
    } cases[] = {
        {price - 1,
         "pet_tiger",
         {"PURCHASE_CAN_NOT_AFFORD", "ITEM_PURCHASE_FAILED"},
         StoreErrorCode::CAN_NOT_AFFORD,
         price - 1},
        {price, "pet_tiger", {"ITEM_PURCHASE_SUCCESS"}, StoreErrorCode::NONE, 0},
        {price, "pet_tiger", {"ITEM_PURCHASE_FAILED"}, StoreErrorCode::COUNT_LIMIT, price},
        {0, "coins_small", {"ITEM_PURCHASE_SUCCESS"}, StoreErrorCode::NONE, 200},
    };
    for (const auto& c : cases) {
        Store::SetItemBalance("coins", c.coins);
        // Made anew for each row, so it hears the events of that purchase alone.
        support::EventLog<ShopEvent> heard(
            {ShopEvent::PURCHASE_CAN_NOT_AFFORD, ShopEvent::ITEM_PURCHASE_FAILED, ShopEvent::ITEM_PURCHASE_SUCCESS});
        Store::Buy(c.item, 1);
        EXPECT_EQ(heard.Names(), c.events) << c.item << " with " << c.coins;
        EXPECT_EQ(heard.Last().errorCode, c.code);
        EXPECT_EQ(Store::GetItemBalance("coins"), c.coinsLeft);
    }
    // A new player's 5 diamonds went on coins_small, and the refused purchases took none.
    EXPECT_EQ(Store::GetItemBalance("diamonds"), 0);
}

TEST_F(PlayerEconomy, EverythingOwnedComesBackFromTheServer) {
    Store::Give("coins", 2000);
    Store::Give("diamonds", 100);
    Store::Buy("character_farah", 1);
    Store::GiveRewardForLevel("level", "2");
    UserEconomy::GiveCardsPack("booster_pack_9");
    (*std::ranges::find(Store::gear, "gear_golden_pack", &GearPack::ItemID))->Give();
    Gear::Add("gear_ankh");
    TestBackend::Settle();
    // 100 from the new account, 2000 given, 800 for Farah and 70 for level 2 leave 1370. The card
    // pack was given without a charge.
    EXPECT_EQ(Store::GetItemBalance("coins"), 100 + 2000 - 800 + 70);
    EXPECT_EQ(Store::GetItemBalance("diamonds"), 5 + 100 - 30);
    // Three items from the golden pack, which cost the 30 diamonds, and the ankh.
    ASSERT_EQ(Gear::inventory.size(), 4u);

    // A copy, so the indexes below stay valid and items[2] can still be named after it has left
    // the inventory.
    const GearItem::List items = Gear::inventory;
    EXPECT_EQ(Gear::GetAvailableSlotsForCharacter("farah"), 1) << "a bought hero's own slot";
    Gear::Equip(items[0], "farah");
    // Farah has one slot: the swap hands it to items[1], and items[0] goes to Dutch and is then
    // taken off.
    Gear::Swap(items[0], items[1]);
    Gear::Equip(items[0], "dutch");
    Gear::Unequip(items[0]);
    Gear::Unlock(items[3]);
    support::EventLog<UIEvent> sales(UIEvent::GEAR_ITEM_SOLD);
    Gear::Sell(items[2]);
    // The second sale finds the item already gone and must neither emit an event nor pay again.
    Gear::Sell(items[2]);
    EXPECT_EQ(sales.events.size(), 1u);
    EXPECT_EQ(Gear::GetGearForCharacter("farah"), GearItem::List{items[1]});
    EXPECT_FALSE(Gear::HasUnlockedSlotsForCharacter("farah"));

    // Taken before Forget, which settles first and so lets the sale and the unlock reach the
    // server before the account is read.
    const nlohmann::json possessions = Possessions();
    const Json wardrobe = Wardrobe();
    Forget();
    UserEconomy::CompileLocal();
    ReadAccount();
    EXPECT_EQ(Possessions(), possessions);
    EXPECT_EQ(Wardrobe(), wardrobe);
}

TEST_F(PlayerEconomy, AnOfflineStartLosesNothing) {
    Store::GiveReward("place_1");
    UserEconomy::GiveCardsPack("booster_pack_3");
    const nlohmann::json possessions = Possessions();

    // The boot reads the player's file, and may save it, before the economy script has run.
    Forget();
    User::LoadFromLocal();
    User::SyncLocal();
    // The second load reads what the save above wrote, so goods dropped by that early save would
    // be missing below. The account is not read again, so the server cannot fill them in.
    Forget();
    User::LoadFromLocal();
    UserEconomy::CompileLocal();
    // 100 from the new account and 120 for first place.
    EXPECT_EQ(Store::GetItemBalance("coins"), 220);
    EXPECT_EQ(Possessions(), possessions);
}

// The gift and the choice are one change, saved with the player's file: one that never reached the server goes at the
// next start, and hero select does not come again.
TEST_F(PlayerEconomy, TheFirstHeroIsOwnedOnTheServerOrStillToBeChosen) {
    ASSERT_TRUE(HeroSelectView::IsDue());
    User::Current->verified = true; // as the boot marks it on opening hero select
    // The server is down while the gift is made, so the change can survive only on the player's
    // side.
    backend.Stop();
    HeroSelectView::GiveFirstHero("farah", "wolf");
    TestBackend::Settle();
    backend.Restart();

    Forget();
    // Comes before StartAgain, whose ReadAccount sends the waiting change; the account alone knows
    // nothing of the gift yet.
    User::LoadFromLocal();
    StartAgain();
    EXPECT_FALSE(HeroSelectView::IsDue());
    const Json account = TestBackend::AccountData();
    EXPECT_EQ(std::tuple(account["inventory"], account["pet_id"]), std::tuple("farah", "wolf"));
    const Json& items = account["economy"]["items"];
    // The account names the chosen hero and pet without a prefix, but the items with one. A
    // missing item counts as 0.
    EXPECT_EQ(std::tuple(items.value("character_farah", 0), items.value("pet_wolf", 0)), std::tuple(1, 1));
    EXPECT_EQ(User::Current->inventory, "farah");
    EXPECT_EQ(Store::GetItemBalance("character_farah"), 1);

    HeroSelectView::GiveFirstHero("mike", "tiger");
    TestBackend::Settle();
    EXPECT_EQ(TestBackend::AccountData()["inventory"], "farah") << "the gift comes once";
    EXPECT_EQ(User::Current->inventory, "farah");
}

TEST_F(PlayerEconomy, TheFirstGearPackIsOfferedUntilItIsTaken) {
    support::EventLog<ClientEvent> push(ClientEvent::ASK_FOR_PUSH_PERMISSIONS);
    support::EventLog<UIEvent> chests(UIEvent::GEAR_PACK_REWARD);
    // Three visits to the shop: the first leaves the dialog alone, the second closes it, which
    // takes the pack, and the third must bring no second chest.
    for (const bool takeIt : {false, true, true}) {
        UIEvent::Emit(UIEvent::VIEW_SHOWING, {}, {.viewName = "Shop"});
        support::RunSeconds(3);
        if (takeIt) ActorDialogView::Hide();
        support::RunSeconds(1);
    }
    TestBackend::Settle();
    EXPECT_EQ(chests.events.size(), 1u);
    EXPECT_EQ(Gear::inventory.size(), 1u);
    // The pack is free: the starting 100 coins are untouched.
    EXPECT_EQ(Store::GetItemBalance("coins"), 100);

    // Closing the chest, not receiving it, is what leads to the question about push messages.
    UIEvent::Emit(UIEvent::VIEW_HIDING, {}, {.viewName = "ChestReward"});
    support::RunSeconds(1.5f);
    EXPECT_EQ(push.events.size(), 1u);
}

// Places count from 0 and pay 120, 80, 50 and 0 coins. Points move by +30, +18, +6 and -8 but stop
// at 0, as 3 - 8 does in the third row. League 21 is not exceeded, -4 is raised to 0, and neither
// that correction nor a drop emits ON_NEW_LEAGUE. Climbing from level 1 to 4 emits a single
// ON_NEW_LEVEL.
TEST_F(PlayerEconomy, ARaceMovesLeagueAndLevel) {
    const struct {
        int place, league, points, xp, leagueAfter, pointsAfter, levelAfter;
        Names events;
        int coins;
    } cases[] = {
        {0, 0, 1000, 290, 1, 1030, 4, {"ON_NEW_LEAGUE", "ON_NEW_LEVEL"}, 120},
        {3, 1, 50, 0, 0, 42, 1, {}, 0},
        {3, 0, 3, 0, 0, 0, 1, {}, 0},
        {2, 21, 90000, 0, 21, 90006, 1, {}, 50},
        {1, -4, 0, 37, 0, 18, 2, {"ON_NEW_LEVEL"}, 80},
    };
    User& user = *User::Current;
    for (const auto& c : cases) {
        user.league_id = c.league, user.league_points = c.points, user.xp = c.xp, user.level = 1;
        // Emptied so that the balance afterwards is the payout of this race alone.
        Store::SetItemBalance("coins", 0);
        support::EventLog<UserEvent> heard({UserEvent::ON_NEW_LEAGUE, UserEvent::ON_NEW_LEVEL});
        const Json changed = GameBalance::UpdatePostRaceStats(c.place);
        EXPECT_EQ(user.league_id, c.leagueAfter);
        EXPECT_EQ(user.league_points, c.pointsAfter);
        EXPECT_EQ(user.level, c.levelAfter);
        EXPECT_EQ(heard.Names(), c.events);
        EXPECT_EQ(Store::GetItemBalance("coins"), c.coins);
    }
    EXPECT_EQ(user.analytics->games_played, 5);
}

TEST_F(PlayerEconomy, ALevelOrLeagueThatWasNotEarnedIsTakenBack) {
    User& user = *User::Current;
    // Set far too high on purpose: 1000 XP is worth level 8 and 60 points are worth league 1.
    user.level = 10, user.xp = 1000, user.league_id = 5, user.league_points = 60;
    GameBalance::ValidateProgressCurve();
    EXPECT_EQ(user.level, 8) << "the backend keeps the highest level reached, so only the game lowers it";
    EXPECT_EQ(TestBackend::AccountData()["league_id"], 1);
}

TEST_F(Offers, LoseTheTimeThatTheGameWasClosed) {
    const std::string offers = R"(Promotion { ID = "a", Expire = 3600, Contents = {} })";
    Boot(offers);
    support::RunSeconds(1.5f);
    Time::Skip(1000);
    Boot(offers);
    ASSERT_EQ(Running(), "a");
    // 3600 less about 1 second played and 1000 skipped is 2599; the margin absorbs the time that
    // the boots take. A countdown that started over would be near 3600.
    EXPECT_NEAR(Promotions::ActivePromotion()->Remaining, 2599, 30);
}

TEST_F(Offers, KeepTakingTurnsBesideOnesThatCannotRun) {
    // Makes the offer "owned" hold nothing new for the player, so it must be passed over like the
    // disabled one.
    Store::Give("pet_wolf", 1);
    const std::string offers = R"(
        Promotion { ID = "a", Expire = 2, Contents = {} }
        Promotion { ID = "b", Expire = 0, Contents = {} }
        Promotion { ID = "off", Enabled = false, Contents = {} }
        Promotion { ID = "owned", Contents = { { ID = "pet_wolf", Amount = 1 } } }
    )";
    std::string turns;
    for (int boot = 0; boot < 4; ++boot) {
        Boot(offers);
        turns += Running();
        // Outlasts the 2 seconds of "a"; "b", with 0, has to be over by then too.
        support::RunSeconds(3);
        ASSERT_EQ(Running(), "nothing");
        Time::Skip(kPause + 2);
    }
    // Either may come first, but they must alternate. A boot that started no offer would put
    // "nothing" into the string.
    EXPECT_TRUE(turns == "abab" || turns == "baba") << turns;
}

TEST_F(Offers, ABoughtOfferPaysAndTheNextWaitsOnceHoweverOftenTheGameReloads) {
    const std::string offers = R"(
        Promotion { ID = "bundle", Priority = 1e9, Contents = {
            { ID = "coins", Amount = 11 },
            { ID = "scrolls", Amount = 2, AmountType = "all" },
            { ID = "gear", Amount = 2, AmountType = "all" } } }
        Promotion { ID = "b", Priority = 1, Contents = {} }
        Promotion { ID = "c", Priority = 1, Contents = {} }
    )";
    // The huge priority puts the bundle ahead of "b" and "c", which are equal.
    Boot(offers);
    PromotionEvent::Emit(PromotionEvent::START_PROMOTION_PURCHASE, {},
                         {.promotionModel = Promotions::ActivePromotion()});
    support::RunSeconds(1);
    TestBackend::Settle();
    EXPECT_EQ(Store::GetItemBalance("coins"), 111);
    EXPECT_EQ(Store::GetClaimCount("bundle"), 1);
    EXPECT_EQ(UserCards::GetCount("card_glaive"), 2);
    // With "all", the amount applies to every kind, so 2 means two of each gear item.
    EXPECT_EQ(Gear::inventory.size(), 2 * Gear::map.size());
    // The tier gate is lifted on the player's item while the catalogue entry keeps its own.
    EXPECT_TRUE(Gear::inventory.at(0)->bypassTierGate && !Gear::map[0].bypassTierGate && User::Current->paid);

    // Starts listening after the bundle began, so it counts just the offer that follows.
    support::EventLog<PromotionEvent> started(PromotionEvent::ON_PROMOTION_ACTIVATE);
    Time::Skip(2);
    // Two boots within the 20-second pause: neither may start an offer early, nor may both leave a
    // timer that starts one.
    Boot(offers);
    Boot(offers);
    EXPECT_EQ(Running(), "nothing");
    support::RunSeconds(kPause + 1);
    EXPECT_EQ(started.events.size(), 1u);
}
