#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "support/server/TestServer.h"

using namespace support;
using Json = nlohmann::json;

namespace {

std::string GameFile(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(ServerFolder::GameContent() / path).rdbuf();
    return text.str();
}

/// A server with the game's own goods, and one account on two devices.
class Changes : public testing::Test {
protected:
    static ServerFolder& WithTheGamesGoods(ServerFolder& folder) {
        for (const char* path : {"served/economy.lua", "served/gear.lua", "served/promo-codes.json", "skill-cards.lua"})
            folder.WriteContent(path, GameFile(path));
        return folder;
    }

    /// Another device of the same account: a login of its own.
    TestAccount SecondDevice() const {
        TestAccount device = ann;
        device.token = ann.Ask("POST /oauth/token", ann.Credentials()).at("access_token");
        return device;
    }

    static Json Send(const TestAccount& device, const Json& changes) {
        return device.Ask("POST /changes", {{"changes", changes}});
    }

    /// The goods alone, without the changes that the server has answered.
    static Json Goods(Json account) {
        account.erase("answeredChanges");
        return account;
    }

    ServerFolder folder;
    std::optional<server::Server> server{WithTheGamesGoods(folder).Options()};
    TestAccount ann{server->Port()};
};

/// The changes of a few minutes' play: a gift, two race rewards and three purchases, by letter.
const std::map<char, Json> kPlay = {
    {'s', R"({"id": "s", "give": {"coins": 2000, "diamonds": 5}, "once": "start_reward"})"_json},
    {'r', R"({"id": "r", "give": {"coins": 120}, "xp": 300, "level": 3, "leaguePoints": 10})"_json},
    {'q', R"({"id": "q", "give": {"coins": 80}, "xp": 40, "level": 2, "leaguePoints": 2})"_json},
    {'g', R"({"id": "g", "take": {"coins": 700}, "giveCards": {"card_glaive": 3},
              "addGear": [{"hash": "g1", "id": "gear_bandana"}, {"hash": "g2", "id": "gear_sandals"}]})"_json},
    {'p',
     R"({"id": "p", "take": {"coins": 150}, "give": {"booster_pack_3": 1}, "giveCards": {"card_shield": 3}})"_json},
    {'h', R"({"id": "h", "take": {"coins": 800}, "give": {"character_farah": 1}, "addSlots": {"farah": 1},
              "hero": "farah"})"_json},
};

} // namespace

