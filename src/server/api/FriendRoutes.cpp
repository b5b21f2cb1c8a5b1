/*
 * Keeps each friendship as two mirrored rows, one from each player's side, and leaves notices for
 * the other player in the requests table until their poll of /status takes them. Asking, approving
 * and declining first read the caller's own row, then change both rows and leave a notice. Race
 * invitations use the same notices but touch no friendship.
 */
#include "server/Clock.h"
#include "server/api/Accounts.h"
#include "server/api/Friendship.h"
#include "server/api/Presence.h"
#include "server/api/Routes.h"

namespace server {
namespace {

Friendship StateWith(Request& request, const std::string& other) {
    const Json row =
        request.db.Find("SELECT state FROM friends WHERE user_id = ?1 AND friend_id = ?2", request.userId, other);
    return row.is_null() ? Friendship::None : row["state"].get<Friendship>();
}

// One statement writes both directions, so neither row changes without the other. When A asks B,
// A's row about B becomes Sent and B's row about A becomes Received.
void SetStates(Request& request, const std::string& other, Friendship mine, Friendship theirs) {
    request.db.Query("REPLACE INTO friends VALUES (?1, ?2, ?3), (?2, ?1, ?4)", request.userId, other, mine, theirs);
}

/// Replaces one of the same type that the other has not fetched yet.
void Tell(Request& request, const std::string& other, const char* type, const Json& racePassword = {}) {
    // The receiver comes first and the caller is the sender. Without a password the column is
    // null, which TakeRequests leaves out of its reply.
    request.db.Query("REPLACE INTO requests VALUES (?1, ?2, ?3, ?4)", other, request.userId, type, racePassword);
}

/// A question that has been settled must not pop up afterwards.
void WithdrawQuestion(Request& request, const std::string& other) {
    // Covers both directions, but only the friend question: race invitations and notices of
    // acceptance or decline stay.
    request.db.Query("DELETE FROM requests WHERE type = 'friend' AND to_id IN (?1, ?2) AND from_id IN (?1, ?2)",
                     request.userId, other);
}

void Accept(Request& request, const std::string& other) {
    WithdrawQuestion(request, other);
    SetStates(request, other, Friendship::Friends, Friendship::Friends);
    Tell(request, other, "friendaccept");
}

// Removes both rows whatever their state, so it also takes back a request not yet answered. It
// leaves no notice; a caller that wants one adds it.
void Part(Request& request, const std::string& other) {
    WithdrawQuestion(request, other);
    request.db.Query("DELETE FROM friends WHERE user_id IN (?1, ?2) AND friend_id IN (?1, ?2)", request.userId, other);
}

Json ListFriends(Request& request) {
    Json friends = request.db.Query(
        "SELECT id AS userId, username, state, status, inventory, client_version AS last_client_version, level "
        "FROM friends JOIN users ON id = friend_id WHERE user_id = ?1 ORDER BY username",
        request.userId);
    for (Json& entry : friends) {
        // Presence decides, not the stored status, which may still hold what the player last did
        // before leaving.
        const bool online = request.presence.IsOnline(entry["userId"], request.clock.Seconds());
        entry["online"] = online;
        if (!online) entry["status"] = kOffline;
    }
    return {{"friends", friends}};
}

/// Two players who ask each other have both agreed.
Json AskFriendship(Request& request) {
    const std::string other = OtherUser(request, "friendUserId");
    // Read once, before any change, so at most one branch runs. Sent and Friends fall through
    // both, so asking again neither resets the rows nor leaves another notice.
    const Friendship state = StateWith(request, other);
    if (state == Friendship::Received) Accept(request, other);
    if (state == Friendship::None) {
        SetStates(request, other, Friendship::Sent, Friendship::Received);
        Tell(request, other, "friend");
    }
    return Done();
}

Json ApproveFriendship(Request& request) {
    const std::string other = OtherUser(request, "friendUserId");
    const Friendship state = StateWith(request, other);
    // Existing friends pass, so a repeated approval succeeds without a second notice. Sent is
    // refused, so nobody can approve their own request.
    Require(state == Friendship::Received || state == Friendship::Friends, ErrorCode::USER_NOT_FOUND);
    if (state == Friendship::Received) Accept(request, other);
    return Done();
}

Json DeclineFriendship(Request& request) {
    const std::string other = OtherUser(request, "friendUserId");
    // Without this check a decline would end an existing friendship or withdraw the caller's own
    // request, since Part does not look at the state.
    if (StateWith(request, other) != Friendship::Received) return Done();
    Part(request, other);
    Tell(request, other, "frienddecline");
    return Done();
}

Json EndFriendship(Request& request) {
    Part(request, OtherUser(request, "friendUserId"));
    return Done();
}

/// Not for friends alone: a profile card can challenge anyone.
Json InviteToRace(Request& request) {
    Tell(request, OtherUser(request, "friendUserId"), "gameinvite", request.fields.RequiredText("racePassword"));
    return Done();
}

Json DeclineRace(Request& request) {
    Tell(request, OtherUser(request, "friendUserId"), "gamedecline", request.fields.RequiredText("racePassword"));
    return Done();
}

Json TakeRequests(Request& request) {
    Json requests = request.db.Query(
        "SELECT from_id AS fromUserId, username AS fromUsername, type AS reqType, race_password AS racePassword "
        "FROM requests JOIN users ON id = from_id WHERE to_id = ?1 ORDER BY requests.rowid",
        request.userId);
    for (Json& entry : requests)
        if (entry["racePassword"].is_null()) entry.erase("racePassword");
    // Deleted only after they are read, so each notice is handed out once. A poll that finds none
    // skips the write.
    if (!requests.empty()) request.db.Query("DELETE FROM requests WHERE to_id = ?1", request.userId);
    return {{"requests", requests}};
}

constexpr Route kRoutes[] = {
    {"GET", "/status", Access::Bearer, TakeRequests},
    {"GET", "/friends", Access::Bearer, ListFriends},
    {"POST", "/friends", Access::Bearer, AskFriendship},
    {"PUT", "/friends", Access::Bearer, ApproveFriendship},
    {"DELETE", "/friends", Access::Bearer, EndFriendship},
    {"POST", "/friend-decline", Access::Bearer, DeclineFriendship},
    {"POST", "/gameinvite", Access::Bearer, InviteToRace},
    {"POST", "/gamedecline", Access::Bearer, DeclineRace},
};

} // namespace

std::span<const Route> FriendRoutes() { return kRoutes; }

} // namespace server
