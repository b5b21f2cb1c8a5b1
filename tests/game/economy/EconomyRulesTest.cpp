/*
 * Checks the rules and the shipped content of the game's economy: experience and league curves,
 * the choices made for bots, store items with their texts and icons, gear and booster packs, and
 * the cards a user owns. Much of the data lives in static catalogues filled by Lua scripts, so a
 * test must load what it needs before asking about it. Loops over such catalogues are paired with
 * checks on their size, since an empty one would otherwise pass unnoticed. Random draws are
 * repeated many times.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/app/Resources.h"
#include "engine/scene/Template.h"
#include "game/core/localization/L.h"
#include "game/core/lua/LuaMap.h"
#include "game/economy/GameAssets.h"
#include "game/economy/GameBalance.h"
#include "game/economy/LuaMarketCatalog.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/cards/SkillCards.h"
#include "game/economy/cards/UserCards.h"
#include "game/economy/gear/Gear.h"
#include "game/economy/gear/GearPack.h"
#include "game/economy/ledger/Store.h"
#include "game/economy/promotions/Promotions.h"
#include "support/engine/EngineTest.h"
#include "support/game/ShippedEconomy.h"

using namespace Trevalon;

namespace {

void LoadShippedEconomy() {
    // The texts are needed as well, because ExpectTerm would otherwise get each term back
    // unchanged.
    L::Init();
    support::LoadShippedEconomy();
}

// A lookup without a result returns the term itself, so a difference proves that there is a text.
void ExpectTerm(const std::string& term) { EXPECT_NE(L::T(term), term); }

void ExpectIcon(const std::string& icon) { EXPECT_TRUE(Resources::Find("art/icons/" + icon + ".svg")) << icon; }

} // namespace

TEST(GameBalance, ExperienceFollowsTheCurve) {
    const struct {
        int level, cost;
    } costs[] = {{1, 85}, {2, 100}, {3, 115}, {4, 125}, {5, 140}, {10, 205}, {20, 340}, {30, 540}, {40, 870}};
    for (const auto& c : costs) EXPECT_EQ(GameBalance::GetXPForLevel(c.level), c.cost) << c.level;
    // Costs are rounded to multiples of 5. Here the exact value lies halfway between two of them,
    // and the one divisible by 10 is chosen.
    EXPECT_EQ(GameBalance::GetXPForLevel(299) % 10, 0) << "a tie goes to the even fifth";

    // Level 1 costs 85, and exactly 85 points still count as level 1; the next point gives level
    // 2.
    const struct { int xp, level; } levels[] = {{0, 1}, {85, 1}, {86, 2}, {1000, 8}, {INT_MAX, 944}};
    for (const auto& c : levels) EXPECT_EQ(GameBalance::GetLevelByXP(c.xp, -1), c.level) << c.xp;
    // The sum of all the costs stops at INT_MAX instead of overflowing.
    EXPECT_EQ(GameBalance::GetXPForLevelAdditive(INT_MAX), INT_MAX);
}

TEST(GameBalance, TheLeagueLadderAgreesWithItsCurve) {
    L::Init();
    GameBalance::Init();
    ASSERT_EQ(GameBalance::data->leagueDefinitions.size(), 22u);
    for (int id = 1; id < 22; ++id) {
        // The points needed to get through all leagues up to id - 1 are the first points of league
        // id, so one point less must still belong to the league below.
        const int floor = GameBalance::GetLPForLeagueIDAdditive(id - 1);
        EXPECT_EQ(GameBalance::GetLeagueIdFromPoints(floor), id);
        EXPECT_EQ(GameBalance::GetLeagueIdFromPoints(floor - 1), id - 1);
    }
    const struct {
        int id;
        const char* name;
    } names[] = {{-3, "Wood III"}, {4, "Stone II"}, {20, "Diamond I"}, {21, "Legend"}, {99, "Legend"}};
    // Ids outside 0 to 21 are drawn to the nearest end, and the top league has no division
    // numeral.
    for (const auto& c : names) EXPECT_EQ(GameBalance::GetLeagueNameById(c.id, true), c.name);
}

TEST(GameBalance, BotsTakeRarerHeroesAndPetsAsTheyRise) {
    EXPECT_EQ(GameBalance::GetChanceForInventory("dutch", 1), 15);
    EXPECT_EQ(GameBalance::GetChanceForInventory("anubis", 20), 4);
    // Ids are compared with case, and an unknown one has no chance at all.
    EXPECT_EQ(GameBalance::GetChanceForInventory("Dutch", 1), 0);
    // Compared exactly, so the chance must be worked out in single precision with the steps in the
    // same order.
    EXPECT_EQ(GameBalance::GetChanceForPet("black_panther", 12), 0.79999924f);

    std::set<std::string> novices, veterans;
    for (int i = 0; i < 300; ++i) {
        novices.insert(GameBalance::GetRandomPet(1));
        veterans.insert(GameBalance::GetRandomPet(30));
    }
    // Holds by rule rather than by luck, while 300 draws at level 30 are ample for all six pets to
    // turn up.
    EXPECT_FALSE(novices.contains("black_panther"));
    EXPECT_EQ(veterans.size(), 6u);
}

TEST(EconomyContent, EverythingOnOfferHasItsNameAndPicture) {
    LoadShippedEconomy();
    GameAssets models;
    models.Fill_InventoryModels();
    // Compared as sets, because the order of the two lists does not matter.
    const auto asSet = [](const std::vector<std::string>& ids) { return std::set(ids.begin(), ids.end()); };
    EXPECT_EQ(asSet(models.CharactertInventories), asSet(GameAssets::GetCharacterInventories()));
    EXPECT_EQ(asSet(models.PetInventories), asSet(GameAssets::GetPetInventories()));

    for (const auto& [prefix, ids] :
         {std::pair{"character_", models.CharactertInventories}, {"pet_", models.PetInventories}}) {
        for (const std::string& id : ids) {
            EXPECT_TRUE(Store::GetItemByID<LifetimePI>(prefix + id)) << id;
            ExpectTerm(prefix + id + "_title");
            ExpectTerm(prefix + id + "_description");
        }
    }
    EXPECT_EQ(Gear::map.size(), 24u);
    for (const GearItem& item : Gear::map) {
        ExpectTerm(item.id + "_title");
        ExpectTerm(item.id + "_info");
        ExpectIcon("gear/" + item.id);
        ExpectIcon("gear/" + item.slot);
    }
    EXPECT_EQ(SkillCards::Cards.size(), 24u);
    for (const auto& card : SkillCards::Cards) ExpectIcon("skills/icon_" + card->SkillID);
    for (const auto& pack : Store::gear) {
        ExpectTerm(pack->ItemID + "_info");
        ExpectIcon("shop/" + pack->ItemID);
    }
    for (const LuaMarketCatalog market; const auto& pack : market.GetCurrencyPacks())
        ExpectTerm(pack.ItemID + "_title");
    // A script error is logged and not thrown, so a script that stopped halfway would show up here
    // as a shorter list.
    EXPECT_EQ(Promotions::AvailableModels.size(), 6u) << "the script ran to its end";
    for (const auto& offer : Promotions::AvailableModels) {
        ExpectTerm(offer->Title);
        ExpectTerm(offer->Info);
        // "scrolls" and "gear" stand for kinds of content and not for single store items, so they
        // are exempt from the lookup.
        for (const auto& line : offer->Contents)
            EXPECT_TRUE(line.ID == "scrolls" || line.ID == "gear" || Store::GetItemByID(line.ID)) << line.ID;
    }
    for (const auto& unlock : GameBalance::data->ProgressCheckpointsData) ExpectTerm(unlock.title);
    EXPECT_EQ(Store::GetRewardById("level")->GetGiftForLevel("5")->ItemID, "diamonds");
}

TEST(EconomyContent, NoGearPackSellsForMoreThanItCosts) {
    LoadShippedEconomy();
    constexpr int kOpenings = 1000;
    for (const auto& pack : Store::gear) {
        // Sale prices add up to coins, so they can be compared only with a price that is also in
        // coins.
        if (pack->CurrencyID != "coins") continue;
        int coins = 0;
        for (int i = 0; i < kOpenings; ++i) {
            for (const auto& item : GearPack::GenerateDrop(pack->GearDropList)) coins += item->sellPrice;
        }
        // Drops that came out empty would otherwise pass the upper limit trivially.
        EXPECT_GT(coins, 0);
        // Compares the average sale value of one opening with the price. The average is cut to a
        // whole number: a total of 250,999 coins counts as 250.
        EXPECT_LT(coins / kOpenings, pack->Price) << pack->ItemID;
    }
}

TEST(EconomyScript, ASecondRunListsNothingTwiceAndABrokenOfferIsLeftOut) {
    UserEconomy::Init();
    UserEconomy::FromRemoteSource(R"(
        ECONOMY_VERSION = 7
        CurrencyPack { ItemID = "purse", Category = "coins", Price = 2.9 }
        GearPack { ItemID = "gear_box" }
        VirtualCurrencyPack { ItemID = "gems", ProductID = "p", DefaultPrice = 1, Amount = 5, CurrencyID = "diamonds" }
        Promotion { ID = "empty" }
        Promotion { Contents = {} }
    )");
    // Runs the script again. Without clearing what the first run listed, the sizes below would be
    // 2.
    UserEconomy::CompileLocal();

    EXPECT_EQ(UserEconomy::version, "7");
    EXPECT_EQ(Store::GetItemsByCategory("coins").size(), 1u);
    // The price 2.9 is cut to a whole number.
    EXPECT_EQ(Store::GetItemByID<CurrencyPackPI>("purse")->Price, 2);
    // The item exists but is of another class, so the typed lookup finds nothing.
    EXPECT_FALSE(Store::GetItemByID<LifetimePI>("purse"));
    // A currency pack is not something a user holds, and -1 tells that apart from a balance of
    // zero.
    EXPECT_EQ(Store::GetItemBalance("purse"), -1);
    ASSERT_EQ(Store::gear.size(), 1u);
    // The script named no currency for the box, so this is the default.
    EXPECT_EQ(Store::gear[0]->CurrencyID, "inapp");
    EXPECT_EQ(LuaMarketCatalog().GetCurrencyPacks().size(), 1u);
    EXPECT_EQ(LuaMarketCatalog().GetGoods().size(), 1u);
}

TEST(SkillCards, BoosterPacksKeepTheirPromises) {
    SkillCards::Init();
    const auto rarity = [](const std::string& id) { return SkillCards::Find(id)->Rarety; };
    for (int i = 0; i < 200; ++i) {
        const auto three = SkillCards::RollPack("booster_pack_3");
        // Three distinct ids: one pack holds no card twice.
        EXPECT_EQ(std::set(three.begin(), three.end()).size(), 3u);
        const auto six = SkillCards::RollPack("booster_pack_6");
        ASSERT_EQ(six.size(), 6u);
        // The guaranteed better cards have fixed places: the first of six, and the first and third
        // of nine.
        EXPECT_NE(rarity(six[0]), SkillCardRarety::NORMAL);
        const auto nine = SkillCards::RollPack("booster_pack_9");
        ASSERT_EQ(nine.size(), 9u);
        EXPECT_EQ(rarity(nine[0]), SkillCardRarety::LEGENDARY);
        EXPECT_NE(rarity(nine[2]), SkillCardRarety::NORMAL);
    }
    EXPECT_TRUE(SkillCards::RollPack("Booster_Pack_3").empty());

    SkillCards::LoadDefinitions(R"(SkillCard { CardID = "card_only" })");
    // With one card in the catalogue, three different ones cannot be drawn, so the pack comes out
    // short.
    EXPECT_EQ(SkillCards::RollPack("booster_pack_3").size(), 1u) << "a short catalogue must not hang the draw";
}

TEST(UserCards, KeepUnknownIdsAndOfferOnlyWhatIsOwned) {
    SkillCards::Init();
    UserCards::FromJSON(
        R"({"cards": {"card_future": 5, "card_bolas": "many", "card_glaive": "2", "card_resolve": 1}})");
    EXPECT_EQ(UserCards::GetCount("card_future"), 5);
    // The count "2" given as text is accepted, while "many" adds nothing.
    EXPECT_EQ(UserCards::TypeCount(SkillCardType::ACTIVE), 2);
    // The future card keeps its count of 5 but is not offered, because the catalogue does not know
    // it; that leaves the glaive and resolve cards.
    EXPECT_EQ(UserCards::CardsAvailable.size(), 2u);
    EXPECT_EQ(UserCards::Roll({}, SkillCardType::TRIGGERED), SkillCards::Find("card_resolve"));
    // With all available cards excluded there is nothing left to draw, and the result is null.
    EXPECT_FALSE(UserCards::RollAny(UserCards::CardsAvailable));

    UserCards::Take("card_resolve");
    // Taking a card that is no longer there leaves the count at 0 instead of going negative.
    UserCards::Take("card_resolve");
    EXPECT_EQ(UserCards::GetCount("card_resolve"), 0);
}
