/*
 * Shows one player from the search results and asks for their friendship when the add button is
 * tapped; a fake player takes a separate call with the same follow-up.
 */
#include "game/social/friends/FriendSearchItemView.h"

#include "engine/reflect/Reflect.h"
#include "game/social/friends/FriendsSearchTableView.h"
#include "game/social/friends/UserFriends.h"

namespace Trevalon {

REFLECT(FriendSearchItemView, BaseFriendTableViewItem).Field("addFriendButton", &FriendSearchItemView::addFriendButton);

void FriendSearchItemView::OnCreate() { addFriendButton->onClick.Set(Bind(&FriendSearchItemView::AddFriend)); }

void FriendSearchItemView::SetData(const FriendSearchResult& result) {
    SetPlayer(result);
    isFake = result.isFake;
    addFriendButton->GetObject()->SetActive(result.canAddAsFriend);
}

void FriendSearchItemView::AddFriend() {
    // Compares the ids when the request calls back, since the row may show another player by then,
    // whose button must stay.
    const auto hideButton = Bind([this, asked = userId] {
        if (asked == userId) addFriendButton->GetObject()->SetActive(false);
    });
    if (isFake) return UserFriends::FakeRequestFriendShip(userId, hideButton);
    UserFriends::RequestFriendship(userId, hideButton);
}

} // namespace Trevalon
