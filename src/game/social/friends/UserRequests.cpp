/*
 * Queues what other players ask and hands it to the player piece by piece. ParseRequestsFromData
 * turns a status reply into requests and filters the invitations; a timer then calls
 * PollForRequests, which handles the first one still new unless the screen is taken. Notices leave
 * the list as they are handled, while invitations stay with their new mark cleared. The list is
 * shared with the friends popup and the request view, which delete from it too.
 */
#include "game/social/friends/UserRequests.h"

#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/core/events/LobbyEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/core/events/UserEvent.h"
#include "game/core/timing/Timer.h"
#include "game/race/network/NetworkManager.h"
#include "game/shell/Globals.h"
#include "game/shell/ui/ViewManager.h"
#include "game/shell/views/LoadingScreen.h"
#include "game/social/ReplyFields.h"
#include "game/social/friends/FriendsTableView.h"
#include "game/social/friends/GameInviteTableView.h"
#include "game/social/friends/UserFriends.h"

namespace Trevalon {
namespace {

// Tags the timer, so that StopPolling can find it without holding a pointer.
constexpr auto kPollTimer = "UserRequests";
constexpr int kMinutesUntilExpiry = 10;
constexpr double kSecondsPerMinute = 60;

bool IsListedRoom(const std::string& password) {
    return std::ranges::count(UserRequests::requestList, password, &UserRequest::racePassword) > 0;
}

/// Whether the invitation joins the list. One to a room that is listed already is put before the player at once.
bool AdmitInvitation(const UserRequest::Ptr& invitation) {
    // A room that is listed already needs no second entry, so this invitation only goes into the
    // popup.
    if (IsListedRoom(invitation->racePassword) && invitation->racePassword != NetworkManager::FriendRacePassword) {
        UserRequests::ShowRequest(invitation);
        return false;
    }
    // A sender's newer invitation replaces the older one. This happens even if the sender then
    // turns out not to be online.
    UserRequests::DeleteRequestOfTypeAndUser(invitation->type, invitation->userId);
    return UserFriends::IsFriendOnline(invitation->userId);
}

/// The friends popup shows these requests in its own tables.
void ShowUnlessInFriends(const UserRequest::Ptr& request) {
    if (!ViewManager::IsViewVisible("Friends")) UserRequests::ShowRequest(request);
}

void HandleInvitation(const UserRequest::Ptr& invitation) {
    // Cleared first, because with the friends popup open ShowRequest is not called, and the next
    // poll would pick the same invitation again.
    invitation->SetIsNew(false);
    // The player is already in the room's lobby, so there is nothing left to ask.
    if (ViewManager::CurrentViewName() == "Lobby" && invitation->racePassword == NetworkManager::FriendRacePassword)
        return UserRequests::DeleteRequest(invitation);
    Log::Info("Updating Game Invites");
    TableView::NeedsUpdate<GameInviteTableView>();
    ShowUnlessInFriends(invitation);
}

/// All but invitations are handled once and dropped, as is a type that this version does not know.
void HandleNotice(const UserRequest::Ptr& request) {
    // Removed before anything is shown; the caller's pointer keeps the request alive for the lines
    // below.
    UserRequests::DeleteRequest(request);
    if (request->type == UserRequest::AcceptFriendRequestType) {
        UserEvent::Emit(UserEvent::FRIENDS_UPDATED);
        TableView::NeedsUpdate<FriendsTableView>();
        UserRequests::ShowRequest(request);
    } else if (request->type == UserRequest::DeclineFriendRequestType) {
        TableView::NeedsUpdate<FriendsTableView>();
    } else if (request->type == UserRequest::FriendRequestType) {
        TableView::NeedsUpdate<FriendsTableView>();
        ShowUnlessInFriends(request);
    } else if (request->type == UserRequest::GameDecline) {
        LobbyEvent::Emit(LobbyEvent::GAME_INVITE_DECLINE, {}, {.username = request->username, .racePassword = request->racePassword});
        UserRequests::ShowRequest(request);
    }
}

} // namespace

REFLECT(UserRequest);

UserRequest::Ptr UserRequest::FromData(const nlohmann::ordered_json& data) {
    if (!ReplyFields::HasAll(data, {"reqType", "fromUserId"})) return nullptr;
    const auto request = std::make_shared<UserRequest>();
    request->type = JsonText::Member(data, "reqType");
    request->userId = JsonText::Member(data, "fromUserId");
    request->username = JsonText::Member(data, "fromUsername");
    request->racePassword = JsonText::Member(data, "racePassword");
    // Age counts from arrival on this device, as no sending time is read from the reply.
    request->dateTimeReceived = Time::Utc();
    return request;
}

int UserRequest::MinutesAgo() const { return static_cast<int>((Time::Utc() - dateTimeReceived) / kSecondsPerMinute); }

// Compares whole minutes, with the fraction cut off: 659 seconds give 10 and the invitation still
// stands, 660 give 11 and it has expired.
bool UserRequest::IsExpired() const { return MinutesAgo() > kMinutesUntilExpiry; }

void UserRequests::Init() {
    // The exchange returns the old flag, so only the first call starts the timer. After
    // StopPolling it takes StartPolling, not Init, to resume.
    if (!std::exchange(IsInitialized, true)) StartPolling();
}

void UserRequests::StartPolling() {
    Timer::Create(Globals::REQUESTS_NOTIFICATIONS_POLL_TIME)->Tag(kPollTimer)->Unique()->OnStep(PollForRequests)->Start();
}

void UserRequests::StopPolling() { Timer::StopAll(kPollTimer); }

void UserRequests::PollForRequests() {
    // Requests held back here stay new and wait for a later step of the timer. The check on
    // "Request" keeps one popup from replacing another.
    if (ViewManager::IsViewVisible("Request") || ViewManager::IsViewVisible("Race") || LoadingScreen::IsVisible) return;
    CheckForNewRequests();
}

void UserRequests::CheckForNewRequests() {
    // AddRequest appends, so the request that has waited longest comes first, and each call
    // handles just one.
    const auto next = std::ranges::find_if(requestList, &UserRequest::IsNew);
    if (next == requestList.end()) return;
    // A copy of the pointer, because the handlers erase from requestList, which invalidates the
    // iterator and may release the request.
    const UserRequest::Ptr request = *next;
    Log::Info("GOT Request: " + request->type);
    request->IsGameInvite() ? HandleInvitation(request) : HandleNotice(request);
}

void UserRequests::ParseRequestsFromData(const nlohmann::ordered_json& data) {
    if (!data.contains("requests") || !data["requests"].is_array()) return;
    for (const JsonText::Json& element : data["requests"]) {
        const UserRequest::Ptr request = UserRequest::FromData(element);
        // The order matters: the null check guards the rest, and AdmitInvitation, which may show
        // or delete requests, must run for invitations only.
        if (request && (!request->IsGameInvite() || AdmitInvitation(request))) AddRequest(request);
    }
    // Sent for any reply with a request array, even if nothing was added.
    UIEvent::Emit(UIEvent::REQUESTS_UPDATED);
}

bool UserRequests::GameInviteExists(Text password) {
    return IsListedRoom(password) || password == NetworkManager::FriendRacePassword;
}

void UserRequests::ShowRequest(const UserRequest::Ptr& r) {
    // Without this the poll would bring the same request back after the popup closes.
    r->SetIsNew(false);
    ViewManager::Show("Request", r);
}

void UserRequests::DeleteRequestOfTypeAndUser(Text type, Text userId) {
    // The strings are captured as copies, since a caller may pass the fields of a listed request
    // that is destroyed here.
    std::erase_if(requestList, [type, userId](const UserRequest::Ptr& r) { return r->type == type && r->userId == userId; });
}

void UserRequests::DeleteAllGameInvitesFrom(Text userId) {
    DeleteRequestOfTypeAndUser(UserRequest::GameInviteRequestType, userId);
    TableView::NeedsUpdate<GameInviteTableView>();
}

// Restarting the clock matters as much as the new room: an invitation 9 minutes old counts as 0
// again. The new mark is left alone, so one already shown does not pop up twice.
void UserRequests::UpdateGameID(Text oldId, Text newId) {
    for (const UserRequest::Ptr& request : requestList) {
        if (request->racePassword != oldId) continue;
        request->racePassword = newId;
        request->dateTimeReceived = Time::Utc();
    }
}

} // namespace Trevalon
