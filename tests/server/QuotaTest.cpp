#include <gmock/gmock.h>

#include <sqlite3.h>

#include <cstring>
#include <functional>

#include "protocol/AccountChange.h"
#include "server/store/Database.h"
#include "server/store/Schema.h"
#include "support/server/TestServer.h"

using namespace support;
using Json = nlohmann::json;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr int kStoredBytes = 64 * 1024;
/// About ten long messages, fewer than an account may send in a minute.
constexpr int kUnreadChatBytes = 16 * 1024;
constexpr int kRequestsPerSecond = 5;
/// What the pace lets through at once: five seconds' worth.
constexpr int kBurst = 5 * kRequestsPerSecond;
constexpr int kSignUps = 4;
constexpr int kWrongCodesPerAddress = 3;

/// Counts that together make a profile of about `bytes`.
Json Cards(int bytes) {
    Json cards = Json::object();
    for (int i = 0; static_cast<int>(cards.dump().size()) < bytes; ++i) cards[fmt::format("card_{:030}", i)] = 1;
    return cards;
}

/// Changes that give the account enough cards to fill that many bytes of its profile.
Json CardChanges(int bytes) {
    constexpr size_t kCardsPerChange = 200;
    const Json cards = Cards(bytes);
    Json changes = Json::array();
    for (const auto& [id, count] : cards.items()) {
        if (changes.empty() || changes.back()["giveCards"].size() == kCardsPerChange)
            changes.push_back({{"id", fmt::format("fill{}", changes.size())}, {"giveCards", Json::object()}});
        changes.back()["giveCards"][id] = count;
    }
    return {{"changes", changes}};
}

Json Achievements(int count, int idLength) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) list.push_back({{"id", fmt::format("{:0{}}", i, idLength)}, {"progress", i}});
    return list;
}

/// What a refusal for a quota says to the player.
std::string ErrorText(const HttpReply& reply) {
    const Json body = Json::parse(reply.body, nullptr, false);
    return body.is_object() && body.contains("error") && body["error"].is_string() ? body["error"].get<std::string>()
                                                                                   : "";
}

class Quotas : public testing::Test {
protected:
    Quotas() {
        Json settings = folder.Settings();
        settings["quotas"] = {{"accountsPerAddressPerHour", kSignUps},
                              {"storedBytesPerAccount", kStoredBytes},
                              {"unreadChatBytesPerAccount", kUnreadChatBytes},
                              {"requestsPerAccountPerSecond", kRequestsPerSecond},
                              {"wrongCodesPerAccountPerMinute", 2},
                              {"wrongCodesPerAddressPerMinute", kWrongCodesPerAddress}};
        folder.WriteContent("Settings.json", settings.dump());
        server.emplace(folder.Options());
        // Only what the test pushes it by moves it, so that paces are exact.
        server->SetClockRunning(false);
    }

    HttpReply Ask(const TestAccount& account, std::string_view route, const Json& body = {}) const {
        return AskHttp(server->Port(), route, body.is_null() ? "" : body.dump(), account.Authorization());
    }

    HttpReply SignUp(const char* from = "127.0.0.1") const {
        return AskHttp(server->Port(), "POST /user", R"({"inventory": "dutch"})", "", from);
    }

    /// Sends each body in turn while the account is answered, and returns the first refusal, or the last answer.
    HttpReply UntilRefused(const TestAccount& account, std::string_view route, const std::vector<Json>& bodies) const {
        HttpReply reply;
        for (const Json& body : bodies)
            if ((reply = Ask(account, route, body)).status != 200) break;
        return reply;
    }

    ServerFolder folder;
    std::optional<server::Server> server;
};

} // namespace

