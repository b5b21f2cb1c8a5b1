/*
 * Shows one request in a popup and carries out the player's answer. OnShow takes the request, and
 * LayOut finds its type in a table that sets the emblem, the buttons and the two member functions
 * behind accept and decline. The button handlers call through those pointers, then take the
 * request off the list, except for an accepted invitation. While a pointer is null its button does
 * nothing.
 */
#include "game/social/friends/RequestView.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "game/backend/RestAPI.h"
#include "game/core/timing/Timer.h"
#include "game/race/network/NetworkManager.h"
#include "game/shell/ui/ViewManager.h"
#include "game/shell/views/LoadingScreen.h"
#include "game/social/friends/UserFriends.h"

namespace Trevalon {
namespace {

constexpr float kNoticeSeconds = 3;
constexpr float kNoticeFadeSeconds = 1;
/// Lets the connection to the old room end.
constexpr float kLobbyChangeSeconds = 1;

// Leaves the old room before the lobby opens on the new one. The room is captured by value,
// because the caller's string is gone when the timer fires.
void ChangeLobby(const std::string& room) {
    LoadingScreen::Show(true, false);
    NetworkManager::Get()->Disconnect();
    ViewManager::Hide("Lobby");
    Timer::Wait(kLobbyChangeSeconds, [room] { ViewManager::Show("Lobby", room); })->Start();
}

} // namespace

/// How the popup looks for one type of request.
struct RequestView::Form {
    std::string_view type;
    const char* titleTerm;
    /// The child with its picture.
    const char* emblem;
    bool hasOK;
    bool hasClose;
    // Null in both for a mere notice, and LayOut then hides the answer buttons.
    Answer accept = nullptr;
    Answer decline = nullptr;
};

REFLECT(RequestView, ModalView)
    .Method("OnButton_Accept", &RequestView::OnButton_Accept)
    .Method("OnButton_Decline", &RequestView::OnButton_Decline)
    .Method("OnButton_OK", &RequestView::OnButton_OK);

void RequestView::OnShow(const Value& data) {
    // A notice's tween may still be waiting or fading, and would go on to close the request shown
    // now.
    m_fadeAway.Kill();
    currentRequest = data.AsRecord<UserRequest>();
    // Cleared before the null check, so that a show without a request cannot answer the previous
    // one.
    acceptAction = declineAction = nullptr;
    if (!currentRequest) return;

    m_isMinimized = currentRequest->type == UserRequest::GameDecline;
    // An earlier notice may have faded this to 0.
    canvasGroup->alpha = 1;
    LayOut();
    if (m_isMinimized) {
        // The notice stays for 3 seconds, fades for 1 and then closes.
        m_fadeAway = Tween::Fade(canvasGroup, 0, kNoticeFadeSeconds).Delay(kNoticeSeconds).OnComplete(Bind([this] { Close(); }));
    }
}

void RequestView::OnBeforeHide() {
    m_fadeAway.Kill();
    // The buttons can still be reached while the popup fades.
    acceptAction = declineAction = nullptr;
}

void RequestView::LayOut() {
    static constexpr Form forms[] = {
        {UserRequest::FriendRequestType, "request_friend", "Emblem_Friend", false, false, &RequestView::AcceptFriend, &RequestView::DeclineFriend},
        {UserRequest::GameInviteRequestType, "request_game_invite", "Emblem_Invite", false, true, &RequestView::AcceptGame, &RequestView::DeclineGame},
        {UserRequest::AcceptFriendRequestType, "request_friend_approved", "Emblem_Approved", true, false},
        {UserRequest::GameDecline, "request_game_decline", "Emblem_Declined", false, true},
    };
    for (const Form& form : forms) {
        // Runs for each row, so the emblems of the other types are switched off. Everything below
        // belongs to the matching row alone.
        SetChildActive(form.emblem, form.type == currentRequest->type);
        if (form.type != currentRequest->type) continue;
        acceptAction = form.accept;
        declineAction = form.decline;
        SetTerm("Text_Title", form.titleTerm);
        SetChildActive("Button_Accept", form.accept != nullptr);
        SetChildActive("Button_Decline", form.decline != nullptr);
        SetChildActive("Button_OK", form.hasOK);
        SetChildActive("Button_Close", form.hasClose);
    }
    SetChildActive("Answers", !m_isMinimized);
    SetChildActive("Dimmer", !m_isMinimized);
    SetLabel("Text_Username", currentRequest->username);
}

void RequestView::OnButton_Accept() {
    if (!acceptAction) return;
    // The answer closes or changes views and takes the user id by reference. This copy keeps the
    // request alive throughout and makes sure that the one deleted is the one answered.
    const UserRequest::Ptr request = currentRequest;
    (this->*acceptAction)(request->userId);
    // An accepted invitation stays listed with Joined set, so GameInviteExists still finds its
    // room.
    if (!request->IsGameInvite()) UserRequests::DeleteRequest(request);
}

void RequestView::OnButton_Decline() {
    if (!declineAction) return;
    const UserRequest::Ptr request = currentRequest;
    (this->*declineAction)(request->userId);
    UserRequests::DeleteRequest(request);
}

void RequestView::AcceptFriend(const std::string& userId) {
    UserFriends::ApproveFriendship(userId);
    Close();
}

void RequestView::DeclineFriend(const std::string& userId) {
    UserFriends::DeclineFriendship(userId);
    Close();
}

void RequestView::AcceptGame(const std::string&) {
    const std::string room = currentRequest->racePassword;
    currentRequest->Joined = true;
    ViewManager::HideAllModal();
    // A player who is already in a lobby has to leave its room first, which a plain transition
    // would not do here.
    if (ViewManager::CurrentViewName() == "Lobby") return ChangeLobby(room);
    ViewManager::TransitionTo("Lobby", room);
}

void RequestView::DeclineGame(const std::string& userId) {
    RestAPI::DeclineGameInvite(currentRequest->racePassword, userId);
    Close();
}

} // namespace Trevalon
