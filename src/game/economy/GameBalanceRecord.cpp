// The part of GameBalance that changes the player's record.

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "game/backend/User.h"
#include "game/backend/services/SocialHub.h"
#include "game/core/events/UserEvent.h"
#include "game/economy/GameBalance.h"
#include "game/economy/GoodsChanges.h"
#include "game/economy/ledger/Store.h"
#include "game/shell/views/RatePopupView.h"

namespace Trevalon {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kLastPaidPlace = 2;

/// One race moves a player by one league at most.
void ApplyLeaguePoints(User& user, int place) {
    const int points = GameBalance::GetLeagePointsForRacePlace(place);
    user.league_points = std::max(0, user.league_points + points);

    user.league_id = std::max(0, user.league_id);
    const bool isTopLeague = user.league_id + 1 >= std::ssize(GameBalance::data->leagueDefinitions);
    if (!isTopLeague && user.league_points >= GameBalance::GetLPForLeagueIDAdditive(user.league_id)) {
        ++user.league_id;
        if (place == 0) RatePopupView::ForceRateUs();
        UserEvent::Emit(UserEvent::ON_NEW_LEAGUE);
    } else if (user.league_points < GameBalance::GetLPForLeagueIDAdditive(user.league_id - 1)) {
        --user.league_id;
    }
    GoodsChanges::League(points, user.league_id);
}

void ApplyExperience(User& user, int place) {
    if (user.AddXP(GameBalance::XPForRacePlace(place))) {
        UserEvent::Emit(UserEvent::ON_NEW_LEVEL);
        if (place == 0) RatePopupView::ForceRateUs();
    }
    if (const std::string leaderboard = SocialHub::GetXPLeaderboardID(); !leaderboard.empty()) {
        SocialHub::ReportLeaderboardProgress(leaderboard, user.xp);
    }
}

// The backend keeps the highest level reached, so a level that the curve lowers is the game's own view of it.
bool RepairLevel(User& user) {
    if (user.xp >= GameBalance::GetXPForLevelAdditive(user.level - 1)) return false;
    user.level = GameBalance::GetLevelByXP(user.xp, 1);
    return true;
}

bool RepairLeague(User& user) {
    if (user.league_id >= 0 && user.league_points >= GameBalance::GetLPForLeagueIDAdditive(user.league_id - 1))
        return false;
    user.league_id = GameBalance::GetLeagueIDByLP(user.league_points, 0);
    GoodsChanges::League(0, user.league_id);
    return true;
}

} // namespace

bool GameBalance::UserLevelUpCheck() {
    if (!User::Current) return false;
    User& user = *User::Current;
    const int before = user.level;
    // The totals stop at the largest int, so the climb must stop there too.
    const int xp = std::min(user.xp, std::numeric_limits<int>::max() - 1);
    while (xp >= GetXPForLevelAdditive(user.level)) ++user.level;
    return user.level > before;
}

Json GameBalance::UpdatePostRaceStats(int finishPositionIndex) {
    Json changed = Json::object();
    const User::Ptr user = User::Current;
    if (!user) return changed;

    ApplyLeaguePoints(*user, finishPositionIndex);
    ApplyExperience(*user, finishPositionIndex);

    ++user->analytics->games_played;
    user->analytics->IncrementPlaceIDFromFinishPos(finishPositionIndex);
    changed["analytics"] = user->analytics->ToRequestJSON();

    if (finishPositionIndex <= kLastPaidPlace) {
        if (const auto reward = GetRewardForStanding(finishPositionIndex)) Store::GiveReward(reward->ItemID);
    }
    User::SyncLocal();
    return changed;
}

void GameBalance::ValidateProgressCurve() {
    if (!User::Current) return;
    const bool repairedLevel = RepairLevel(*User::Current);
    if (RepairLeague(*User::Current) || repairedLevel) GoodsChanges::Send();
}

void GameBalance::ValidateLeagueID() {
    if (User::Current && RepairLevel(*User::Current)) User::SyncLocal();
}

} // namespace Trevalon