// Each case sends the changes in its order, lower-case letters from one device and capitals from the other, a letter
// sent again being a resend. Whatever the order, the account ends as the sum of the changes that were applied, each
// once, and those that would have taken coins below zero were refused whole.
TEST_F(Changes, TwoDevicesAddUpInAnyOrderAndEachChangeCountsOnce) {
    const struct {
        const char* order;
        const char* applied;
    } cases[] = {
        {"srqgph", "srqgph"}, {"sRqGpH", "srqgph"},
        {"hpgqrs", "qrs"},    // the purchases came before the coins that pay for them
        {"srrRgGgsS", "srg"}, // resends from both devices
        {"rqpgsh", "rqpsh"},  // the gear pack overtook the gift that would have paid for it
        {"gsGhhpHp", "shp"},  // and its resend, once the coins are there, is still refused
    };
    int caseNumber = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        ann = TestAccount(server->Port());
        const TestAccount devices[] = {ann, SecondDevice()};
        // The device names each item, and names are the server's to keep apart, so each case makes its own.
        const auto play = [&](char id) {
            Json change = kPlay.at(id);
            if (change.contains("addGear"))
                for (size_t i = 0; i < change["addGear"].size(); ++i)
                    change["addGear"][i]["hash"] = fmt::format("g{}-{}", i, caseNumber);
            return change;
        };
        ++caseNumber;
        std::map<char, Json> outcomes;
        Json account;
        for (const char* letter = c.order; *letter; ++letter) {
            const char id = static_cast<char>(std::tolower(*letter));
            const Json reply = Send(devices[std::isupper(*letter) ? 1 : 0], Json::array({play(id)}));
            ASSERT_TRUE(reply.contains("results")) << reply;
            const Json outcome = reply.at("results").at(0);
            if (outcomes.contains(id)) {
                EXPECT_EQ(outcome, outcomes[id]) << "a resend of " << id;
            }
            outcomes[id] = outcome;
            account = reply.at("account");
        }

        std::string applied;
        for (const auto& [id, outcome] : outcomes)
            if (outcome.value("applied", false)) applied += id;
        std::string expected = c.applied;
        std::ranges::sort(expected);
        EXPECT_EQ(applied, expected);

        // The sum of what was applied, taken from kPlay by hand.
        const auto was = [&](char id) { return applied.find(id) != std::string::npos; };
        const std::map<char, int> coins = {{'s', 2000}, {'r', 120}, {'q', 80}, {'g', -700}, {'p', -150}, {'h', -800}};
        int expectedCoins = 0;
        for (char id : applied) expectedCoins += coins.at(id);
        EXPECT_EQ(account["economy"]["items"]["coins"], expectedCoins);
        EXPECT_EQ(account["economy"]["items"].value("booster_pack_3", 0), was('p') ? 1 : 0);
        EXPECT_EQ(account["gear"]["inventory"].size(), was('g') ? 2u : 0u);
        EXPECT_EQ(account["cards"].value("card_glaive", 0), was('g') ? 3 : 0);
        EXPECT_EQ(account["cards"].value("card_shield", 0), was('p') ? 3 : 0);
        EXPECT_EQ(account["gear"]["availableSlots"].value("farah", 0), was('h') ? 1 : 0);
        EXPECT_EQ(account["inventory"], was('h') ? "farah" : "dutch");
        EXPECT_EQ(account["xp"], (was('r') ? 300 : 0) + (was('q') ? 40 : 0));
        EXPECT_EQ(account["level"], was('r') ? 3 : was('q') ? 2 : 1);
        const Json waiting = was('r') ? Json::array({2, 3}) : was('q') ? Json::array({2}) : Json::array();
        EXPECT_EQ(account["levelRewards"], waiting) << "each level passed waits for its reward once";
        EXPECT_EQ(account["league_points"], (was('r') ? 10 : 0) + (was('q') ? 2 : 0));
        EXPECT_EQ(ann.Ask("GET /user/data")["economy"], account["economy"]);
    }
}

// Twenty purchases sent at once from the same view, each with an id of its own.
TEST_F(Changes, ManyPurchasesFromOneViewPayForEveryOneOrAreRefused) {
    Json changes = Json::array({kPlay.at('s')});
    for (int i = 0; i < 20; ++i)
        changes.push_back(
            {{"id", fmt::format("pack{}", i)}, {"take", {{"coins", 150}}}, {"give", {{"booster_pack_3", 1}}}});
    const Json reply = Send(ann, changes);
    const int bought = reply["account"]["economy"]["items"]["booster_pack_3"];
    EXPECT_EQ(bought, 13);
    EXPECT_EQ(reply["account"]["economy"]["items"]["coins"], 2000 - 150 * bought);
    for (int i = bought + 1; i <= 20; ++i) EXPECT_EQ(reply["results"][i]["error"], 1021) << reply["results"][i];
}

