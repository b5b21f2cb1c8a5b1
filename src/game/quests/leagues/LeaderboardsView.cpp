/*
 * Runs the leagues screen: the player's own standing at the top, and the tabs that choose what the
 * table of ranks shows. OnViewInit caches the icons that the rows look up later. OnShow asks for a
 * new table and has UpdateGUI fill in the league from User::Current, while the place follows
 * through a callback, or an error leads back to the shop. Linking a social account ends in a
 * reload of the app or in a message.
 */
#include "game/quests/leagues/LeaderboardsView.h"

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "game/ads_analytics/Analytics.h"
#include "game/backend/User.h"
#include "game/backend/services/SocialHub.h"
#include "game/core/Cache.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/ErrorMap.h"
#include "game/economy/GameBalance.h"
#include "game/quests/leagues/RanksTableView.h"
#include "game/screens/ShopText.h"
#include "game/shell/GameBoot.h"
#include "game/shell/Globals.h"
#include "game/shell/ui/UISprites.h"
#include "game/shell/ui/ViewManager.h"
#include "game/social/NotificationPopup.h"

namespace Trevalon {
namespace {

constexpr int kLeaguePointsIcon = 5;
const Color kOtherTab{0.8f, 0.8f, 0.8f, 1};

void GoHome() { ViewManager::TransitionTo("Shop"); }

// Gives null both for a missing service and for an inactive one. The pointer doesn't own the
// service, so callers ask again each time and don't keep it.
ISocialService* ActiveGamesService() {
    return SocialHub::Progress && SocialHub::Progress->IsActive ? SocialHub::Progress.get() : nullptr;
}

std::string PointsText(const User& player) {
    const std::string points = ShopText::Icon(kLeaguePointsIcon) + std::to_string(player.league_points);
    // From the highest league on, only the points are shown. Below it the league's number of
    // points follows, as in "120 / 300" after the icon.
    if (player.league_id >= Globals::MAX_LEAGUE_ID) return points;
    return fmt::format("{} / {}", points, GameBalance::GetLPForLeagueIDAdditive(player.league_id));
}

} // namespace

REFLECT(LeaderboardsView, BaseView)
    .Field("m_leagueProgressionPanel", &LeaderboardsView::m_leagueProgressionPanel)
    .Field("m_leagueDivIconBg", &LeaderboardsView::m_leagueDivIconBg)
    .Field("leagueIcons", &LeaderboardsView::leagueIcons)
    .Method("OnButton_Top10", &LeaderboardsView::OnButton_Top10)
    .Method("OnButton_Friends", &LeaderboardsView::OnButton_Friends)
    .Method("OnButton_Social", &LeaderboardsView::OnButton_Social);

void LeaderboardsView::OnViewInit() {
    // Has to happen before the rows are filled, since LeaderboardsRankView finds its league icons
    // in the cache by these names.
    for (const Template& icon : leagueIcons) Cache::Set(icon.Name(), icon);
}

void LeaderboardsView::InitGUI() {
    // Question marks stand in until UpdateGUI writes the name and points and the callback writes
    // the place.
    for (const char* label : {"Text_Place", "Text_LeagueName", "Text_LeaguePoints"}) SetLabel(label, "?");
    SetTerm("PlaceLabel", "place");
    OverrideOnBackButton = true;
}

void LeaderboardsView::SubscribeEvents() {
    On(ClientEvent::SOCIAL_USER_LINKED, &LeaderboardsView::OnSocialUserLinked);
    On<UIEvent>(UIEvent::BACK_BUTTON, [] {
        // While a modal is open, the back button must not take away the screen beneath it.
        if (!ViewManager::IsAnyModalVisible()) GoHome();
    });
}

void LeaderboardsView::OnShow(const Value&) {
    NotificationPopup::Reset(NotificationPopupType::LEAGUE);
    const ISocialService* service = ActiveGamesService();
    SetChildActive("Button_Social", service != nullptr);
    // The icon's name is built from the service's name, so without a service there is nothing to
    // look up and the button stays hidden.
    if (service)
        FindChild<Image>("Button_Social/Icon")->sprite =
            UISprites::Get("Social", "icon_service_" + service->ServiceName());

    TableView::NeedsUpdate<RanksTableView>();
    UpdateGUI();
}

void LeaderboardsView::UpdateGUI() {
    const int league = User::Current->league_id;
    ShowLadder(GameBalance::GetLeagueMasterId(league));
    ShowDivision(GameBalance::GetLeagueDivision(league));
    FindChild<Image>("Crest")->sprite =
        UISprites::Get("League", "icon_" + GameBalance::GetLeagueMasterNameById(league));
    SetLabel("Text_LeagueName", GameBalance::GetLeagueNameById(league, true));
    SetLabel("Text_LeaguePoints", PointsText(*User::Current));
    // The place is not part of what is shown at once. ShowPlace takes no argument and reads it
    // from User::Current when the request succeeds.
    LeagueRanks::GetCurrentPlace(Bind(&LeaderboardsView::ShowPlace), LeaveAfterError);
}

void LeaderboardsView::ShowLadder(int master) {
    // The last master id is included, so the panel needs a child for each id from 0 up to it, in
    // that order. With a master of 2 and a last id of 4, steps 0 to 2 show their icon, 2 is also
    // selected, and 3 and 4 are disabled.
    for (int i = 0; i <= GameBalance::GetLeagueLastMasterId(); ++i) {
        const Ref<SceneObject> step = m_leagueProgressionPanel->Child(i);
        step->Find("Selected")->SetActive(i == master);
        step->Find("Icon")->SetActive(i <= master);
        step->Find("Disabled")->SetActive(i > master);
    }
}

void LeaderboardsView::ShowDivision(int division) {
    if (division <= 0) return;
    // Removes the former badge, because UpdateGUI runs at each show and the badges would pile up.
    ExtensionMethods::DestroyChildren(m_leagueDivIconBg);
    Template::Load(fmt::format("{}/LeagueDiv_{}", Globals::PATH_PREFABS_UI_LEADERBOARDS, division))
        .Instantiate({.parent = m_leagueDivIconBg});
}

void LeaderboardsView::ShowPlace() {
    const int place = User::Current->league_place;
    // The highest place is still written as a number; only a place beyond it becomes that number
    // with a plus.
    SetLabel("Text_Place",
             place > Globals::MAX_LEAGUE_PLACE ? fmt::format("{}+", Globals::MAX_LEAGUE_PLACE) : std::to_string(place));
}

void LeaderboardsView::LeaveAfterError(ErrorCode code) {
    Log::Info(ErrorMap::Message(code));
    // The answer may arrive after the player has moved on. Then the error is only logged, and no
    // dialog pulls them back to the shop.
    if (ViewManager::IsCurrentView<LeaderboardsView>())
        ViewManager::ShowErrorDialog(ErrorMap::Message(code), "OK", GoHome);
}

void LeaderboardsView::OnButton_Top10() { SelectTab(LeaderboardsType::TOP10, "Button_Top10", "Button_Friends"); }

void LeaderboardsView::OnButton_Friends() {
    Analytics::SendActionEvent("LeagueFriends");
    SelectTab(LeaderboardsType::FRIENDS, "Button_Friends", "Button_Top10");
}

// Sets the colours of both buttons, so the result doesn't depend on which tab was chosen before.
// The chosen button also becomes the last among its siblings.
void LeaderboardsView::SelectTab(LeaderboardsType board, std::string_view button, std::string_view otherButton) {
    FindChild(button)->SetAsLastSibling();
    FindChild<Image>(button)->color = Color::White();
    FindChild<Image>(otherButton)->color = kOtherTab;
    TableView::NeedsUpdate<RanksTableView>(board);
}

void LeaderboardsView::OnButton_Social() {
    // Asks for the service again at the tap, since it may have become inactive after the button
    // was shown. In that case nothing happens.
    if (ISocialService* service = ActiveGamesService()) service->OpenLeaderboards();
}

void LeaderboardsView::OnButton_Close() { GoHome(); }

void LeaderboardsView::OnSocialUserLinked(const ClientEvent& e) {
    // Closes an open dialog whatever the outcome, before a new one may be shown. After that a
    // failed Facebook login ends without a message, a success reloads the app, and any other error
    // is reported only if the sender is a service that can be named.
    ViewManager::CloseAnyGenericDialog();
    if (e.errorCode == ErrorCode::FACEBOOK_LOGIN_FAILED) return;
    if (e.errorCode == ErrorCode::SUCCESS) return GameBoot::ReloadApp();
    if (const auto service = e.sender.AsRecord<ISocialService>())
        ViewManager::ShowErrorDialog("Failed linking your account to: " + service->ServiceName());
}

} // namespace Trevalon
