/*
 * Copies the current user's analytics into the labels and rank bars anew on each show, without
 * asking the backend, so a user with analytics must already be loaded.
 */
#include "game/screens/profile/UserStatsView.h"

#include "engine/reflect/Reflect.h"
#include "game/backend/User.h"
#include "game/core/localization/L.h"
#include "game/screens/ShopText.h"
#include "game/screens/profile/RankProgresBar.h"

namespace Trevalon {

REFLECT(UserStatsView, ModalView);

void UserStatsView::Update_StatsGUI() {
    const UserGameEventAnalytics& stats = *User::Current->analytics;
    SetLabel("Text_KDRatio", ShopText::TwoDecimals(stats.KillDeathRatio()));
    SetLabel("Text_Kills", std::to_string(stats.kills));
    SetLabel("Text_DeathWeapon", std::to_string(stats.death_by_weapon));
    SetLabel("Text_DeathObstacle", std::to_string(stats.death_by_obstacle));
    SetLabel("Text_RankPanelTitle", fmt::format("{} : {}", L::T("total_games"), stats.games_played));

    const auto shares = stats.FinishPlaceDistribution();
    const auto bars = GetComponentsInChildren<RankProgresBar>();
    for (size_t place = 0; place < bars.size(); ++place) {
        // The terms count from one and the shares from zero: the first bar takes "race_place_1"
        // and shares.at(0). More bars than shares would make at throw.
        bars[place]->SetCaption(L::T(fmt::format("race_place_{}", place + 1)));
        bars[place]->SetValue(shares.at(place));
    }
}

} // namespace Trevalon
