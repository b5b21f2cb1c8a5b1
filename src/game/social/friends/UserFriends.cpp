/*
 * Keeps the friend list in memory and sends the requests that change it. UpdateFriends replaces
 * the list from the backend's reply; the other requests touch it, the tables and the listeners
 * only from their success callbacks, and then run the caller's own. The lookups read the same
 * shared list, so their answers are as old as its last change. Ending a friendship also drops that
 * player's invitations from UserRequests.
 */
#include "game/social/friends/UserFriends.h"

#include "engine/app/Time.h"
#include "engine/render/RichText.h"
#include "game/ads_analytics/Analytics.h"
#include "game/backend/RestAPI.h"
#include "game/core/Helpers.h"
#include "game/core/events/UserEvent.h"
#include "game/core/localization/L.h"
#include "game/social/Notifications.h"
#include "game/social/ReplyFields.h"
#include "game/social/friends/FriendsTableView.h"
#include "game/social/friends/UserRequests.h"

namespace Trevalon {
namespace {

constexpr double kSecondsBetweenToasts = 600;
constexpr float kToastFadeSeconds = 6;

void Run(const Action& action) {
    if (action) action();
}

// Adapts a callback without arguments to the backend's error signature. It may be empty, since Run
// checks it.
ErrorCallback WithoutCode(Action OnError) {
    return [OnError](ErrorCode) { Run(OnError); };
}

// The entry has only an id and a state; its name stays empty and it counts as offline until the
// list is fetched again.
void ListSentRequest(const std::string& userId) {
    UserFriends::Friends.push_back(std::make_shared<UserFriend>(UserFriend{.userId = userId, .friendState = UserFriendState::WAITING_APPROVE}));
    TableView::Updated<FriendsTableView>();
}

/// What follows a refusal, or the end of a friendship.
ReplyCallback Forget(const std::string& userId, Action OnComplete) {
    // The id is captured by value, as the reply comes after the caller's string may have gone. The
    // entry goes first, so that the table and the listeners find the list without it.
    return [userId, OnComplete](const std::string&) {
        UserFriends::DeleteFromList(userId);
        TableView::Updated<FriendsTableView>();
        UserEvent::Emit(UserEvent::FRIENDS_UPDATED);
        UserRequests::DeleteAllGameInvitesFrom(userId);
        Run(OnComplete);
    };
}

} // namespace

UserFriend::Ptr UserFriend::FromData(const nlohmann::ordered_json& data) {
    if (!ReplyFields::HasAll(data, {"userId"})) return nullptr;
    const auto entry = std::make_shared<UserFriend>();
    entry->userId = JsonText::Member(data, "userId");
    entry->username = JsonText::Member(data, "username");
    entry->inventory = JsonText::Member(data, "inventory");
    entry->lastClientVersion = JsonText::Member(data, "last_client_version");
    entry->level = ReplyFields::Integer(data, "level", entry->level);
    // The number is the enum's own value: 2 gives FRIENDS and 0 gives WAITING_ANSWER, while a
    // missing one leaves NONE.
    entry->friendState = UserFriendState(ReplyFields::Integer(data, "state", static_cast<int>(entry->friendState)));
    entry->isOnline = ReplyFields::IsTrue(data, "online");
    // Read only for a player who is online; for the others the status stays OFFLINE, whatever the
    // reply says.
    if (entry->isOnline) entry->status = UserStatus(ReplyFields::Integer(data, "status", static_cast<int>(entry->status)));
    return entry;
}

void UserFriends::UpdateFriends(Action OnComplete, ErrorCallback OnError) {
    // The default argument lets one handler serve both as the request's error callback and, called
    // bare, for a reply that cannot be parsed.
    const auto fail = [OnError](ErrorCode = {}) {
        if (OnError) OnError(ErrorCode::INVALID_JSON_DATA);
    };
    const auto read = [OnComplete, fail](Text text) {
        Friends.clear();
        const JsonText::Json reply = JsonText::Read(text);
        if (reply.is_discarded()) return fail();
        if (!reply.contains("friends")) return;
        // When "friends" is not an array, an empty one stands in: the list ends up empty and
        // OnComplete still runs.
        for (const JsonText::Json& element : reply["friends"].is_array() ? reply["friends"] : JsonText::Json::array()) {
            // Entries without a user id come back null and must stay out, because the lookups
            // dereference each pointer unchecked.
            if (const UserFriend::Ptr entry = UserFriend::FromData(element)) Friends.push_back(entry);
        }
        TableView::Updated<FriendsTableView>();
        Run(OnComplete);
    };
    RestAPI::GetFriends(read, fail);
}

void UserFriends::RequestFriendship(Text userId, Action OnComplete, Action OnError) {
    Analytics::SendActionEvent(AnalyticsGlobals::AddFriend);
    // The list holds pending requests too, so asking the same player twice ends here without a
    // call to the backend.
    if (IsFriend(userId)) return Run(OnError);
    // The player is listed only once the backend has taken the request, so a failure leaves no
    // entry behind.
    const auto onSent = [userId, OnComplete](Text) {
        ListSentRequest(userId);
        Run(OnComplete);
    };
    RestAPI::RequestFriendship(userId, onSent, WithoutCode(OnError));
}

void UserFriends::FakeRequestFriendShip(Text userId, Action OnComplete) {
    Analytics::SendActionEvent(AnalyticsGlobals::AddFakeFriend);
    ListSentRequest(userId);
    Run(OnComplete);
}

void UserFriends::RequestFriendFromUsername(Text username) {
    if (username.empty()) return;
    // Friendship requests go by id, so the name is resolved first. If the account yields no id,
    // nothing is sent and nobody is told.
    RestAPI::GetUserAccountData(username, [](Text account) {
        if (const std::string id = JsonText::Member(JsonText::Read(account), "id"); !id.empty()) RequestFriendship(id);
    });
}

// Does not touch the entry itself: it keeps its state, and GetApprovedFriendById does not find it,
// until the list is fetched again or ChangeState is called.
void UserFriends::ApproveFriendship(Text userId, Action OnComplete, Action OnError) {
    const auto onApproved = [OnComplete](Text) {
        TableView::NeedsUpdate<FriendsTableView>();
        UserEvent::Emit(UserEvent::FRIENDS_UPDATED);
        Run(OnComplete);
    };
    RestAPI::ApproveFriend(userId, onApproved, WithoutCode(OnError));
}

void UserFriends::DeclineFriendship(Text userId, Action OnComplete, Action OnError) {
    RestAPI::DeclineFriend(userId, Forget(userId, OnComplete), WithoutCode(OnError));
}

void UserFriends::DeleteFriendship(Text userId, Action OnComplete, Action OnError) {
    RestAPI::DeleteFriend(userId, Forget(userId, OnComplete), WithoutCode(OnError));
}

bool UserFriends::IsFriend(Text userId) { return std::ranges::count(Friends, userId, &UserFriend::userId) > 0; }

bool UserFriends::IsFriendByUsername(Text username) { return std::ranges::count(Friends, username, &UserFriend::username) > 0; }

bool UserFriends::IsFriendOnline(Text userId) {
    return std::ranges::any_of(Friends, [&](const UserFriend::Ptr& entry) { return entry->userId == userId && entry->isOnline; });
}

// Unlike IsFriend, this passes over requests that are still unanswered.
UserFriend::Ptr UserFriends::GetApprovedFriendById(Text userId) {
    for (const UserFriend::Ptr& entry : Friends) {
        if (entry->userId == userId && entry->friendState == UserFriendState::FRIENDS) return entry;
    }
    return nullptr;
}

// Changes the local entry only, without telling the backend or the tables; an unknown id does
// nothing.
void UserFriends::ChangeState(Text userId, UserFriendState state) {
    for (const UserFriend::Ptr& entry : Friends) {
        if (entry->userId == userId) entry->friendState = state;
    }
}

// Takes the id by value: a reference to an entry's own userId would dangle once that entry is
// erased, while the rest are still being compared.
void UserFriends::DeleteFromList(std::string userId) {
    std::erase_if(Friends, [&](const UserFriend::Ptr& entry) { return entry->userId == userId; });
}

// The first toast is due at once, as no time is stored yet. After that it is refused at 599
// seconds and allowed at 600.
bool UserFriends::CanNotify() {
    return !friendsOnlineNotificationTime || Time::Utc() - *friendsOnlineNotificationTime >= kSecondsBetweenToasts;
}

void UserFriends::NotifyForOnlineFriends() {
    if (!CanNotify()) return;
    friendsOnlineNotificationTime = Time::Utc();

    const auto first = std::ranges::find_if(Friends, &UserFriend::IsApprovedAndOnline);
    if (first == Friends.end()) return;
    // The first friend is named and the rest are counted: three online give 2 and the "more" text,
    // one alone gives 0.
    const auto others = std::ranges::count_if(Friends, &UserFriend::IsApprovedAndOnline) - 1;
    const std::string text = L::T(others == 0 ? "notification_online_friends" : "notification_online_friends_more");
    // The name is another player's text, so its markup is escaped before it joins the toast.
    Notifications::Show(Helpers::Format(text, {RichText::Escape((*first)->username), std::to_string(others)}), kToastFadeSeconds);
}

} // namespace Trevalon
