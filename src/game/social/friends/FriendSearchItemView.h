#pragma once

#include "game/social/friends/BaseFriendTableViewItem.h"

namespace Trevalon {

struct FriendSearchResult;

/// A player in the results of the friend search.
class FriendSearchItemView : public BaseFriendTableViewItem {
public:
    Ref<Button> addFriendButton;

    void SetData(const FriendSearchResult& result);

private:
    void OnCreate() override;
    void AddFriend();

    bool isFake = false;
};

} // namespace Trevalon
