#pragma once

#include "game/social/friends/BaseFriendTableViewItem.h"
#include "game/social/friends/UserFriends.h"

namespace Trevalon {

enum class FriendItemViewType { FRIEND_LIST_FRIENDS, FRIEND_LIST_WAITING_ANSWER, GAME_INVITE };

/// A friend, or a request for friendship, in the friends popup.
class FriendItemView : public BaseFriendTableViewItem {
public:
    Ref<Button> profileButton;
    Ref<Button> deleteButton;
    Ref<Button> approveButton;
    Ref<Label> onlineStatus;

    void SetUser(const UserFriend::Ptr& user, FriendItemViewType viewType);
    void ChangeButtonsState(bool interactable);

private:
    void OnCreate() override;
    void AskToDelete();
    void Approve();
    /// Switches the buttons off, unless the row shows somebody else by now, and gives what switches them on again.
    Action WaitForAnswerAbout(const std::string& id);

    UserFriend::Ptr m_friend;
};

} // namespace Trevalon
