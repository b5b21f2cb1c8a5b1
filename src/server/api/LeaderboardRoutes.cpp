#include <limits>

#include "server/api/Friendship.h"
#include "server/api/Routes.h"

// Of two players with equal points, the older account ranks higher.

namespace server {
namespace {

/// The upper bound that the game sends for the top league, which nobody leaves.
constexpr int kTopLeagueBound = 999'999;

/// From the first number up to but without the second, at which the next league begins.
std::pair<int64_t, int64_t> LeagueRange(const Fields& fields) {
    const int max = fields.Integer("league_points_max");
    return {fields.Integer("league_points_min"), max >= kTopLeagueBound ? std::numeric_limits<int64_t>::max() : max};
}

Json TopTen(Request& request) {
    const auto [min, max] = LeagueRange(request.fields);
    return request.db.Query(
        "SELECT username, league_points, level FROM users WHERE league_points >= ?1 AND league_points < ?2 "
        "ORDER BY league_points DESC, rowid LIMIT 10",
        min, max);
}

/// Counting the rivals ahead takes a step for each, so it stops at this many: a player further back is told that they
/// are just behind them, whatever the number of accounts.
constexpr int kMostRivalsCounted = 10'000;

/// Those with more points, then those level with the player who came before it, as the top ten orders them. Each count
/// is a range of the points' index, so the rivals level with the player and behind it, often most of the accounts at
/// the points that every account starts with, cost nothing.
Json Place(Request& request) {
    const auto [min, max] = LeagueRange(request.fields);
    return request.db.Find(
        "WITH me AS (SELECT league_points AS points, rowid AS turn FROM users WHERE id = ?3) "
        "SELECT 1 + min(?4, "
        "(SELECT count(*) FROM (SELECT 1 FROM me, users AS rival WHERE rival.league_points > me.points "
        "AND rival.league_points >= ?1 AND rival.league_points < ?2 LIMIT ?4)) + "
        "(SELECT count(*) FROM (SELECT 1 FROM me, users AS rival WHERE rival.league_points = me.points "
        "AND me.points >= ?1 AND me.points < ?2 AND rival.rowid < me.turn LIMIT ?4))) AS place",
        min, max, request.userId, kMostRivalsCounted);
}

/// A row with a "league_id" shows the league's icon in place of its number, so only these rows have one.
Json FriendsAndSelf(Request& request) {
    return request.db.Query(
        "SELECT username, league_points, level, league_id FROM users "
        "WHERE id IN (SELECT friend_id FROM friends WHERE user_id = ?1 AND state = ?2 UNION SELECT ?1) "
        "ORDER BY league_points DESC, rowid",
        request.userId, Friendship::Friends);
}

constexpr Route kRoutes[] = {
    {"POST", "/leaderboards/top10", Access::Bearer, TopTen},
    {"POST", "/leaderboards/place", Access::Bearer, Place},
    {"GET", "/leaderboards/friends", Access::Bearer, FriendsAndSelf},
};

} // namespace

std::span<const Route> LeaderboardRoutes() { return kRoutes; }

} // namespace server