TEST_F(Quotas, EachIsRefusedWithItsStatusAndATextAndKeepsNothing) {
    const std::vector<Json> messages(20, {{"to", "support_agent"}, {"message", std::string(1500, 'x')}});
    const struct {
        const char* what;
        std::function<HttpReply(const TestAccount&)> ask;
        int status;
    } cases[] = {
        {"achievements beyond the bytes an account keeps",
         [&](const TestAccount& a) {
             return Ask(a, "PUT /user", {{"achievements", Achievements(kStoredBytes / 64, 40)}});
         },
         413},
        {"unread chat beyond its own quota",
         [&](const TestAccount& a) { return UntilRefused(a, "POST /message", messages); }, 413},
        {"a report beyond them",
         [&](const TestAccount& a) {
             return Ask(a, "POST /admin/issues",
                        {{"issue_title", "t"}, {"issue_content", std::string(kStoredBytes, 'r')}});
         },
         413},
        {"more requests than the pace lets through",
         [&](const TestAccount& a) { return UntilRefused(a, "GET /status", std::vector<Json>(kBurst + 1)); }, 429},
    };
    for (const auto& c : cases) {
        server->AdvanceClock(60 * 60);
        const TestAccount account(server->Port());
        const HttpReply reply = c.ask(account);
        EXPECT_EQ(reply.status, c.status) << c.what;
        EXPECT_THAT(ErrorText(reply), Not(IsEmpty())) << c.what;
        const Json stored = server::Database(folder.Options().dataFolder / "server.db")
                                .Find("SELECT bytes FROM stored_bytes WHERE user_id = ?1", account.id);
        EXPECT_LE(stored["bytes"].get<int>(), kStoredBytes) << c.what << ": nothing of the refused request is kept";
        server->AdvanceClock(60);
        EXPECT_EQ(account.Ask("PUT /user", {{"xp", 7}}), Json::object()) << c.what << ": a small save still fits";
    }
}

TEST_F(Quotas, AnAddressMakesSoManyAccountsAnHour) {
    for (int i = 0; i < kSignUps; ++i) ASSERT_EQ(SignUp().status, 200) << i;
    const HttpReply refused = SignUp();
    EXPECT_EQ(refused.status, 429);
    EXPECT_THAT(ErrorText(refused), Not(IsEmpty()));
    EXPECT_EQ(AskHttp(server->Port(), "POST /user", "[[[not even JSON").status, 429) << "before the body is read";
    EXPECT_EQ(SignUp("127.0.0.2").status, 200) << "another address";
    server->AdvanceClock(59 * 60);
    EXPECT_EQ(SignUp().status, 429);
    server->AdvanceClock(61);
    EXPECT_EQ(SignUp().status, 200) << "an hour later";
}

TEST_F(Quotas, FreshAccountsOfOneAddressShareItsPromoCodeGuesses) {
    folder.WriteContent("served/promo-codes.json", R"({"GIFT": {"coins": 250}})");
    std::vector<TestAccount> accounts;
    for (int i = 0; i <= kWrongCodesPerAddress; ++i) accounts.emplace_back(server->Port());
    int n = 0;
    const auto guess = [&](const TestAccount& account) {
        const Json change = {{"id", std::to_string(++n)}, {"promo", "GUESS"}};
        return account.Ask("POST /changes", {{"changes", Json::array({change})}})["results"][0].value("error", 0);
    };
    for (int i = 0; i < kWrongCodesPerAddress; ++i) EXPECT_EQ(guess(accounts[i]), 1022) << i << ": no such code";
    EXPECT_EQ(guess(accounts.back()), 1024) << "too many tries, from a fresh account of the same address";
    server->AdvanceClock(61);
    EXPECT_EQ(guess(accounts.back()), 1022) << "a minute later";
}

TEST_F(Quotas, AnAccountBeyondALoweredQuotaStillSavesWhatTakesNoMoreRoom) {
    const TestAccount ann(server->Port());
    ann.Ask("POST /changes", R"({"changes": [{"id": "a", "giveCards": {"card_glaive": 2}}]})"_json);
    server::Database(folder.Options().dataFolder / "server.db")
        .Query("UPDATE stored_bytes SET bytes = ?2 WHERE user_id = ?1", ann.id, 2 * kStoredBytes);
    EXPECT_EQ(ann.Ask("PUT /user", {{"xp", 9}}), Json::object());
    const Json results = ann.Ask("POST /changes", R"({"changes": [{"id": "b", "giveCards": {"card_axe": 1}},
                                                                  {"id": "c", "takeCards": {"card_glaive": 1}}]})"_json)
                             .at("results");
    EXPECT_EQ(results[0].value("error", 0), 1026) << "a new card takes more room";
    EXPECT_EQ(results[1].value("applied", false), true) << "one card fewer takes less";
}

