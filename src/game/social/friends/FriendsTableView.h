#pragma once

#include "game/shell/ui/TableView.h"
#include "game/social/friends/UserFriends.h"

namespace Trevalon {

/// The requests that wait for the player's answer, and then the friends: online, racing, offline.
class FriendsTableView : public TableView {
private:
    std::string StatusText_NoResults() const override;
    void OnLoadItems(const Value& data) override;
    void OnUpdateItemsGUI() override;
    void AddFriendsWithState(UserFriendState friendState, UserStatus status);
};

} // namespace Trevalon
