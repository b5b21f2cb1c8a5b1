#pragma once

#include "engine/ui/Image.h"
#include "game/shell/ui/View.h"

namespace Trevalon {

struct LeagueRank;

/// One player's row on a leaderboard. A tap opens their card.
class LeaderboardsRankView : public View {
public:
    Ref<Label> place, level, username;
    /// Shows the league points.
    Ref<Label> xp;
    Ref<SceneObject> isYou;
    Ref<Button> profileButton;
    Ref<Image> backgroundImage;
    /// A row shows either its player's league or its place.
    Ref<SceneObject> leagueIconContainer, leaguePlaceContainer;

    void FromData(const LeagueRank& rank, int placeNumber);
};

} // namespace Trevalon
