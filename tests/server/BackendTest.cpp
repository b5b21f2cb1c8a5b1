/*
 * Plays game clients against a running server and checks its replies, its stored data and what
 * survives a restart. Most tests share a fixture that gives each of them a fresh folder, a server
 * on it and two accounts, Ann and Bob; the last two tests build their own. Content is written into
 * the folder before a restart, so that the new server starts with it. Time passes by advancing the
 * server's clock, not by waiting. Some requests use up what they return, so the order of calls
 * within a test matters.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "protocol/Settings.h"
#include "server/store/Database.h"
#include "support/server/TestServer.h"

using namespace support;
using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// Compared with ==, this also proves that a refusal carries nothing besides its code.
Json Error(int code) { return {{"error", code}}; }

/// One member of each row.
std::vector<Json> Column(const Json& rows, const char* key) {
    // at() throws when a row lacks the key, so a missing member fails the test instead of passing
    // as null. An error reply such as {"error": 1010} throws too, since its value is a number and
    // has no members.
    std::vector<Json> values;
    for (const Json& row : rows) values.push_back(row.at(key));
    return values;
}

class Backend : public testing::Test {
protected:
    /// Starts it anew, on the same data.
    int Restart() {
        // The old server is gone before the new one opens the same data folder.
        server.reset();
        // Ids and tokens stay as they were; just the port is renewed, and for these two accounts
        // alone. A test that holds another account or a port of its own must take the returned
        // one. If the start throws, the optional stays empty.
        return ann.port = bob.port = server.emplace(folder.Options()).Port();
    }

    /// Restarts with these chat limits in place of the game's own.
    void LimitChat(const Json& limits) {
        // The whole "chat" object is replaced, so a limit that is not passed in is absent from the
        // file. Call this before making further accounts, because they would keep the port of the
        // server that it stops.
        Json settings = folder.Settings();
        settings["chat"] = limits;
        folder.WriteContent("Settings.json", settings.dump());
        Restart();
    }

    Json ToBob() const { return {{"friendUserId", bob.id}}; }
    Json ToAnn() const { return {{"friendUserId", ann.id}}; }

    // The order of these members counts: the server needs the folder and the accounts need the
    // server's port. Destruction runs the other way, so the folder outlives the server that uses
    // it.
    ServerFolder folder;
    std::optional<server::Server> server{folder.Options()};
    TestAccount ann{server->Port()};
    TestAccount bob{server->Port()};
};

} // namespace

// A hero whose purchase never arrived is not recorded as the one the player races with.
TEST_F(Backend, TheCurrentHeroIsOneTheAccountHolds) {
    // The request itself is not checked, since what matters is that the hero stays "dutch"
    // although the account holds no "character_cro".
    ann.Ask("PUT /user", {{"inventory", "cro"}});
    EXPECT_EQ(ann.Ask("GET /user/data")["inventory"], "dutch");
    ann.Ask("POST /changes", R"({"changes": [{"id": "a", "hero": "cro"}]})"_json);
    EXPECT_EQ(ann.Ask("GET /user/data")["inventory"], "dutch");
    // One change both gives the character and picks it, so the gift has to count before the hero
    // is judged.
    ann.Ask("POST /changes", R"({"changes": [{"id": "b", "give": {"character_cro": 1}, "hero": "cro"}]})"_json);
    EXPECT_EQ(ann.Ask("GET /user/data")["inventory"], "cro");
}

TEST_F(Backend, AnAccountKeepsWhatItSavesAcrossARenameAndARestart) {
    // The 5000 coins sent here must not stick: the economy compared at the end holds just the 9
    // that came through a change.
    ann.Ask("PUT /user", R"({"economy": {"items": {"coins": 5000}}, "achievements": [
        {"id": "die", "progress": 1, "last_claimed_level": -1}, {"id": "jump", "progress": 2, "last_claimed_level": -1}]})"_json);
    ann.Ask("POST /changes", R"({"changes": [{"id": "a", "give": {"coins": 9}, "claims": {"first_gear": 1},
        "xp": 120, "giveCards": {"card_glaive": 2}}]})"_json);
    // A save mixes members that are taken, such as the name and the kills, with ones that the
    // server keeps for itself. The xp stays 120 and the cards stay 2, both from the change above,
    // whatever is claimed here.
    ann.Ask("PUT /user", R"({"username": "Ann", "xp": "99999", "GameGuard": "7", "cards": {"card_glaive": 50},
        "achievements": [{"id": "jump", "progress": 30, "last_claimed_level": 0}],
        "analytics": {"kills": 4, "sessions": 99, "days_since_registration": 99}})"_json);
    Restart();
    EXPECT_EQ(ann.Ask("GET /user/data")["username"], "Ann") << "the old token";
    EXPECT_TRUE(ann.Ask("POST /oauth/token", ann.Credentials()).contains("access_token")) << "under the old name";
    // Two and a half days, to show that days since registration are counted whole: 2, not 3 and
    // not the 99 that the game sent.
    server->AdvanceClock(2.5 * 24 * 3600);

    Json data = ann.Ask("GET /user/data");
    EXPECT_EQ(data["xp"], 120);
    EXPECT_EQ(data["inventory"], "dutch");
    EXPECT_EQ(data["economy"], R"({"items": {"coins": 9}, "rewards": {"first_gear": 1}})"_json);
    EXPECT_EQ(data["cards"]["card_glaive"], 2);
    // The second save named "jump" alone. It replaced that entry, 2 becoming 30, and left "die" in
    // its place before it.
    EXPECT_THAT(Column(data["achievements"], "progress"), ElementsAre(1, 30));
    EXPECT_EQ(data["analytics"]["kills"], 4);
    // The login above adds one to the session that the account already had; the 99 from the save
    // is ignored.
    EXPECT_EQ(data["analytics"]["sessions"], 2);
    EXPECT_EQ(data["analytics"]["days_since_registration"], 2);
    // With nothing owned, the slots are still an object and the inventory still an array.
    EXPECT_EQ(data["gear"], R"({"availableSlots": {}, "inventory": []})"_json);
    EXPECT_EQ(data["fbId"], "");
    for (const char* key :
         {"id", "email", "league_id", "league_points", "level", "pet_id", "registered", "paid", "OneSignalID"})
        EXPECT_TRUE(data.contains(key)) << key;
}

TEST_F(Backend, RefusesWithACodeAndChangesNothing) {
    // Ann's valid credentials with one member swapped, so that a refusal can come from that member
    // alone.
    const auto logInWith = [&](const char* key, const Json& value) {
        Json credentials = ann.Credentials();
        credentials[key] = value;
        return credentials;
    };
    // Bob's name has to be taken first, for "bOB" below to clash with it. Letter case does not
    // make a name different.
    bob.Ask("PUT /user", {{"username", "Bob"}});
    // Taken before the refusals and compared whole after them. Several bodies pair a bad member
    // with a good one, such as the taken name with 5 xp, so a half-applied request would show, and
    // so would a refused login that counted as a session.
    const Json before = ann.Ask("GET /user/data");
    // 1ll << 40 is 1,099,511,627,776, more than 32 bits hold. In the list of changes, the
    // well-formed first one does not rescue the request: a 7 beside it refuses the whole body,
    // where a change that is merely not allowed gets an error among the results instead.
    const struct {
        const char* route;
        Json body;
        int code;
    } cases[] = {
        {"POST /oauth/token", logInWith("password", bob.record["password"]), 1016},
        {"POST /oauth/token", logInWith("userId", bob.id), 1016},
        {"POST /oauth/token", logInWith("client_secret", "guess"), 1011},
        {"POST /oauth/token", logInWith("userId", "' OR 1 --"), 1010},
        {"PUT /user", {{"username", "bOB"}, {"xp", 5}}, 1008},
        {"PUT /user", {{"username", "Al"}}, 1001},
        {"PUT /user", {{"username", "<b>Ann"}}, 1007},
        {"PUT /user", {{"username", "Ann"}, {"status", "many"}}, 1007},
        {"PUT /user", {{"status", 1ll << 40}}, 1007},
        {"PUT /user", Json::array({1}), 1007},
        {"POST /changes", R"({"changes": [{"id": "a"}, 7]})"_json, 1007},
        {"POST /changes", R"({"changes": [{"give": {"coins": 5}}]})"_json, 1007},
        {"GET /user/data/Nobody", {}, 1010},
        {"PUT /friends", ToBob(), 1010},
        {"POST /friends", ToAnn(), 1007},
        {"GET /nowhere", {}, 1015},
    };
    for (const auto& c : cases) EXPECT_EQ(ann.Ask(c.route, c.body), Error(c.code)) << c.route << c.body;
    EXPECT_EQ(ann.Ask("GET /user/data"), before);

    // This comes last because it overwrites Ann's token, after which none of her requests would be
    // accepted.
    ann.token = "forged";
    EXPECT_EQ(ann.Ask("GET /user/data"), Error(1011));
}

TEST_F(Backend, SecretsAreNeitherShownNorStored) {
    // Bob asks for Ann's profile, so this is what other players get to see: her id, but not what
    // she owns.
    Json card = bob.Ask("GET /user/data/" + ann.name);
    EXPECT_EQ(card["id"], ann.id);
    EXPECT_EQ(card["fake"], false);
    EXPECT_FALSE(card.contains("economy"));

    // Gathers both kinds of reply and then the raw bytes of each file in the data folder, read
    // while the server is still running.
    std::string everything = card.dump() + ann.Ask("GET /user/data").dump();
    for (const auto& file : std::filesystem::directory_iterator(folder.Options().dataFolder))
        everything += (std::ostringstream() << std::ifstream(file.path()).rdbuf()).str();
    // The client id is no secret and must be found. Without this check, unreadable or empty files
    // would let the search for the secrets succeed for nothing.
    EXPECT_THAT(everything, HasSubstr(ann.record["clientId"].get<std::string>()));
    for (const std::string secret : {ann.record["password"], ann.record["clientSecret"], Json(ann.token)})
        EXPECT_EQ(everything.find(secret), std::string::npos);
}

TEST_F(Backend, OnlyTheGamesOwnServerMakesASavedAccountAnewAndNeverOverAnother) {
    const Json saved = R"({"id": "u1", "username": "Zoe", "password": "p1", "clientId": "c1", "clientSecret": "s1",
        "inventory": "ramses", "pet_id": "bear", "level": 7, "xp": 900, "league_points": 40,
        "economy": {"items": {"coins": 75800, "diamonds": 1303}, "rewards": {"first_gear": 1}},
        "cards": {"card_glaive": 3}, "analytics": {"kills": 12, "sessions": 30, "days_since_registration": 9},
        "googlePlayIsLinked": true, "googlePlayId": "g1",
        "gear": {"availableSlots": {"dutch": 2}, "inventory": [{"id": "gear_bandana", "hash": "h1", "equiped": "dutch",
            "bypassTierGate": false}]}})"_json;
    // An ordinary server answers 1015, the same as for a route that does not exist.
    EXPECT_EQ(ann.Ask("POST /user/restore", saved), Error(1015));

    auto options = folder.Options();
    options.builtIn = true;
    // Started directly and not through Restart(), which would use the folder's plain options.
    // Ann's port is therefore out of date from here on, and she sends nothing more in this test.
    server.reset();
    server.emplace(options);
    // Zoe begins as a copy of Ann and asks for the restore with Ann's token. Her own record, id
    // and token follow once the account exists, and logging in with the saved password and client
    // secret proves that they were restored too.
    TestAccount zoe = ann;
    zoe.port = server->Port();
    EXPECT_EQ(zoe.Ask("POST /user/restore", saved), Json::object());
    zoe.record = saved;
    zoe.id = "u1";
    zoe.token = zoe.Ask("POST /oauth/token", zoe.Credentials()).at("access_token");

    const Json data = zoe.Ask("GET /user/data");
    EXPECT_EQ(data["username"], "Zoe");
    EXPECT_EQ(std::tuple(data["inventory"], data["pet_id"], data["level"], data["xp"], data["league_points"]),
              std::tuple(Json("ramses"), Json("bear"), Json(7), Json(900), Json(40)));
    EXPECT_EQ(data["economy"], saved["economy"]);
    EXPECT_EQ(data["cards"], saved["cards"]);
    EXPECT_EQ(data["gear"], saved["gear"]);
    EXPECT_EQ(data["analytics"]["kills"], 12);
    // The 30 saved sessions and the login just made. The 9 days beside it are kept although this
    // server has only now made the account.
    EXPECT_EQ(data["analytics"]["sessions"], 31);
    EXPECT_EQ(data["analytics"]["days_since_registration"], 9);
    EXPECT_EQ(data["googlePlayId"], "g1");

    Json claim = saved;
    // An amount unlike the saved one, so that a restore which overwrote the account would show in
    // the economy compared at the end. The first attempt repeats Zoe's own id, the second uses
    // Ann's.
    claim["economy"]["items"]["coins"] = 9'999'999;
    EXPECT_EQ(zoe.Ask("POST /user/restore", claim), Error(1007));
    claim["id"] = ann.id;
    EXPECT_EQ(zoe.Ask("POST /user/restore", claim), Error(1007));
    EXPECT_EQ(zoe.Ask("GET /user/data")["economy"], saved["economy"]);
}

TEST_F(Backend, ALoginServiceLeadsASecondDeviceToTheAccount) {
    const Json player = {{"service_userid", "g1"}};
    // Until an account is linked to "g1" there is nobody to find.
    EXPECT_EQ(ann.Ask("POST /socialhub/user/googleplay", player), Error(1010));
    const TestAccount first(ann.port, {{"googlePlayId", "g1"}});
    EXPECT_EQ(ann.Ask("POST /socialhub/user/googleplay", player)["id"], first.id);
    // "g1" already belongs to the first account, so Ann cannot link it to hers.
    EXPECT_TRUE(ann.Ask("POST /socialhub/link/googleplay", player).contains("error"));

    // The second device starts as a copy of the first for its port and id. Its record is then
    // replaced by the one that the login service's player id obtains.
    TestAccount second = first;
    second.record = ann.Ask("POST /socialhub/authorizeclient/googleplay", player);
    // The password is set to null, so what logs the device in is the service's player id together
    // with the client's own credentials.
    Json grant = second.Credentials();
    grant.update(
        {{"grant_type", "socialhub"}, {"service", "googleplay"}, {"service_userid", "g1"}, {"password", nullptr}});
    second.token = second.Ask("POST /oauth/token", grant).at("access_token");
    EXPECT_EQ(second.Ask("GET /user/data")["id"], first.id);
    // Each device logs in with its own record afterwards: letting in the second must not lock out
    // the first.
    for (const auto& device : {first, second})
        EXPECT_TRUE(device.Ask("POST /oauth/token", device.Credentials()).contains("access_token"));

    // Ann puts Bob's id into the path, yet the link lands on her own account. That is why Bob is
    // refused "f1" with 1020 right after.
    ann.Ask("PUT /user/" + bob.id + "/fblink", {{"fbId", "f1"}});
    EXPECT_EQ(ann.Ask("GET /user/data")["fbId"], "f1") << "the token counts, not the path";
    EXPECT_EQ(bob.Ask("PUT /user/" + bob.id + "/fblink", {{"fbId", "f1"}}), Error(1020));
    // searchData is a JSON array inside a string. "f2" belongs to nobody and adds no row.
    EXPECT_THAT(Column(bob.Ask("POST /search", {{"query", "fbfriends"}, {"searchData", R"(["f1","f2"])"}}), "_id"),
                ElementsAre(ann.id));
}

TEST_F(Backend, FriendsAskAnswerInviteAndGoOffline) {
    // Asking for the status hands over the waiting requests and forgets them, as the second call
    // for Bob shows. Each call therefore uses up what it returns, and a check must take everything
    // it needs from one call.
    const auto takeRequests = [](const TestAccount& account) { return account.Ask("GET /status").at("requests"); };
    const auto friendsOf = [](const TestAccount& account) { return account.Ask("GET /friends").at("friends"); };

    ann.Ask("POST /friends", ToBob());
    // State 1 marks the one who asked and 0 the one who has to answer; both turn to 2 once the
    // request is accepted.
    EXPECT_THAT(Column(friendsOf(ann), "state"), ElementsAre(1));
    EXPECT_THAT(Column(friendsOf(bob), "state"), ElementsAre(0));
    EXPECT_EQ(takeRequests(bob),
              Json::array({{{"fromUserId", ann.id}, {"fromUsername", ann.name}, {"reqType", "friend"}}}));
    EXPECT_EQ(takeRequests(bob), Json::array());
    EXPECT_EQ(ann.Ask("PUT /friends", ToBob()), Error(1010)) << "nobody approves their own request";

    bob.Ask("POST /friend-decline", ToAnn());
    EXPECT_THAT(friendsOf(ann), IsEmpty());
    ann.Ask("POST /friends", ToBob());
    bob.Ask("PUT /friends", ToAnn());
    bob.Ask("POST /gamedecline", {{"friendUserId", ann.id}, {"racePassword", "eu=1"}});
    ann.Ask("POST /gameinvite", {{"friendUserId", bob.id}, {"racePassword", "eu=2"}});
    // Ann has not asked for her status until now, so the three notices have piled up and arrive in
    // the order they were caused.
    EXPECT_THAT(Column(takeRequests(ann), "reqType"), ElementsAre("frienddecline", "friendaccept", "gamedecline"));
    // Ann's second friend request is no longer waiting, since Bob answered it. Had it come along,
    // Column would throw, because a friend request has no "racePassword".
    EXPECT_THAT(Column(takeRequests(bob), "racePassword"), ElementsAre("eu=2"));
    EXPECT_EQ(friendsOf(ann)[0], Json({{"userId", bob.id},
                                       {"username", bob.name},
                                       {"state", 2},
                                       {"status", 1},
                                       {"online", true},
                                       {"inventory", "dutch"},
                                       {"last_client_version", "1.2.3"},
                                       {"level", 1}}));

    // Bob has sent nothing for two minutes of the server's clock, and that alone makes him
    // offline.
    server->AdvanceClock(120);
    EXPECT_EQ(friendsOf(ann)[0]["online"], false);
    // Either friend can end it: Bob deletes and Ann's list is empty too.
    bob.Ask("DELETE /friends", ToAnn());
    EXPECT_THAT(friendsOf(ann), IsEmpty());
}

TEST_F(Backend, ChatDeliversUnreadMessagesUnderTheirTrueSender) {
    // 1502 letters of two bytes each, 3004 bytes in all. The message must arrive uncut, which the
    // comparison after the first one is read confirms.
    std::string longest;
    for (int i = 0; i < 1502; ++i) longest += "я";
    // Ann claims to be Bob under the name "Queen". The message that Bob receives below bears her
    // own id and name.
    const Json first =
        ann.Ask("POST /message", {{"from", bob.id}, {"fromName", "Queen"}, {"to", bob.id}, {"message", "hi"}});
    ann.Ask("POST /message", {{"to", bob.id}, {"message", longest}});
    EXPECT_TRUE(ann.Ask("POST /message", {{"to", "support_agent"}, {"message", "help"}}).contains("_id"));
    // The id in the query is Bob's, but the token is Ann's, and nothing has been sent to her.
    EXPECT_THAT(ann.Ask("GET /message?id=" + bob.id), IsEmpty());

    // Ann tries to mark as read a message that is addressed to Bob. It must still be unread when
    // he asks next.
    ann.Ask("PUT /message", {{"messages", {first["_id"]}}});
    EXPECT_EQ(bob.Ask("GET /message")[0], Json({{"_id", first["_id"]},
                                                {"message", "hi"},
                                                {"from", ann.id},
                                                {"fromName", ann.name},
                                                {"read", false},
                                                {"to", bob.id}}));
    // Fetching a message does not mark it as read; this request does, and then just the long one
    // is left.
    bob.Ask("PUT /message", {{"messages", {first["_id"]}}});
    EXPECT_THAT(Column(bob.Ask("GET /message"), "message"), ElementsAre(longest));

    // Blocking also holds back what was already waiting, here the long message. Adding the contact
    // again does not lift the block.
    bob.Ask("PUT /contacts", {{"contactId", ann.id}, {"userState", "blocked"}});
    bob.Ask("POST /contacts", {{"contactId", ann.id}});
    EXPECT_THAT(bob.Ask("GET /message"), IsEmpty());
    EXPECT_THAT(Column(bob.Ask("GET /contacts"), "state"), ElementsAre("active", "blocked"));
    bob.Ask("DELETE /contacts", {{"contactId", ann.id}});
    // The support contact, the "active" one above, cannot be deleted, while Ann's entry goes.
    bob.Ask("DELETE /contacts", {{"contactId", "support_agent"}});
    EXPECT_THAT(Column(bob.Ask("GET /contacts"), "userId"), ElementsAre("support_agent"));
}

TEST_F(Backend, AChatReplyHoldsTheOldestUnreadOfEachSenderWithSupportAndFriendsFirst) {
    // Two a sender and four a reply. The first poll picks support, then "bob" and "bob a" of the
    // friend, which leaves one place for "stranger a". The four are then put in the order they
    // were sent, so the stranger's comes before "bob a".
    LimitChat({{"oldestPerSender", 2}, {"messagesPerReply", 4}});
    ann.Ask("POST /friends", ToBob());
    bob.Ask("PUT /friends", ToAnn());
    // Ann never answers this request, so its sender still ranks as a stranger.
    const TestAccount pending(ann.port);
    pending.Ask("POST /friends", {{"friendUserId", ann.id}});
    // Support is no account of this test, so its message is written straight into the database.
    // The connection is a temporary and closes at the end of the statement.
    server::Database(folder.Options().dataFolder / "server.db")
        .Query("INSERT INTO messages (from_id, to_id, message) VALUES ('support_agent', ?1, 'support')", ann.id);
    bob.Ask("POST /message", {{"to", ann.id}, {"message", "bob"}});
    for (const auto& [sender, name] : {std::pair<const TestAccount&, std::string>{pending, "stranger"}, {bob, "bob"}})
        for (const char* letter : {"a", "b", "c"})
            sender.Ask("POST /message", {{"to", ann.id}, {"message", name + " " + letter}});

    // Reads one reply and marks all of it as read, so each call moves on to the next messages.
    const auto poll = [&] {
        const Json reply = ann.Ask("GET /message");
        Json ids = Json::array();
        for (const Json& message : reply) ids.push_back(message["_id"]);
        ann.Ask("PUT /message", {{"messages", ids}});
        return Column(reply, "message");
    };
    // The game appends each message to its conversation as it arrives, so every sender's come in the order sent.
    EXPECT_THAT(poll(), ElementsAre("support", "bob", "stranger a", "bob a"));
    // Four were left, two of each sender, which just fits both limits.
    EXPECT_THAT(poll(), ElementsAre("stranger b", "stranger c", "bob b", "bob c")) << "the rest, once those are read";
    EXPECT_THAT(poll(), IsEmpty());
}

TEST_F(Backend, ASenderIsHeldToAPaceAndToWhatItsReceiverHasNotRead) {
    LimitChat({{"unreadPerSender", 2}, {"sendsPerMinute", 4}});
    const auto send = [&](const TestAccount& to) {
        return ann.Ask("POST /message", {{"to", to.id}, {"message", "hi"}}).contains("_id");
    };
    const TestAccount carl(ann.port);
    EXPECT_TRUE(send(bob));
    EXPECT_TRUE(send(bob));
    // A refused message does not count towards the pace: two to Bob and two to Carl make the four
    // allowed, although this one was tried in between.
    EXPECT_FALSE(send(bob)) << "two unread already";
    EXPECT_TRUE(send(carl));
    EXPECT_TRUE(send(carl));
    const TestAccount dora(ann.port);
    EXPECT_FALSE(send(dora)) << "four in this minute";
    EXPECT_TRUE(bob.Ask("POST /message", {{"to", ann.id}, {"message", "hi"}}).contains("_id"))
        << "each keeps its own pace";

    // A minute later the pace allows sending again, but Bob still has two unread messages, and
    // time does not change that.
    server->AdvanceClock(61);
    EXPECT_TRUE(send(dora));
    EXPECT_FALSE(send(bob));
}

TEST_F(Backend, GearBelongsToItsOwner) {
    // Builds a request with a single change, its id set apart from the rest of the text.
    const auto change = [](const char* id, const char* text) {
        Json body = Json::parse(text);
        body["id"] = id;
        return Json{{"changes", Json::array({body})}};
    };
    // Both pieces share the id "gear_ankh"; the hash tells them apart, so selling "sold" leaves
    // "kept".
    ann.Ask("POST /changes", change("a", R"({"addGear": [{"id": "gear_ankh", "hash": "kept", "bypassTierGate": true},
        {"id": "gear_ankh", "hash": "sold"}], "addSlots": {"dutch": 2}})"));
    ann.Ask("POST /changes",
            change("b", R"({"wearGear": [{"hash": "kept", "equiped": "dutch"}], "sellGear": ["sold"]})"));
    // Bob tries to take off, sell and add anew a piece whose hash is Ann's. The request itself is
    // answered, and the refusal stands in the result of the change.
    for (const char* theft : {R"({"wearGear": [{"hash": "kept", "equiped": ""}]})", R"({"sellGear": ["kept"]})",
                              R"({"addGear": [{"id": "gear_ankh", "hash": "kept"}]})"})
        EXPECT_TRUE(bob.Ask("POST /changes", change("c", theft))["results"][0].contains("error")) << theft;

    Json gear = ann.Ask("GET /user/data")["gear"];
    EXPECT_EQ(gear["availableSlots"], Json({{"dutch", 2}}));
    EXPECT_THAT(
        gear["inventory"],
        ElementsAre(Json{{"id", "gear_ankh"}, {"hash", "kept"}, {"equiped", "dutch"}, {"bypassTierGate", true}}));
}

TEST_F(Backend, LeaderboardsAndSearchRankPlayers) {
    const TestAccount promoted(ann.port);
    // Mind the names: the account ann is called "Anna" here and bob is called "Ann".
    const std::tuple<const TestAccount*, const char*, int> players[] = {
        {&ann, "Anna", 40}, {&bob, "Ann", 60}, {&promoted, "Hannah", 100}};
    for (const auto& [player, name, points] : players) {
        player->Ask("PUT /user", {{"username", name}});
        player->Ask("POST /changes", {{"changes", Json::array({{{"id", "race"}, {"leaguePoints", points}}})}});
    }
    ann.Ask("POST /friends", ToBob());

    // The upper end is left out: "Hannah" has exactly 100 points and is not listed.
    const Json top = ann.Ask("POST /leaderboards/top10", {{"league_points_min", 0}, {"league_points_max", 100}});
    EXPECT_THAT(Column(top, "username"), ElementsAre("Ann", "Anna"));
    EXPECT_FALSE(top[0].contains("league_id"));
    // The limits may come as strings. The place is that of the asking player, 40 points behind 60
    // and so second, and not that of the id in the body, who would be first.
    EXPECT_EQ(
        ann.Ask("POST /leaderboards/place", {{"league_points_min", "0"}, {"league_points_max", "100"}, {"id", bob.id}}),
        Json({{"place", 2}}));

    EXPECT_THAT(Column(ann.Ask("GET /leaderboards/friends"), "league_id"), ElementsAre(0)) << "not friends yet";
    // Asking back is as good as accepting: the two are friends from here on.
    bob.Ask("POST /friends", ToAnn());
    EXPECT_THAT(Column(ann.Ask("GET /leaderboards/friends"), "username"), ElementsAre("Ann", "Anna"));

    const auto search = [&](const char* text) {
        return Column(ann.Ask("POST /search", {{"query", "username"}, {"searchData", text}}), "username");
    };
    // Letter case is ignored, and "Hannah" stays out because she merely contains the text.
    EXPECT_THAT(search("ann"), ElementsAre("Ann", "Anna")) << "names that begin with it";
    // The percent sign is searched for as it is and does not match everything, as it would in an
    // SQL LIKE.
    EXPECT_THAT(search("%"), IsEmpty());
}

TEST_F(Backend, GiftsAreHandedOutOnce) {
    folder.WriteContent("served/promo-codes.json", R"({"GIFT": {"coins": 250}})");
    Restart();
    int n = 0;
    // Gives each change an id of its own from the counter, so no two of them are taken for the
    // same one.
    const auto ask = [&](const TestAccount& player, const Json& members) {
        Json change = members;
        change["id"] = std::to_string(++n);
        return player.Ask("POST /changes", {{"changes", Json::array({change})}})["results"][0];
    };
    const Json gifts = R"([{"resource": "coins", "value": "250"}])"_json;
    EXPECT_EQ(ask(ann, {{"promo", "GIFT"}})["gifts"], gifts);
    EXPECT_EQ(ask(ann, {{"promo", "gift"}})["error"], 1022);

    // Five wrong codes use up Bob's tries, so even the right one is refused with 1024. That
    // refusal does not spend the code: after 61 seconds he gets the gift, although Ann has had it
    // already.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ask(bob, {{"promo", "GUESS"}})["error"], 1022);
    EXPECT_EQ(ask(bob, {{"promo", "GIFT"}})["error"], 1024) << "too many wrong codes";
    server->AdvanceClock(61);
    EXPECT_EQ(ask(bob, {{"promo", "GIFT"}})["gifts"], gifts);

    const Json reward = {{"currency", "diamonds"}, {"amount", 3}};
    ann.Ask("POST /offer-wall/reward", reward);
    // The reward waits for the account that earned it, so Bob gets nothing. Ann gets it once, and
    // the server itself adds the 3 diamonds to her economy.
    EXPECT_EQ(ask(bob, {{"pendingRewards", true}})["gifts"], Json::array());
    EXPECT_THAT(ask(ann, {{"pendingRewards", true}})["gifts"], ElementsAre(reward));
    EXPECT_EQ(ask(ann, {{"pendingRewards", true}})["gifts"], Json::array());
    EXPECT_EQ(ann.Ask("GET /user/data")["economy"]["items"], Json({{"coins", 250}, {"diamonds", 3}}));
}

TEST_F(Backend, TheManifestSendsWhatIsStaleInTheScrambledForm) {
    folder.WriteContent("served/skills.lua", "SKILLS_VERSION = 1\nfirst()");
    folder.WriteContent("served/skills/more.lua", "second()");
    folder.WriteContent("served/remote-settings/platform-IOS.lua", "ios()");
    folder.WriteContent("Versions/IOS.txt", R"({"version": "1.4.0", "changes": "Snow"})");
    for (const char* language : {"English", "German"})
        folder.WriteContent(fmt::format("Localization/{}.json", language), R"({"version": 2, "terms": []})");
    int port = Restart();
    const auto table = protocol::Settings::Load(folder.Options().contentFolder).scrambleTable;
    // Captures the port by reference, so it reaches the new server after the second restart.
    // Base64 has no brace, so one in the reply would mean that plain JSON was sent.
    const auto exchange = [&](const Json& held) {
        const auto reply =
            AskHttp(port, "POST /platform-manifest", protocol::Scramble(held.dump(), table), "GG: 1.0\r\n");
        EXPECT_THAT(reply.body, Not(HasSubstr("{")));
        return Json::parse(protocol::Unscramble(reply.body, table));
    };

    // German is not among the packs that this game names, so it is not sent, while English 1 is
    // out of date.
    Json fresh = exchange({{"platform", "IOS"}, {"skills", "0"}, {"localization", {{"English", 1}}}});
    const std::string skills = fresh["skills"];
    // The script holds no other quotation marks, so the first and the last one enclose the version
    // that the server put in place of the 1.
    const std::string version = skills.substr(skills.find('"') + 1, skills.rfind('"') - skills.find('"') - 1);
    EXPECT_EQ(skills, "SKILLS_VERSION = \"" + version + "\"\nfirst()\nsecond()\n");
    EXPECT_EQ(fresh["remote_settings"]["platform"], "ios()");
    EXPECT_THAT(Column(fresh["localization"], "language"), ElementsAre("English"));

    // Names exactly what the first reply delivered. Nothing is stale then, and the answer shrinks
    // to the news about the game's version.
    const Json held = {{"platform", "IOS"},
                       {"skills", version},
                       {"localization", {{"English", fresh["localization"][0]["source"]["version"]}}},
                       {"rs_version", fresh["remote_settings"]["rs_version"]}};
    EXPECT_EQ(exchange(held), Json({{"version", "1.4.0"}, {"changes", "Snow"}, {"updateURL", ""}}));

    // Nobody has to remember to raise a pack's version.
    folder.WriteContent("Localization/English.json", R"({"version": 2, "terms": [{"id": "hi", "text": "Hi"}]})");
    port = Restart();
    EXPECT_EQ(exchange(held)["localization"][0]["source"]["terms"][0]["text"], "Hi");
}

// A new game gets every pack at once, in one reply that it reads to at most 16 MiB, scrambled and so a third larger.
TEST_F(Backend, LanguagePacksThatANewGameCouldNotReadAtOnceRefuseTheStart) {
    const auto pack = [](size_t letters) {
        return Json({{"terms", {{{"id", "a"}, {"text", std::string(letters, 'x')}}}}});
    };
    // Letters of 5 and 4 million make about 12 million in Base64, below the 16,777,216 allowed.
    // With 8 million for German it becomes over 17 million; that pack alone would fit, so it is
    // the sum that refuses the start.
    folder.WriteContent("Localization/English.json", pack(5'000'000).dump());
    folder.WriteContent("Localization/German.json", pack(4'000'000).dump());
    EXPECT_NO_THROW(Restart());
    folder.WriteContent("Localization/German.json", pack(8'000'000).dump());
    EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("German.json")));
}

TEST(ShippedContent, TheServerAnswersItsProbeNewsAndReports) {
    const ServerFolder folder;
    // The data folder is fresh, but the content is what the game ships, not the folder's own.
    const server::Server server(
        {.dataFolder = folder.Options().dataFolder, .contentFolder = ServerFolder::GameContent()});
    const TestAccount ann(server.Port());

    const HttpReply probe = AskHttp(server.Port(), "GET /", "", "GG: 1.0\r\n");
    EXPECT_EQ(probe.status, 200);
    EXPECT_EQ(probe.body, "");
    EXPECT_GT(ann.Ask("GET /servertime")["time"], 1e9);

    Json news = ann.Ask("GET /news?lastNewsID=Empty");
    // At least two items are needed, or the comparison after removing the first would prove
    // nothing.
    ASSERT_GT(news.size(), 1u);
    for (const char* key : {"body", "title", "author", "created"}) EXPECT_NO_THROW(Column(news, key));
    const std::string oldest = news[0]["newsID"];
    news.erase(0);
    EXPECT_EQ(ann.Ask("GET /news?id=x&lastNewsID=" + oldest), news);

    const Json report = {{"heatdata", "{}"}, {"userid", "somebody else"}, {"issue_content", "Hello"}};
    for (const char* route : {"PUT /admin/heatmap", "POST /admin/issues", "POST /admin/comments"}) {
        // Without a token each route refuses. The three rows found at the end are thus the signed
        // reports alone, and they bear Ann's id, not the "userid" in the body.
        EXPECT_EQ(Json::parse(AskHttp(server.Port(), route, report.dump()).body), Error(1011))
            << route << " from nobody";
        EXPECT_EQ(ann.Ask(route, report), Json::object()) << route;
    }
    server::Database db(folder.Options().dataFolder / "server.db");
    EXPECT_THAT(Column(db.Query("SELECT user_id FROM reports ORDER BY rowid"), "user_id"),
                ElementsAre(ann.id, ann.id, ann.id));
}

// The workers read and write the database at once: none of them may see another's half-done work or fail for it.
TEST(BackendWorkers, ManyGamesAtOnceAreEachAnsweredAndKept) {
    // Within what chat lets one account send in a minute, and hands over of one sender in a poll.
    constexpr int kGames = 8, kRounds = 20;
    const ServerFolder folder;
    const server::Server server(folder.Options());
    std::vector<TestAccount> games;
    // All accounts exist before the first thread starts, so the vector no longer grows and the
    // references into it stay valid.
    for (int i = 0; i < kGames; ++i) games.emplace_back(server.Port());
    std::atomic<int> failures = 0;
    {
        // Leaving this block joins the threads, so the checks below see finished work.
        std::vector<std::jthread> threads;
        for (int i = 0; i < kGames; ++i)
            threads.emplace_back([&, i] {
                const TestAccount& game = games[i];
                // The games form a ring, the last writing to the first, so each receives the
                // messages of one sender alone.
                const TestAccount& next = games[(i + 1) % kGames];
                for (int round = 1; round <= kRounds; ++round) {
                    // A braced list is evaluated from left to right, so each game sends its five
                    // requests in this order.
                    const Json replies[] = {
                        game.Ask("PUT /user", {{"achievements", {{{"id", "race"}, {"progress", round}}}}}),
                        game.Ask("POST /changes",
                                 {{"changes", Json::array({{{"id", std::to_string(round)}, {"xp", 1}}})}}),
                        game.Ask("POST /message", {{"to", next.id}, {"message", fmt::format("{}", round)}}),
                        game.Ask("GET /status"),
                        game.Ask("GET /user/data"),
                    };
                    // This sees a request refused as a whole. A refused change would be hidden in
                    // the results, but then the xp below would fall short of 20.
                    for (const Json& reply : replies) failures += reply.is_object() && reply.contains("error");
                }
            });
    }
    EXPECT_EQ(failures, 0);
    for (const TestAccount& game : games) {
        const Json data = game.Ask("GET /user/data");
        EXPECT_EQ(data["xp"], kRounds);
        EXPECT_EQ(data["achievements"], Json::parse(fmt::format(R"([{{"id": "race", "progress": {}}}])", kRounds)));
        EXPECT_EQ(game.Ask("GET /message").size(), static_cast<size_t>(kRounds));
    }
}
