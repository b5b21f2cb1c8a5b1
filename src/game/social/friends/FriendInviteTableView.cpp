/*
 * Lists the online friends in a friend race's lobby and keeps track of who was invited lately.
 * AddInvite puts a name on a static list, shared by all instances, and starts a timer;
 * EnableInviteForUsername takes it off again, whether the timer, a refusal or a departure calls
 * for it. Both end in a redraw, which works out anew which buttons can be pressed.
 */
#include "game/social/friends/FriendInviteTableView.h"

#include "engine/reflect/Reflect.h"
#include "game/core/events/LobbyEvent.h"
#include "game/core/events/UserEvent.h"
#include "game/core/localization/L.h"
#include "game/core/timing/Timer.h"
#include "game/level/RaceWorld.h"
#include "game/race/network/NetworkEvent.h"
#include "game/race/network/NetworkManager.h"
#include "game/social/friends/FriendInviteTableViewItem.h"

namespace Trevalon {
namespace {

constexpr auto kTimerOwner = "LobbyFriendInvite";
constexpr float kSecondsBetweenInvitations = 25;

std::string TimerTag(const std::string& username) { return "invite" + username; }

bool IsFriendRace() { return NetworkManager::raceType == RaceType::FRIEND_RACE; }

void Redraw() { TableView::Updated<FriendInviteTableView>(); }

} // namespace

REFLECT(FriendInviteTableView, TableView);

bool FriendInviteTableView::IsInvited(const std::string& username) { return std::ranges::count(invitedFriends, username) > 0; }

void FriendInviteTableView::AddInvite(const std::string& username) {
    invitedFriends.push_back(username);
    // Copies the name, since the timer fires long after the reference passed in may have gone.
    const auto enable = [username] { EnableInviteForUsername(username); };
    Timer::Wait(kSecondsBetweenInvitations, enable)->Tag(TimerTag(username))->Owner(kTimerOwner)->Start();
    Redraw();
}

void FriendInviteTableView::EnableInviteForUsername(const std::string& username) {
    // Without this an old timer would cut a later wait short: invited at 0 seconds, refused at 10
    // and invited again at 12, the friend would be free at 25 instead of 37.
    Timer::StopAll(TimerTag(username));
    std::erase(invitedFriends, username);
    Redraw();
}

void FriendInviteTableView::OnViewShow() {
    skipLoadingText = true;
    TableView::OnViewShow();
    On<UserEvent>(UserEvent::FRIENDS_UPDATED, [] { NeedsUpdate<FriendInviteTableView>(); });
    On<LobbyEvent>(LobbyEvent::LOBBY_NEW_PLAYER, Redraw);
    On<NetworkEvent>(NetworkEvent::PLAYER_GO_INITIALIZED, Redraw);
    On<NetworkEvent>(NetworkEvent::PLAYER_GO_DESTROYED, [](const NetworkEvent& e) { EnableInviteForUsername(e.username); });
    On<LobbyEvent>(LobbyEvent::GAME_INVITE_DECLINE, [](const LobbyEvent& e) {
        // A refusal that belongs to another room does not count for this one.
        if (e.racePassword == NetworkManager::FriendRacePassword) EnableInviteForUsername(e.username);
    });
}

void FriendInviteTableView::OnViewHide() {
    TableView::OnViewHide();
    // The list is static and would outlast the view, so it is emptied along with its timers.
    invitedFriends.clear();
    Timer::StopOwnedBy(kTimerOwner);
}

std::string FriendInviteTableView::StatusText_NoResults() const { return L::T("lobby_friends_no_online"); }

void FriendInviteTableView::OnLoadItems(const Value&) {
    if (IsFriendRace()) UserFriends::UpdateFriends(Redraw);
}

void FriendInviteTableView::OnUpdateItemsGUI() {
    if (!IsFriendRace()) return;
    for (const UserFriend::Ptr& entry : UserFriends::Friends) {
        if (!entry->IsApprovedAndOnline()) continue;
        const auto row = NewItem()->GetComponent<FriendInviteTableViewItem>();
        AddItem(row->GetObject());
        row->SetUser(entry);
        // Somebody who is already in the room keeps a row, but cannot be invited.
        row->inviteButton->interactable = !RaceWorld::IsUsernamePlayerExists(entry->username) && !IsInvited(entry->username);
    }
}

} // namespace Trevalon
