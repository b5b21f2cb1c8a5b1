#include "game/shell/views/ProgressView.h"

#include "engine/reflect/Reflect.h"
#include "game/backend/User.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/economy/GameBalance.h"
#include "game/economy/ledger/Reward.h"
#include "game/economy/ledger/Store.h"

namespace Trevalon {

namespace {

constexpr auto kLevel = "level";
constexpr auto kLeague = "league";

} // namespace

REFLECT(ProgressView, CelebrationView)
    .Field("cupIcon", &ProgressView::cupIcon)
    .Field("leagueIcon", &ProgressView::leagueIcon);

std::string ProgressView::GetTitle(const std::string& id) {
    if (id == kLevel) return L::T("progress_level_up", "YOU JUST LEVELED UP!");
    return id == kLeague ? L::T("progress_league", "YOU JUST REACHED NEW LEAGUE") : "";
}

std::string ProgressView::GetInfo(const std::string& id) {
    if (id == kLevel) return std::to_string(User::Current->level);
    return id == kLeague ? GameBalance::GetLeagueNameById(User::Current->league_id, true) : "";
}

void ProgressView::OnShow(const Value& data) {
    const auto currentProgressID = data.As<std::string>();
    cupIcon->SetActive(currentProgressID == kLevel);
    leagueIcon->SetActive(currentProgressID == kLeague);
    SetLabel("Text_Title", GetTitle(currentProgressID));
    Announce("Text_Description", GetInfo(currentProgressID));
    FillReward(currentProgressID);
    PlayLevelUpTweens();
    UIEvent::Emit(UIEvent::USER_PROGRESS_UP);
}

void ProgressView::FillReward(const std::string& id) {
    const auto reward = Store::GetRewardById(id);
    if (!reward) return;
    const std::string levelKey = id == kLevel    ? std::to_string(User::Current->level)
                                 : id == kLeague ? std::to_string(User::Current->league_id)
                                                 : "";
    const auto gift = reward->GetGiftForLevel(levelKey);
    if (!gift) return;
    Store::GiveRewardForLevel(id, levelKey);
    ShowReward(gift->ItemID, std::to_string(gift->Amount));
}

} // namespace Trevalon
