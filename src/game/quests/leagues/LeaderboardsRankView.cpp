/*
 * Fills one row of a leaderboard from a player's rank, marks the row of the current user, and
 * shows either a league icon or the place.
 */
#include "game/quests/leagues/LeaderboardsRankView.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Template.h"
#include "game/backend/User.h"
#include "game/core/Cache.h"
#include "game/core/ExtensionMethods.h"
#include "game/economy/GameBalance.h"
#include "game/quests/leagues/LeagueRanks.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {

namespace {
const Color kOwnRow{1, 0.92f, 0.016f, 1};
}

REFLECT(LeaderboardsRankView, View)
    .Field("place", &LeaderboardsRankView::place)
    .Field("level", &LeaderboardsRankView::level)
    .Field("username", &LeaderboardsRankView::username)
    .Field("xp", &LeaderboardsRankView::xp)
    .Field("isYou", &LeaderboardsRankView::isYou)
    .Field("profileButton", &LeaderboardsRankView::profileButton)
    .Field("backgroundImage", &LeaderboardsRankView::backgroundImage)
    .Field("leagueIconContainer", &LeaderboardsRankView::leagueIconContainer)
    .Field("leaguePlaceContainer", &LeaderboardsRankView::leaguePlaceContainer);

void LeaderboardsRankView::FromData(const LeagueRank& rank, int placeNumber) {
    const bool isPlayer = rank.username == User::Current->username;
    isYou->SetActive(isPlayer);
    // Sets the colour in both cases, so a row that is filled again loses the former highlight.
    backgroundImage->color = isPlayer ? kOwnRow : Color::White();
    // Copies the name, because the rank may no longer exist when the button is tapped.
    profileButton->onClick.Set([name = rank.username] { ViewManager::Show("UserCard", name); });

    place->SetText(std::to_string(placeNumber));
    xp->SetText(rank.league_points);
    username->SetText(rank.username);
    level->SetText(rank.level);

    // Runs before the check for a league, so that a row filled again never keeps or doubles an
    // icon.
    ExtensionMethods::DestroyChildren(leagueIconContainer);
    leaguePlaceContainer->SetActive(!rank.league_id);
    if (!rank.league_id) return;
    // The icon is looked up by name, the league master's name followed by "Icon".
    // LeaderboardsView::OnViewInit puts its leagueIcons into the cache under their own names.
    const auto icon = Cache::Get<Template>(GameBalance::GetLeagueMasterNameById(*rank.league_id) + "Icon");
    icon.Instantiate({.parent = leagueIconContainer});
}

} // namespace Trevalon
