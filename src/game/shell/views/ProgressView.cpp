/*
 * Celebrates a level or a league, chosen by the string in the show data, and pays the matching
 * reward. OnShow picks the icon, title and description before FillReward claims and pays.
 * LevelToClaim supplies both the number shown and the level paid, so the two agree as long as that
 * order holds.
 */
#include "game/shell/views/ProgressView.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "game/backend/User.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/economy/GameBalance.h"
#include "game/economy/GoodsChanges.h"
#include "game/economy/ledger/Reward.h"
#include "game/economy/ledger/Store.h"

namespace Trevalon {

namespace {

constexpr auto kLevel = "level";
constexpr auto kLeague = "league";

/// A level's reward waits at the backend until it is claimed: the level reached, or else the lowest that waits, so that
/// a popup that was never seen is offered again. None when nothing waits.
std::optional<int> LevelToClaim() {
    const std::vector<int> waiting = GoodsChanges::LevelRewards();
    if (waiting.empty()) return std::nullopt;
    // With levels 3 and 5 waiting, a player at level 5 gets 5, while a player at level 6 gets 3,
    // the front entry.
    return std::ranges::count(waiting, User::Current->level) > 0 ? User::Current->level : waiting.front();
}

} // namespace

REFLECT(ProgressView, CelebrationView)
    .Field("cupIcon", &ProgressView::cupIcon)
    .Field("leagueIcon", &ProgressView::leagueIcon);

std::string ProgressView::GetTitle(const std::string& id) {
    if (id == kLevel) return L::T("progress_level_up", "YOU JUST LEVELED UP!");
    return id == kLeague ? L::T("progress_league", "YOU JUST REACHED NEW LEAGUE") : "";
}

std::string ProgressView::GetInfo(const std::string& id) {
    if (id == kLevel) return std::to_string(LevelToClaim().value_or(User::Current->level));
    return id == kLeague ? GameBalance::GetLeagueNameById(User::Current->league_id, true) : "";
}

void ProgressView::OnShow(const Value& data) {
    const auto currentProgressID = data.As<std::string>();
    cupIcon->SetActive(currentProgressID == kLevel);
    leagueIcon->SetActive(currentProgressID == kLeague);
    SetLabel("Text_Title", GetTitle(currentProgressID));
    // The description must be read before FillReward, since claiming changes which levels wait and
    // GetInfo could then name another one.
    Announce("Text_Description", GetInfo(currentProgressID));
    FillReward(currentProgressID);
    PlayLevelUpTweens();
    UIEvent::Emit(UIEvent::USER_PROGRESS_UP);
}

void ProgressView::FillReward(const std::string& id) {
    const auto reward = Store::GetRewardById(id);
    if (!reward) return;
    const std::optional<int> level = LevelToClaim();
    // A level popup with nothing waiting pays nothing, which keeps a repeated show from paying the
    // same level twice.
    if (id == kLevel && !level) return;
    const std::string levelKey = id == kLevel    ? std::to_string(*level)
                                 : id == kLeague ? std::to_string(User::Current->league_id)
                                                 : "";
    const auto gift = reward->GetGiftForLevel(levelKey);
    const GoodsChanges::Together oneChange;
    // The claim is made even when the level has no gift, or that level would go on waiting and be
    // offered again.
    if (id == kLevel) GoodsChanges::ClaimLevel(*level);
    if (!gift) return;
    Store::GiveRewardForLevel(id, levelKey);
    ShowReward(gift->ItemID, std::to_string(gift->Amount));
}

} // namespace Trevalon
