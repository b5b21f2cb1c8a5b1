/*
 * Shows a friend or a request for friendship, and lets the player open the profile, approve,
 * decline or delete. SetUser decides which of the two the row is; the button handlers then send
 * the matching request through UserFriends, with the buttons locked until it succeeds or fails.
 */
#include "game/social/friends/FriendItemView.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/RichText.h"
#include "game/core/localization/L.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {
namespace {

std::string DeleteQuestion(const std::string& name) {
    constexpr auto kContext = "delete_user";
    // The parser holds the name by reference, so it must be removed before this function returns.
    // A tag other than user becomes empty text, and the name is escaped so that markup in it is
    // not applied.
    L::AddTagParser(kContext, [&](const std::string& tag) { return tag == "user" ? RichText::Escape(name) : ""; });
    const std::string question = L::T("delete_user_from_friends");
    L::RemoveTagParser(kContext);
    return question;
}

} // namespace

REFLECT(FriendItemView, BaseFriendTableViewItem)
    .Field("profileButton", &FriendItemView::profileButton)
    .Field("deleteButton", &FriendItemView::deleteButton)
    .Field("approveButton", &FriendItemView::approveButton)
    .Field("onlineStatus", &FriendItemView::onlineStatus);

void FriendItemView::OnCreate() {
    profileButton->onClick.Set(Bind([this] { ViewManager::Show("UserCard", m_friend->username); }));
    deleteButton->onClick.Set(Bind(&FriendItemView::AskToDelete));
    approveButton->onClick.Set(Bind(&FriendItemView::Approve));
}

void FriendItemView::SetUser(const UserFriend::Ptr& user, FriendItemViewType viewType) {
    m_friend = user;
    const bool isRequest = viewType == FriendItemViewType::FRIEND_LIST_WAITING_ANSWER;
    approveButton->GetObject()->SetActive(isRequest);
    onlineStatus->GetObject()->SetActive(!isRequest);
    GetObject()->FindDescendant("RequestMark")->SetActive(isRequest);
    // Lifts a lock that a request about the row's former player may have left.
    ChangeButtonsState(true);
    ShowStatus(*onlineStatus, user->status);
    SetPlayer(*user);
}

void FriendItemView::ChangeButtonsState(bool interactable) { deleteButton->interactable = approveButton->interactable = interactable; }

Action FriendItemView::WaitForAnswerAbout(const std::string& id) {
    if (id != userId) return {};
    ChangeButtonsState(false);
    return Bind([this] { ChangeButtonsState(true); });
}

void FriendItemView::AskToDelete() {
    const auto end = m_friend->friendState == UserFriendState::WAITING_ANSWER ? UserFriends::DeclineFriendship : UserFriends::DeleteFriendship;
    // The dialog may be answered long after the tap, so the id and the choice between declining
    // and deleting are fixed now. If the row is gone or shows somebody else by then, the request
    // is still sent, only without buttons to lock.
    const auto confirm = [row = Ref(this), end, id = userId] {
        const Action release = row ? row->WaitForAnswerAbout(id) : Action();
        end(id, release, release);
    };
    ViewManager::ShowTwoButtonDialog(DeleteQuestion(m_friend->username), L::T("delete"), confirm, L::T("button_cancel"));
}

void FriendItemView::Approve() {
    const Action release = WaitForAnswerAbout(userId);
    UserFriends::ApproveFriendship(userId, release, release);
}

} // namespace Trevalon
