/*
 * Shows one friend with a button that invites them to the current friend race. A tap passes a
 * version check and a guard against double taps before the request goes out. Success hands the
 * name to FriendInviteTableView, which keeps the button off for a while; failure only lifts the
 * guard, so the player can try again at once.
 */
#include "game/social/friends/FriendInviteTableViewItem.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/RichText.h"
#include "game/ads_analytics/Analytics.h"
#include "game/backend/RestAPI.h"
#include "game/core/Helpers.h"
#include "game/core/localization/L.h"
#include "game/race/network/NetworkManager.h"
#include "game/shell/VersionManager.h"
#include "game/shell/ui/ViewManager.h"
#include "game/social/friends/FriendInviteTableView.h"

namespace Trevalon {

REFLECT(FriendInviteTableViewItem, BaseFriendTableViewItem)
    .Field("inviteButton", &FriendInviteTableViewItem::inviteButton)
    .Field("onlineStatus", &FriendInviteTableViewItem::onlineStatus);

void FriendInviteTableViewItem::OnCreate() { inviteButton->onClick.Set(Bind(&FriendInviteTableViewItem::Invite)); }

void FriendInviteTableViewItem::SetUser(const UserFriend::Ptr& user) {
    if (!user) return;
    // A throttled request never answers, and must not lock the pooled row for good.
    inviteSentActive = false;
    inviteButton->GetObject()->SetActive(true);
    friendClientVersion = user->lastClientVersion;
    SetPlayer(*user);
    ShowStatus(*onlineStatus, user->status);
}

void FriendInviteTableViewItem::Invite() {
    // The versions are compared as text, so 1.2 and 1.2.0 differ. The check comes before the guard
    // is set, so its early return leaves the row usable.
    if (const std::string version = VersionManager::GetLocalManifest().version(); friendClientVersion != version) {
        const std::string text = L::T("friend_incompatible_version", "You friend has a different client version ({0}) than yours ({1})");
        return ViewManager::ShowNotificationDialog(Helpers::Format(text, {RichText::Escape(friendClientVersion), version}));
    }
    if (std::exchange(inviteSentActive, true)) return;

    Analytics::SendActionEvent(AnalyticsGlobals::InviteFriend);
    const auto release = Bind([this] { inviteSentActive = false; });
    // The name is taken at the tap, because a redraw may give the row to another friend before the
    // answer comes.
    const auto onSent = [release, name = usernameText->Text()](const std::string&) {
        release();
        FriendInviteTableView::AddInvite(name);
    };
    RestAPI::GameInviteFriend(NetworkManager::FriendRacePassword, userId, onSent, release);
}

} // namespace Trevalon
