/*
 * Fills one row of the friends popup with an invitation and answers its two buttons. SetGame
 * stores the request that both handlers read, so it must have been given one before either button
 * is pressed. Joining moves on to the lobby with the room's password; dismissing takes the request
 * off the shared list and has the table drawn again.
 */
#include "game/social/friends/GameInviteTableViewItem.h"

#include "engine/reflect/Reflect.h"
#include "game/backend/RestAPI.h"
#include "game/core/Helpers.h"
#include "game/core/localization/L.h"
#include "game/shell/ui/ViewManager.h"
#include "game/social/friends/GameInviteTableView.h"

namespace Trevalon {

REFLECT(GameInviteTableViewItem, BaseFriendTableViewItem)
    .Field("deleteButton", &GameInviteTableViewItem::deleteButton)
    .Field("approveButton", &GameInviteTableViewItem::approveButton)
    .Field("approveText", &GameInviteTableViewItem::approveText)
    .Field("time", &GameInviteTableViewItem::time)
    .Field("expiredText", &GameInviteTableViewItem::expiredText);

void GameInviteTableViewItem::OnCreate() {
    approveButton->onClick.Set(Bind(&GameInviteTableViewItem::Join));
    deleteButton->onClick.Set(Bind(&GameInviteTableViewItem::Dismiss));
}

void GameInviteTableViewItem::SetGame(const UserFriend::Ptr& sender, const UserRequest::Ptr& invitation) {
    // With either one missing, the row keeps the texts and the request it had before.
    if (!sender || !invitation) return;
    request = invitation;
    SetUsername(sender->username);
    SetInventory(sender->inventory);
    L::SetText(time, Helpers::Format(L::T("game_invite_time"), {request->MinutesAgo()}));
    L::SetText(expiredText, L::T("game_invite_expired"));
    approveButton->GetObject()->SetActive(!request->IsExpired());
    expiredText->GetObject()->SetActive(request->IsExpired());
}

void GameInviteTableViewItem::Join() {
    // Makes IsNew false, so the poll passes over this request, and keeps a later Dismiss from
    // sending a refusal.
    request->Joined = true;
    ViewManager::Hide("Friends");
    ViewManager::TransitionTo("Lobby", request->racePassword);
}

void GameInviteTableViewItem::Dismiss() {
    // The sender hears of a refusal only while the invitation was still open.
    if (!request->Joined && !request->IsExpired()) RestAPI::DeclineGameInvite(request->racePassword, request->userId);
    UserRequests::DeleteRequest(request);
    TableView::NeedsUpdate<GameInviteTableView>();
}

} // namespace Trevalon