// A request of changes is refused one change at a time, so that a full account still spends, and the game undoes only
// the changes that did not fit and tells the player why.
TEST_F(Quotas, AFullAccountRefusesTheChangesThatDoNotFitAndKeepsTheOthers) {
    const TestAccount ann(server->Port());
    const HttpReply filled = Ask(ann, "POST /changes", CardChanges(kStoredBytes));
    ASSERT_EQ(filled.status, 200) << "never the whole request";
    const Json results = Json::parse(filled.body)["results"];
    ASSERT_GE(results.size(), 2u);
    EXPECT_EQ(results.front().value("applied", false), true);
    EXPECT_EQ(results.back().value("error", 0), 1026);
    EXPECT_THAT(results.back().value("reason", ""), Not(IsEmpty()));

    // As many new cards as in the change that did not fit.
    Json more = Json::object();
    for (int i = 0; i < 200; ++i) more[fmt::format("more_{:030}", i)] = 1;
    const std::string firstCard = Cards(kStoredBytes).begin().key();
    const Json next = ann.Ask(
        "POST /changes",
        {{"changes", {{{"id", "more"}, {"giveCards", more}}, {{"id", "spend"}, {"takeCards", {{firstCard, 1}}}}}}});
    EXPECT_EQ(next["results"][0].value("error", 0), 1026) << "more cards";
    EXPECT_EQ(next["results"][1].value("applied", false), true) << "a card spent";
    EXPECT_EQ(next["account"]["cards"][firstCard], 0);

    const Json kept = server::Database(folder.Options().dataFolder / "server.db")
                          .Find("SELECT bytes + answers AS n FROM stored_bytes WHERE user_id = ?1", ann.id);
    EXPECT_LE(kept["n"].get<int>(), kStoredBytes);
}

// The answers that the server keeps so that a resend changes nothing are kept for the account, and count as what it
// keeps: many changes with long ids cannot take it past its quota, and the last request is still answered from them.
TEST_F(Quotas, TheAnswersKeptForResendsStayWithinTheAccountsQuota) {
    const TestAccount ann(server->Port());
    constexpr int kRequests = 12;
    Json last;
    for (int request = 0; request < kRequests; ++request) {
        last = Json::array();
        for (size_t i = 0; i < protocol::kMaxChangesPerRequest; ++i)
            last.push_back({{"id", fmt::format("{:0>64}", request * 100 + i)}, {"giveCards", {{"card_glaive", 1}}}});
        ASSERT_EQ(Ask(ann, "POST /changes", {{"changes", last}}).status, 200) << request;
        server->AdvanceClock(1);
    }
    server::Database db(folder.Options().dataFolder / "server.db");
    const Json kept = db.Find(
        "SELECT bytes, answers, (SELECT sum(32 + length(id) + length(outcome)) FROM changes WHERE user_id = ?1) "
        "AS rows FROM stored_bytes WHERE user_id = ?1",
        ann.id);
    EXPECT_EQ(kept["answers"], kept["rows"]) << "the count follows the rows";
    EXPECT_LE(kept["bytes"].get<int>() + kept["rows"].get<int>(), kStoredBytes);

    const Json resent = ann.Ask("POST /changes", {{"changes", last}});
    EXPECT_EQ(resent["account"]["cards"]["card_glaive"], kRequests * protocol::kMaxChangesPerRequest)
        << "the last request's resend changes nothing";
}

// The counts are kept by the tables, so they must follow a message that its receiver reads.
TEST_F(Quotas, ReadMessagesNoLongerCountAgainstTheirSender) {
    const TestAccount ann(server->Port()), bob(server->Port());
    const Json message = {{"to", bob.id}, {"message", std::string(1500, 'x')}};
    ASSERT_EQ(UntilRefused(ann, "POST /message", std::vector<Json>(20, message)).status, 413);
    Json ids = Json::array();
    for (const Json& unread : bob.Ask("GET /message")) ids.push_back(unread["_id"]);
    bob.Ask("PUT /message", {{"messages", ids}});
    EXPECT_EQ(Ask(ann, "POST /message", message).status, 200);
}

