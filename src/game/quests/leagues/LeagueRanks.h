#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/ErrorCode.h"

namespace Trevalon {

/// One player of a leaderboard, with the numbers as the backend wrote them.
struct LeagueRank {
    std::string username;
    std::string league_points;
    std::string level;
    /// Only where the players are of different leagues.
    std::optional<int> league_id;
};

/// The leaderboards, as last fetched. A failed request leaves them as they are.
class LeagueRanks {
public:
    static inline std::vector<LeagueRank> currentLeagueTopRanks;
    static inline std::vector<LeagueRank> friendsRanks;

    static void GetCurrentLeagueTopRanks(std::function<void()> OnComplete = {}, ErrorCallback OnError = {});
    static void GetFriendsRanks(std::function<void()> OnComplete = {}, ErrorCallback OnError = {});
    /// Fills the player's `league_place`.
    static void GetCurrentPlace(std::function<void()> OnComplete = {}, ErrorCallback OnError = {});
};

} // namespace Trevalon