TEST_F(Changes, RefusesWhatNoHonestGameSendsWholeAndWithAReason) {
    Send(ann, {kPlay.at('s'), kPlay.at('g')});
    const Json before = Goods(Send(ann, Json::array())["account"]);
    const struct {
        const char* change;
        int code;
    } cases[] = {
        {R"({"take": {"coins": -5}})", 1007},
        {R"({"give": {"coins": 0}})", 1007},
        {R"({"give": {"coins": "5"}})", 1007},
        {R"({"give": {"coins": 2.5}})", 1007},
        {R"({"give": {"coins": 5}, "take": {"diamonds": 6}})", 1021},
        {R"({"give": {"coins": 2000000000}})", 1007},
        {R"({"give": {"coins": 1999999999}})", 1007},
        {R"({"give": {"character_nobody": 1}})", 1025},
        {R"({"takeCards": {"card_glaive": 50}})", 1021},
        {R"({"giveCards": {"card_nothing": 1}})", 1025},
        {R"({"addGear": [{"hash": "x1", "id": "gear_crown_of_nothing"}]})", 1025},
        {R"({"addGear": [{"hash": "g1", "id": "gear_bandana"}]})", 1007},
        {R"({"sellGear": ["not-mine"], "give": {"coins": 40}})", 1023},
        {R"({"wearGear": [{"hash": "g1", "equiped": "dutch"}]})", 1023},
        {R"({"hero": "mike"})", 1023},
        {R"({"hero": "mike", "give": {"character_mike": 1}, "take": {"coins": 1500}})", 1021},
        {R"({"level": -3})", 1007},
        {R"({"level": 5000})", 1007},
        {R"({"claimLevel": 2, "give": {"coins": 70}})", 1022},
        {R"({"once": "start_reward", "give": {"coins": 100}})", 1022},
        {R"({"xp": -10})", 1007},
        {R"({"leaguePoints": "lots"})", 1007},
        {R"({"addSlots": {"dutch": -1}})", 1007},
    };
    int n = 0;
    for (const auto& c : cases) {
        Json change = Json::parse(c.change);
        change["id"] = fmt::format("bad{}", n++);
        const Json reply = Send(ann, Json::array({change}));
        const Json& outcome = reply["results"][0];
        EXPECT_EQ(outcome.value("error", 0), c.code) << c.change << " " << outcome;
        EXPECT_FALSE(outcome.value("reason", "").empty()) << c.change;
        EXPECT_EQ(Goods(reply["account"]), before) << c.change;
    }
    EXPECT_EQ(before["economy"]["items"]["coins"], 1300);
}

// The reply to a code or to the offer wall's payouts is lost, and the game sends the same change again.
TEST_F(Changes, AResentPromoCodeOrPayoutGetsTheSameGiftsOnce) {
    ann.Ask("POST /offer-wall/reward", {{"currency", "diamonds"}, {"amount", 100}});
    const Json code = R"({"id": "c", "promo": "welcome"})"_json;
    const Json payouts = R"({"id": "w", "pendingRewards": true})"_json;

    const Json first = Send(ann, {code, payouts});
    const Json again = Send(SecondDevice(), {code, payouts});
    EXPECT_EQ(again["results"], first["results"]);
    EXPECT_EQ(first["results"][0]["gifts"], R"([{"resource": "coins", "value": "250"},
                                                {"resource": "diamonds", "value": "5"}])"_json);
    EXPECT_EQ(first["results"][1]["gifts"], R"([{"currency": "diamonds", "amount": 100}])"_json);
    EXPECT_EQ(again["account"]["economy"]["items"], R"({"coins": 250, "diamonds": 105})"_json);

    const Json another = Send(ann, R"([{"id": "c2", "promo": "WELCOME"}, {"id": "w2", "pendingRewards": true}])"_json);
    EXPECT_EQ(another["results"][0]["error"], 1022) << "a new use of the code";
    EXPECT_EQ(another["results"][1]["gifts"], Json::array());
    EXPECT_EQ(another["account"]["economy"]["items"], R"({"coins": 250, "diamonds": 105})"_json);
}

// A new account holds nothing that the game could have claimed for itself.
TEST_F(Changes, SignUpTakesNoGoods) {
    const TestAccount cheat(server->Port(), R"({"inventory": "anubis_gold", "pet_id": "wolf", "xp": 99999,
        "level": 50, "economy": {"items": {"coins": 1000000000}}, "cards": {"card_glaive": 50}})"_json);
    const Json account = cheat.Ask("GET /user/data");
    EXPECT_EQ(account["economy"]["items"], Json::object());
    EXPECT_EQ(account["cards"], Json::object());
    EXPECT_EQ(account["xp"], 0);
    EXPECT_EQ(account["level"], 1);
    EXPECT_EQ(account["inventory"], "");
    EXPECT_EQ(account["pet_id"], "wolf");
}
