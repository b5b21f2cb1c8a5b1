/*
 * Declares a table row for one invitation, with a button to join its room and one to dismiss it.
 */
#pragma once

#include "game/social/friends/BaseFriendTableViewItem.h"
#include "game/social/friends/UserFriends.h"
#include "game/social/friends/UserRequests.h"

namespace Trevalon {

/// A race invitation in the friends popup.
class GameInviteTableViewItem : public BaseFriendTableViewItem {
public:
    Ref<Button> deleteButton;
    Ref<Button> approveButton;
    Ref<Label> approveText;
    Ref<Label> time;
    Ref<Label> expiredText;

    void SetGame(const UserFriend::Ptr& sender, const UserRequest::Ptr& invitation);

private:
    void OnCreate() override;
    void Join();
    void Dismiss();

    // Null until SetGame gets both arguments. The shared pointer keeps the request valid after it
    // has left the list.
    UserRequest::Ptr request;
};

} // namespace Trevalon
