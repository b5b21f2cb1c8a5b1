/*
 * Lists the invitations to games from approved friends, newest first. It works directly on
 * UserRequests::requestList, so the sorting and the removal of old invitations change the shared
 * list.
 */
#include "game/social/friends/GameInviteTableView.h"

#include <ranges>

#include "engine/reflect/Reflect.h"
#include "game/core/localization/L.h"
#include "game/social/friends/GameInviteTableViewItem.h"

namespace Trevalon {
namespace {

constexpr int kMinutesListed = 15;

} // namespace

REFLECT(GameInviteTableView, TableView);

std::string GameInviteTableView::StatusText_NoResults() const { return L::T("friends_no_game_invites"); }

void GameInviteTableView::OnUpdateItemsGUI() {
    auto& requests = UserRequests::requestList;
    std::ranges::stable_sort(requests, {}, &UserRequest::dateTimeReceived);
    // An invitation of exactly 15 minutes stays, and older ones go. Requests of other kinds are
    // kept whatever their age, and are merely passed over below.
    std::erase_if(requests, [](const UserRequest::Ptr& r) { return r->IsGameInvite() && r->MinutesAgo() > kMinutesListed; });

    // The sort puts the oldest first, hence the reversal.
    for (const UserRequest::Ptr& request : requests | std::views::reverse) {
        const UserFriend::Ptr sender = UserFriends::GetApprovedFriendById(request->userId);
        if (!request->IsGameInvite() || !sender) continue;
        const Ref<SceneObject> row = NewItem();
        AddItem(row);
        row->GetComponent<GameInviteTableViewItem>()->SetGame(sender, request);
    }
}

} // namespace Trevalon
