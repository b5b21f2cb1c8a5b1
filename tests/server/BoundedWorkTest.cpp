#include <gmock/gmock.h>

#include "server/store/Database.h"
#include "support/server/TestServer.h"

using namespace support;
using Json = nlohmann::json;
using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

constexpr int kAccounts = 50'000;
/// The leaderboard's place counts at most this many rivals ahead, each in a dozen steps or so.
constexpr int kMostRivalsCounted = 10'000;
constexpr uint64_t kStepsPerRivalCounted = 20;
constexpr int kAchievements = 2000;
/// A request that names a few rows visits them and a few index pages; a scan of the table would take a step or more
/// for each of its rows.
constexpr uint64_t kFewSteps = 2000;
/// A request that names one achievement moves its few dozen bytes, the account's small profile and the reply.
constexpr uint64_t kFewBytes = 8 * 1024;

std::vector<Json> Column(const Json& rows, const char* key) {
    std::vector<Json> values;
    for (const Json& row : rows) values.push_back(row.at(key));
    return values;
}

/// The work that the server's statements do for one request.
struct Measured {
    Json reply;
    server::Database::Work work;
};

Measured Measure(const TestAccount& account, std::string_view route, const Json& body) {
    const auto before = server::Database::WorkDone();
    Json reply = account.Ask(route, body);
    const auto after = server::Database::WorkDone();
    return {std::move(reply), {after.steps - before.steps, after.bytes - before.bytes}};
}

} // namespace

TEST(BoundedWork, ANameSearchAndALeaguePlaceVisitTheRowsThatTheyNeedHoweverManyAccountsThereAre) {
    const ServerFolder folder;
    {
        std::filesystem::create_directories(folder.Options().dataFolder);
        server::Database db(folder.Options().dataFolder / "server.db");
        db.Query(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
            "INSERT INTO users (id, username, created_at, profile) "
            "SELECT 'id' || i, 'Racer' || i, 0, json_object('level', 1, 'inventory', 'dutch', 'league_points', 0) FROM "
            "n",
            kAccounts);
    }
    const server::Server server(folder.Options());
    const TestAccount ann(server.Port());
    ann.Ask("PUT /user", {{"username", "Ann"}});
    const auto search = [&](const char* text) {
        return Measure(ann, "POST /search", {{"query", "username"}, {"searchData", text}});
    };

    const struct {
        const char* text;
        size_t found;
    } cases[] = {{"racer", 30}, {"Racer4999", 11}, {"Racer49999", 1}, {"Rabbit", 0}, {"acer", 0}};
    for (const auto& c : cases) {
        const Measured measured = search(c.text);
        EXPECT_EQ(measured.reply.size(), c.found) << c.text;
        EXPECT_LT(measured.work.steps, kFewSteps) << c.text;
    }
    EXPECT_THAT(Column(search("racer4999").reply, "username"),
                ElementsAre("Racer4999", "Racer49990", "Racer49991", "Racer49992", "Racer49993", "Racer49994",
                            "Racer49995", "Racer49996", "Racer49997", "Racer49998", "Racer49999"))
        << "the name itself first, for the chat";
    EXPECT_THAT(Column(search("Racer").reply, "username"), Each(StartsWith("Racer")));

    // Every account of the table is ahead of the newest, and counting them stops at the rivals that it counts.
    const Measured place =
        Measure(ann, "POST /leaderboards/place", {{"league_points_min", 0}, {"league_points_max", 100}});
    EXPECT_EQ(place.reply, Json({{"place", kMostRivalsCounted + 1}}));
    EXPECT_LT(place.work.steps, kStepsPerRivalCounted * kMostRivalsCounted);
}

TEST(BoundedWork, ALeaguePlaceLeavesTheRivalsLevelWithItAndBehindItUncounted) {
    const ServerFolder folder;
    const server::Server server(folder.Options());
    // The oldest account, level with every newer one, as most accounts are at the points they started with.
    const TestAccount ann(server.Port());
    server::Database(folder.Options().dataFolder / "server.db")
        .Query(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
            "INSERT INTO users (id, username, created_at, profile) "
            "SELECT 'id' || i, 'Rival' || i, 0, json_object('level', 1, 'league_points', 0) FROM n",
            kAccounts);

    const Measured place =
        Measure(ann, "POST /leaderboards/place", {{"league_points_min", 0}, {"league_points_max", 100}});
    EXPECT_EQ(place.reply, Json({{"place", 1}}));
    EXPECT_LT(place.work.steps, kFewSteps);
}

TEST(BoundedWork, SavingOneAchievementMovesItAloneHoweverManyTheAccountHolds) {
    const ServerFolder folder;
    const server::Server server(folder.Options());
    const TestAccount ann(server.Port());
    Json all = Json::array();
    for (int i = 0; i < kAchievements; ++i)
        all.push_back({{"id", fmt::format("achievement_{:04}", i)}, {"progress", 0}, {"last_claimed_level", -1}});
    ASSERT_EQ(ann.Ask("PUT /user", {{"achievements", all}}), Json::object());

    const Json last = {{"id", all.back()["id"]}, {"progress", 7}};
    const Measured once = Measure(ann, "PUT /user", {{"achievements", {last}}});
    EXPECT_EQ(once.reply, Json::object());
    EXPECT_LT(once.work.bytes, kFewBytes);
    EXPECT_LT(once.work.steps, kFewSteps);

    // About what a body of the largest size holds when it names the last one again and again.
    Json repeated = {{"achievements", Json::array()}};
    for (size_t bytes = 0; bytes < 500 * 1024;) {
        repeated["achievements"].push_back({{"id", last["id"]}, {"progress", 1}});
        bytes += repeated["achievements"].back().dump().size() + 1;
    }
    EXPECT_EQ(ann.Ask("PUT /user", repeated), Json({{"error", 1007}})) << "more than an account can hold";

    const Json saved = ann.Ask("GET /user/data")["achievements"];
    ASSERT_EQ(saved.size(), all.size());
    EXPECT_EQ(saved.back(), Json({{"id", last["id"]}, {"progress", 7}, {"last_claimed_level", -1}}));
    EXPECT_EQ(saved.front(), all.front()) << "in the order they were first saved";
}

TEST(BoundedWork, AChatPollReadsWhatItHandsOverHoweverMuchIsUnread) {
    const ServerFolder folder;
    const server::Server server(folder.Options());
    const TestAccount ann(server.Port());
    // A crowd of senders, each as far over what one poll hands over of it as chat lets it be.
    constexpr int kSenders = 100;
    constexpr int kUnreadEach = 500;
    server::Database(folder.Options().dataFolder / "server.db")
        .Query(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?1 * ?2 - 1) "
            "INSERT INTO messages (from_id, to_id, message) SELECT 'sender' || (i / ?2), ?3, i % ?2 FROM n",
            kSenders, kUnreadEach, ann.id);

    const Measured poll = Measure(ann, "GET /message", {});
    ASSERT_EQ(poll.reply.size(), static_cast<size_t>(kSenders));
    EXPECT_THAT(Column(poll.reply, "message"), Each(Json("0"))) << "the oldest of each sender";
    EXPECT_EQ(poll.reply.front()["from"], "sender0");
    EXPECT_EQ(poll.reply.back()["from"], fmt::format("sender{}", kSenders - 1)) << "in the order they were sent";
    // A step or so to find each sender, then the oldest 20 of each, which cost some dozens of steps a row to number
    // and sort; reading all that waits, as a poll once did, took over three million.
    EXPECT_LT(poll.work.steps, kSenders * 20 * 120);
}
