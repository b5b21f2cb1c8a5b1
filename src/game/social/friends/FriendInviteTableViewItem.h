#pragma once

#include "game/social/friends/BaseFriendTableViewItem.h"
#include "game/social/friends/UserFriends.h"

namespace Trevalon {

/// A friend in the lobby's list of those to invite.
class FriendInviteTableViewItem : public BaseFriendTableViewItem {
public:
    Ref<Button> inviteButton;
    Ref<Label> onlineStatus;

    void SetUser(const UserFriend::Ptr& user);

private:
    void OnCreate() override;
    void Invite();

    std::string friendClientVersion;
    /// This row's invitation is under way.
    bool inviteSentActive = false;
};

} // namespace Trevalon
