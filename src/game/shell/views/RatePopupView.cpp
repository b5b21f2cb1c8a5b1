/*
 * Decides when to ask for a rating and records the answer. ForceRateUs arms a stored flag, and
 * InitRateUs later consumes it, showing the popup while its view count is below the limit. The
 * rating is kept twice: as a preference on the device and as a flag in the player record, which
 * MarkAccountRated saves and sends.
 */
#include "game/shell/views/RatePopupView.h"

#include "engine/app/Preferences.h"
#include "engine/reflect/Reflect.h"
#include "game/ads_analytics/Analytics.h"
#include "game/ads_analytics/UserGameEventAnalytics.h"
#include "game/backend/User.h"
#include "game/shell/Globals.h"
#include "game/shell/WebPage.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {

REFLECT(RatePopupView, ModalView)
    .Field("rateUsRect", &RatePopupView::rateUsRect)
    .Field("thankYouRect", &RatePopupView::thankYouRect)
    .Method("OnButton_Rate", &RatePopupView::OnButton_Rate)
    .Method("OnButton_Later", &RatePopupView::OnButton_Later)
    .Method("OnButton_Feedback", &RatePopupView::OnButton_Feedback);

void RatePopupView::InitRateUs() {
    if (User::Current->rated) return;
    // Carries a rating known only to this device over to the account.
    if (HasRated()) MarkAccountRated();
    if (ShouldShowRateUs()) ViewManager::Show("RatePopup");
    // The flag is cleared whether or not the popup was shown, so each arming allows one check.
    Preferences::SetInt(RATEUS_FORCE_SHOW_KEY, 0);
}

void RatePopupView::ForceRateUs() {
    if (User::Current->analytics->games_played >= Globals::RATEUS_AT_RACE_NUM)
        Preferences::SetInt(RATEUS_FORCE_SHOW_KEY, 1);
}

bool RatePopupView::ShouldShowRateUs() {
    return Preferences::GetInt(RATEUS_SHOW_COUNT_KEY) < Globals::RATEUS_MAX_POPUPS &&
           Preferences::GetInt(RATEUS_FORCE_SHOW_KEY) > 0;
}

bool RatePopupView::HasRated() { return Preferences::GetInt(RATEUS_KEY) > 0; }

void RatePopupView::SetRated() { Preferences::SetInt(RATEUS_KEY, 1); }

void RatePopupView::IncreaseViewCount() {
    Preferences::SetInt(RATEUS_SHOW_COUNT_KEY, Preferences::GetInt(RATEUS_SHOW_COUNT_KEY) + 1);
}

void RatePopupView::MarkAccountRated() {
    User::Current->rated = true;
    User::SyncLocal();
    User::SyncRemoteStatuses();
}

void RatePopupView::OnShow(const Value&) {
    Analytics::SendActionEvent(AnalyticsGlobals::RatePopupShow);
    ShowThanks(false);
    IncreaseViewCount();
}

void RatePopupView::OnApplicationPause(bool paused) {
    // Runs when the app comes back to the front: if the rate button was pressed while this popup
    // is visible, the account is marked now, and only once because the rated flag then blocks it.
    if (!paused && IsVisible && HasRated() && !User::Current->rated) MarkAccountRated();
}

void RatePopupView::ShowThanks(bool thanks) {
    rateUsRect->GetObject()->SetActive(!thanks);
    thankYouRect->GetObject()->SetActive(thanks);
}

void RatePopupView::OnButton_Rate() {
    ShowThanks(true);
    Analytics::SendActionEvent(AnalyticsGlobals::RatedPopup);
    // The preference is stored before the page opens, so it is already there when the app resumes.
    SetRated();
    if (!Globals::RATE_GAME_URL.empty()) WebPage::Open(Globals::RATE_GAME_URL);
}

void RatePopupView::OnButton_Feedback() {
    Close();
    ViewManager::Show("Chat", "support_agent");
}

} // namespace Trevalon
