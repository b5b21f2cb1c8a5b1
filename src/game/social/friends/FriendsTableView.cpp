/*
 * Loads the player's friends and lists them in groups. The order of the rows comes from the order
 * of the passes over UserFriends::Friends, one for each group, as the list itself is not sorted
 * here.
 */
#include "game/social/friends/FriendsTableView.h"

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/core/localization/L.h"
#include "game/shell/ui/ViewManager.h"
#include "game/social/friends/FriendItemView.h"

namespace Trevalon {

REFLECT(FriendsTableView, TableView);

std::string FriendsTableView::StatusText_NoResults() const { return L::T("friends_no_friends"); }

void FriendsTableView::OnLoadItems(const Value&) {
    UserFriends::UpdateFriends({}, [](ErrorCode) {
        // Without a list there is nothing to show, so the popup closes once the error is
        // confirmed.
        ViewManager::ShowErrorDialog(L::T("friends_load_error", "Could not load friends, at this time"), "OK",
                                     [] { ViewManager::Hide("Friends"); });
    });
}

void FriendsTableView::OnUpdateItemsGUI() {
    // Requests come first, whatever the sender's status. Given an offline friend A, an online
    // friend B and a request from C, the rows are C, B, A.
    AddFriendsWithState(UserFriendState::WAITING_ANSWER, UserStatus::ANY);
    for (const UserStatus status : {UserStatus::ONLINE, UserStatus::RACING, UserStatus::OFFLINE})
        AddFriendsWithState(UserFriendState::FRIENDS, status);
}

void FriendsTableView::AddFriendsWithState(UserFriendState friendState, UserStatus status) {
    for (const UserFriend::Ptr& entry : UserFriends::Friends) {
        if (friendState != UserFriendState::ANY && entry->friendState != friendState) continue;
        if (status != UserStatus::ANY && entry->status != status) continue;
        // Holds even when ANY is asked for, so these entries never get a row.
        if (entry->friendState == UserFriendState::WAITING_APPROVE) continue;

        const Ref<SceneObject> row = NewItem();
        if (!row) {
            Log::Info("Friend Item is null..");
            continue;
        }
        AddItem(row);
        // Relies on the order of the enum: a state that ranks below FRIENDS is shown as a request,
        // so moving its values would change the kind of row.
        row->GetComponent<FriendItemView>()->SetUser(entry, entry->friendState < UserFriendState::FRIENDS
                                                                ? FriendItemViewType::FRIEND_LIST_WAITING_ANSWER
                                                                : FriendItemViewType::FRIEND_LIST_FRIENDS);
    }
}

} // namespace Trevalon
