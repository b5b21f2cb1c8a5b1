// The part of GameBalance that changes the player's record.

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/backend/services/SocialHub.h"
#include "game/core/events/UserEvent.h"
#include "game/economy/GameBalance.h"
#include "game/economy/ledger/Store.h"
#include "game/shell/views/RatePopupView.h"

namespace Trevalon {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kLastPaidPlace = 2;

/// One race moves a player by one league at most.
void ApplyLeaguePoints(User& user, int place, Json& changed) {
    user.league_points = std::max(0, user.league_points + GameBalance::GetLeagePointsForRacePlace(place));
    changed["league_points"] = user.league_points;

    user.league_id = std::max(0, user.league_id);
    const bool isTopLeague = user.league_id + 1 >= std::ssize(GameBalance::data->leagueDefinitions);
    if (!isTopLeague && user.league_points >= GameBalance::GetLPForLeagueIDAdditive(user.league_id)) {
        changed["league_id"] = ++user.league_id;
        if (place == 0) RatePopupView::ForceRateUs();
        UserEvent::Emit(UserEvent::ON_NEW_LEAGUE);
    } else if (user.league_points < GameBalance::GetLPForLeagueIDAdditive(user.league_id - 1)) {
        changed["league_id"] = --user.league_id;
    }
}

void ApplyExperience(User& user, int place, Json& changed) {
    const bool leveledUp = user.AddXP(GameBalance::XPForRacePlace(place));
    changed["xp"] = user.xp;
    if (leveledUp) {
        changed["level"] = user.level;
        UserEvent::Emit(UserEvent::ON_NEW_LEVEL);
        if (place == 0) RatePopupView::ForceRateUs();
    }
    if (const std::string leaderboard = SocialHub::GetXPLeaderboardID(); !leaderboard.empty()) {
        SocialHub::ReportLeaderboardProgress(leaderboard, user.xp);
    }
}

void RepairLevel(User& user, Json& changed) {
    if (user.xp >= GameBalance::GetXPForLevelAdditive(user.level - 1)) return;
    changed["level"] = user.level = GameBalance::GetLevelByXP(user.xp, 1);
}

void RepairLeague(User& user, Json& changed) {
    if (user.league_id >= 0 && user.league_points >= GameBalance::GetLPForLeagueIDAdditive(user.league_id - 1)) return;
    changed["league_id"] = user.league_id = GameBalance::GetLeagueIDByLP(user.league_points, 0);
}

void SaveAndSend(const Json& changed) {
    if (changed.empty()) return;
    User::SyncLocal();
    RestAPI::UserUpdate(changed);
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

    ApplyLeaguePoints(*user, finishPositionIndex, changed);
    ApplyExperience(*user, finishPositionIndex, changed);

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
    Json changed;
    RepairLevel(*User::Current, changed);
    RepairLeague(*User::Current, changed);
    SaveAndSend(changed);
}

void GameBalance::ValidateLeagueID() {
    if (!User::Current) return;
    Json changed;
    RepairLevel(*User::Current, changed);
    SaveAndSend(changed);
}

} // namespace Trevalon
