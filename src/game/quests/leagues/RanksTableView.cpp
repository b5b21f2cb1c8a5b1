/*
 * Fills the league screen's list from one of two boards. Loading chooses the board, empties the
 * list and starts the matching request; the rows are built later, from the lists that LeagueRanks
 * keeps, so currentLeaderboard must still name the board that was asked for.
 */
#include "game/quests/leagues/RanksTableView.h"

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/core/localization/L.h"
#include "game/quests/leagues/LeaderboardsRankView.h"
#include "game/quests/leagues/LeaderboardsView.h"

namespace Trevalon {

REFLECT_ENUM(LeaderboardsType, {"TOP10", LeaderboardsType::TOP10}, {"FRIENDS", LeaderboardsType::FRIENDS});
REFLECT(RanksTableView, TableView).Field("sectionTitle", &RanksTableView::sectionTitle);

void RanksTableView::OnLoadItems(const Value& data) {
    // A reload without data asks for the board shown last again.
    if (!data.IsNil()) currentLeaderboard = data.As<LeaderboardsType>();
    // The loading text lies where the rows do.
    DestroyItems();
    const auto fetch = currentLeaderboard == LeaderboardsType::TOP10 ? LeagueRanks::GetCurrentLeagueTopRanks
                                                                     : LeagueRanks::GetFriendsRanks;
    fetch(Updated<RanksTableView>, [](ErrorCode code) {
        if (code != ErrorCode::NONE) LeaderboardsView::LeaveAfterError(code);
    });
}

void RanksTableView::OnUpdateItemsGUI() {
    if (currentLeaderboard == LeaderboardsType::TOP10) {
        UpdateRanksUI("top_10", LeagueRanks::currentLeagueTopRanks);
    } else {
        UpdateRanksUI("friends_header_friends", LeagueRanks::friendsRanks);
    }
}

void RanksTableView::UpdateRanksUI(std::string_view titleTerm, const std::vector<LeagueRank>& ranks) {
    L::SetText(sectionTitle, L::T(titleTerm));
    // The place is the row's index plus one, so the first shows 1. A row that cannot be made is
    // skipped without moving the others up: if the second fails, the third still shows 3.
    for (int i = 0; i < std::ssize(ranks); ++i) {
        const Ref<SceneObject> row = NewItem();
        if (!row) {
            Log::Info("League Item is null..");
            continue;
        }
        AddItem(row);
        row->GetComponent<LeaderboardsRankView>()->FromData(ranks[i], i + 1);
    }
}

} // namespace Trevalon
