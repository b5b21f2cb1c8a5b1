/*
 * Checks what the game reports about its players: the analytics events written to a local record,
 * and the race statistics kept with the user. Events are raised as the game would raise them, and
 * the tests read back the record's lines or the fields and JSON of the statistics. Both kinds of
 * listener are hooked up by an Init call, so what is emitted earlier leaves no trace.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/ads_analytics/AnalyticsService.h"
#include "game/ads_analytics/UserGameEventAnalytics.h"
#include "game/backend/User.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/shell/Globals.h"
#include "game/skills/SkillEvent.h"
#include "platform/analytics/AnalyticsRecord.h"
#include "platform/analytics/DesignEventClient.h"

using namespace Trevalon;
using platform::AnalyticsRecord;

namespace {

// The record holds one JSON object a line, in the order of writing. If the file does not exist
// yet, the result is empty.
std::vector<std::string> DesignEvents() {
    std::ifstream file(AnalyticsRecord::File(platform::DesignEventClient::kRecord));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

TEST(Analytics, ReportsOnceAfterAReloadAndNeverInDeveloperMode) {
    // Sent before Init, so it must be missing from the lines compared below.
    Analytics::SendActionEvent("TooEarly");
    AnalyticsService::Init();
    // A second Init must not subscribe again, or the one RACE_READY that follows would be recorded
    // twice.
    AnalyticsService::Init();
    RaceEvent::Emit(RaceEvent::RACE_READY);
    Analytics::SendLeagueUpEvent(3);
    Analytics::SendStats("LevelLoadTime", 2.f);
    Analytics::Resource("Sink", "Reward", "start", 5, "coins");
    // From here on nothing may be added, even though the service is started again and the same
    // event is raised.
    Globals::ISDEVELOPER = true;
    AnalyticsService::Init();
    RaceEvent::Emit(RaceEvent::RACE_READY);

    // The lines are compared as text, so their order, the order of keys and number forms such as
    // 2.0 all count. The league event writes two lines, one for design and one for progression.
    EXPECT_THAT(DesignEvents(),
                testing::ElementsAre(
                    R"({"design":"Game:Action:RaceStarted"})", R"({"design":"Game:Action:LeageUp:League3","value":3})",
                    R"({"progression":2,"first":"leagues","second":"league3"})",
                    R"({"design":"Game:Stats:LevelLoadTime","value":2.0})",
                    R"({"resource":1,"currency":"coins","amount":5,"itemType":"Reward","itemID":"start"})"));
}

TEST(Analytics, TheRecordStaysBounded) {
    for (int i = 0; i < 1000; ++i) AnalyticsRecord::Append("test", {{"text", std::string(1000, 'x')}});
    std::uintmax_t bytes = 0;
    // Adds up the whole folder rather than one file, so older parts of the record count towards
    // the limit as well.
    for (const auto& file : std::filesystem::directory_iterator(AnalyticsRecord::File("test").parent_path()))
        bytes += file.file_size();
    EXPECT_GT(bytes, AnalyticsRecord::kFullBytes);
    // About a million bytes were written. The 2100 leaves room for roughly two records of 1000
    // characters with their JSON around them.
    EXPECT_LT(bytes, 2 * AnalyticsRecord::kFullBytes + 2100);
}

TEST(RaceStatistics, PlacesAddUpToAHundredWithHalvesRoundedToEven) {
    using Four = std::array<int, 4>;
    // One in 8 is 12.5 and becomes 12, while 87.5 becomes 88 and 37.5 becomes 38. Three thirds of
    // 33 leave 1 over, which goes to first place. A lone placing takes all 100 although 8 games
    // were played, and no games give zeros.
    const struct {
        int games;
        Four places, shares;
    } cases[] = {{3, {1, 1, 1, 0}, {34, 33, 33, 0}},
                 {8, {1, 0, 0, 0}, {100, 0, 0, 0}},
                 {8, {1, 7, 0, 0}, {12, 88, 0, 0}},
                 {8, {4, 1, 3, 0}, {50, 12, 38, 0}},
                 {0, {0, 0, 0, 0}, {0, 0, 0, 0}}};
    for (const auto& c : cases) {
        UserGameEventAnalytics stats{.games_played = c.games};
        for (int place = 0; place < 4; ++place) {
            for (int i = 0; i < c.places[place]; ++i) stats.IncrementPlaceIDFromFinishPos(place);
        }
        // Places run from 0 to 3, so a fifth finisher must change nothing.
        stats.IncrementPlaceIDFromFinishPos(4);
        EXPECT_EQ(stats.FinishPlaceDistribution(), c.shares);
    }
    // Having no kills does not always give zero: 4 deaths give 1 / 4, a single one gives 0.
    EXPECT_EQ((UserGameEventAnalytics{.kills = 0, .death_by_weapon = 4}.KillDeathRatio()), 0.25f);
    EXPECT_EQ((UserGameEventAnalytics{.kills = 0, .death_by_weapon = 1}.KillDeathRatio()), 0);
}

TEST(RaceStatistics, CountsEventsAndKeepsBothKeyOrders) {
    UserGameEventAnalytics::Init();
    // There is no user yet, and a listener has to cope with that.
    PlayerEvent::Emit(PlayerEvent::MOUNTED_PET);
    User::Current = std::make_shared<User>();
    auto& stats = *User::Current->analytics;
    // The value of the wrong type is read as 0 and does not spoil its neighbours.
    stats = UserGameEventAnalytics::FromJSON({{"kills", 3}, {"deaths", "many"}, {"games_played", 9}});

    PlayerEvent::Emit(PlayerEvent::TARGET_COLLECTABLE_STAR, {}, {.Multiplier = 2.9f});
    SkillEvent::Emit(SkillEvent::ON_GIVE_STARS, {}, {.amount = 10});
    SkillEvent::Emit(SkillEvent::ON_PLAYER_DEFLECTED_ATTACK);
    // The multiplier 2.9 counts as 2 stars, and the skill gives 10 more.
    EXPECT_EQ(stats.stars_collected, 12);
    EXPECT_EQ(stats.survived_attacks, 0);

    // The file and the request put their keys in different orders, and neither is alphabetical, as
    // a plain nlohmann::json would sort them.
    EXPECT_THAT(stats.ToFileJSON().dump(), testing::StartsWith(R"({"games_played":9,"kills":3,"deaths":0,)"));
    EXPECT_THAT(stats.ToRequestJSON().dump(), testing::StartsWith(R"({"IsInitialized":true,"kills":3,"deaths":0,)"));
}

} // namespace