// Friends who never read what a player wrote must not stop the player's progress from being saved.
TEST_F(Quotas, UnreadChatIsBoundedApartFromWhatAnAccountSaves) {
    const TestAccount ann(server->Port()), bob(server->Port()), cid(server->Port());
    const auto message = [](const TestAccount& to) { return Json{{"to", to.id}, {"message", std::string(1500, 'x')}}; };
    ASSERT_EQ(UntilRefused(ann, "POST /message", std::vector<Json>(5, message(bob))).status, 200);
    const HttpReply full = UntilRefused(ann, "POST /message", std::vector<Json>(20, message(cid)));
    ASSERT_EQ(full.status, 413);
    EXPECT_THAT(ErrorText(full), testing::HasSubstr("unread"));

    EXPECT_EQ(Ask(ann, "POST /changes", CardChanges(kStoredBytes - 4000)).status, 200) << "an economy change";
    EXPECT_EQ(Ask(ann, "PUT /user", {{"achievements", Achievements(20, 40)}}).status, 200) << "a growing profile";
    EXPECT_EQ(Ask(ann, "POST /message", message(bob)).status, 413) << "but no more chat";
}

namespace {

/// Writes a database as the server left it before the step that holds `stepText` was taken, with `rows`, and opens it
/// with today's server. Returns what the server then counts for Ann.
Json AnnInAnEarlierDatabase(const char* stepText, const std::string& rows) {
    const ServerFolder folder;
    const std::filesystem::path file = folder.Options().dataFolder / "server.db";
    std::filesystem::create_directories(file.parent_path());
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const auto steps = server::SchemaSteps();
    const auto taken = std::ranges::find_if(steps, [&](const char* step) { return std::strstr(step, stepText); });
    EXPECT_NE(taken, steps.end()) << stepText;
    std::string script;
    for (const char* step : std::span(steps.begin(), taken)) script += fmt::format("{};\n", step);
    script += fmt::format("PRAGMA user_version = {};\n", taken - steps.begin());
    script += rows;
    EXPECT_EQ(sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);

    { const server::Server server(folder.Options()); }
    return server::Database(file).Find("SELECT bytes, unread_chat, answers FROM stored_bytes WHERE user_id = 'ann'");
}

constexpr const char* kAnnAndBob =
    R"(INSERT INTO users (id, username, created_at, profile) VALUES ('ann', 'Ann', 0, '{"xp": 1}'), ('bob', 'Bob', 0, '{}');)";

} // namespace

// A database of an earlier server counted unread chat with the rest: it is counted apart once the server opens it.
TEST(QuotaSchema, AnEarlierDatabaseCountsUnreadChatApart) {
    const Json ann = AnnInAnEarlierDatabase(
        "ADD COLUMN unread_chat",
        fmt::format("{}\n{}", kAnnAndBob,
                    "INSERT INTO messages (from_id, to_id, message) VALUES ('ann', 'bob', 'hello'), "
                    "('ann', 'bob', 'you there?');"));
    EXPECT_EQ(ann["bytes"], 9) << "the profile alone";
    EXPECT_EQ(ann["unread_chat"], 2 * 32 + 5 + 10);
}

// A database of an earlier server kept answers and gear uncounted: they are counted once the server opens it.
TEST(QuotaSchema, AnEarlierDatabaseCountsTheAnswersAndGearThatItKeeps) {
    const Json ann = AnnInAnEarlierDatabase(
        "ADD COLUMN answers",
        fmt::format("{}\n{}", kAnnAndBob,
                    R"(INSERT INTO changes VALUES ('ann', 'c1', '{"applied":true}'), ('bob', 'c2', '{}');
                       INSERT INTO gear_items VALUES ('h1', 'ann', 'gear_hat', 'dutch', 0);
                       INSERT INTO gear_slots VALUES ('ann', 'dutch', 2);)"));
    EXPECT_EQ(ann["answers"], 32 + 2 + 16);
    EXPECT_EQ(ann["bytes"], 9 + (32 + 2 + 8 + 5) + (32 + 5)) << "the profile, an item and the slots of a hero";
}

TEST(QuotaSettings, AValueOutOfRangeStopsTheServerNamingIt) {
    for (const char* member : {"requestsPerAccountPerSecond", "unreadChatBytesPerAccount"})
        for (const Json& value : {Json(0), Json(-1), Json(1.5), Json("many"), Json(1ll << 40)}) {
            const ServerFolder folder;
            Json settings = folder.Settings();
            settings["quotas"][member] = value;
            folder.WriteContent("Settings.json", settings.dump());
            try {
                const server::Server server(folder.Options());
                ADD_FAILURE() << member << " started with " << value;
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr(member)) << value;
            }
        }
}
