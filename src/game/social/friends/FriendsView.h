#pragma once

#include "game/shell/ui/ModalView.h"

namespace Trevalon {

/// The popup with the player's friends, their requests and their invitations, each in a table of its own.
class FriendsView : public ModalView {
public:
    void OnButton_Refresh();
    void OnButton_AddFriends();
    void OnButton_InviteFacebook();
    void OnButton_CreateGame();

    void OnViewShow() override;
};

} // namespace Trevalon
