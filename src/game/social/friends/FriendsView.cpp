/*
 * Handles the buttons of the friends popup, most of which lead on to another view, and starts the
 * polling that keeps it current while it is shown. The tables load and draw themselves; this code
 * only tells the friends table when to reload.
 */
#include "game/social/friends/FriendsView.h"

#include "engine/reflect/Reflect.h"
#include "game/ads_analytics/Analytics.h"
#include "game/backend/User.h"
#include "game/backend/UserStatusService.h"
#include "game/core/Cache.h"
#include "game/core/DeploymentSettings.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/race/network/NetworkManager.h"
#include "game/shell/Globals.h"
#include "game/shell/ui/ViewManager.h"
#include "game/social/Notifications.h"
#include "game/social/friends/FriendsTableView.h"
#include "game/social/friends/UserRequests.h"
#include "platform/login/SocialNetwork.h"

namespace Trevalon {
namespace {

void SendAppInvite() {
    Analytics::SendActionEvent(AnalyticsGlobals::FacebookFriendInvite);
    // The app id is appended directly, so the configured base must already end in any separator
    // the link needs.
    platform::SocialNetwork::AppInvite(DeploymentSettings().links.at("appLinkBase") + Globals::FB_APP_ID);
    Notifications::Show(L::T("friends_invite_link_copied"));
}

} // namespace

REFLECT(FriendsView, ModalView)
    .Method("OnButton_Refresh", &FriendsView::OnButton_Refresh)
    .Method("OnButton_AddFriends", &FriendsView::OnButton_AddFriends)
    .Method("OnButton_InviteFacebook", &FriendsView::OnButton_InviteFacebook)
    .Method("OnButton_CreateGame", &FriendsView::OnButton_CreateGame);

void FriendsView::OnViewShow() {
    // Asks for the statuses on opening, rather than showing only what was known before.
    UserStatusService::Poll();
    On<UIEvent>(UIEvent::REQUESTS_UPDATED, UserRequests::PollForRequests);
}

void FriendsView::OnButton_Refresh() { TableView::NeedsUpdate<FriendsTableView>(); }

void FriendsView::OnButton_AddFriends() { ViewManager::Show("FriendsSearch"); }

void FriendsView::OnButton_InviteFacebook() {
    // Without a linked account the tap only leads to the connect popup, and no invitation follows
    // by itself. With one, the invitation goes out at once or, if the network has yet to start,
    // from the callback of Init.
    if (!User::Current->fbIsLinked) return ViewManager::Show("FacebookConnect");
    if (platform::SocialNetwork::IsInitialized()) return SendAppInvite();
    platform::SocialNetwork::Init(SendAppInvite);
}

void FriendsView::OnButton_CreateGame() {
    Analytics::SendActionEvent(AnalyticsGlobals::CreateFriendGame);
    Close();
    // Written before the transition, so that the entry is there when the lobby opens.
    Cache::Set("friend_lobby_opened_from", "friends");
    ViewManager::TransitionTo("Lobby", NetworkManager::GenerateRoomName());
}

} // namespace Trevalon
