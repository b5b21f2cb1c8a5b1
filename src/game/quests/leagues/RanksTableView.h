#pragma once

#include "game/quests/leagues/LeagueRanks.h"
#include "game/shell/ui/TableView.h"

namespace Trevalon {

enum class LeaderboardsType { TOP10, FRIENDS };

/// The list of the league screen. A reload with a LeaderboardsType as its data switches to that board.
class RanksTableView : public TableView {
public:
    LeaderboardsType currentLeaderboard = LeaderboardsType::TOP10;
    Ref<Label> sectionTitle;

private:
    void OnLoadItems(const Value& data) override;
    void OnUpdateItemsGUI() override;
    void UpdateRanksUI(std::string_view titleTerm, const std::vector<LeagueRank>& ranks);
};

} // namespace Trevalon
