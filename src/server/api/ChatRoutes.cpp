#include "server/Clock.h"
#include "server/api/Accounts.h"
#include "server/api/Friendship.h"
#include "server/api/Routes.h"
#include "server/store/Secrets.h"

namespace server {
namespace {

constexpr size_t kMaxMessageLength = 1502;
constexpr double kSendMemorySeconds = 60;
constexpr const char* kSupportName = "Support";
constexpr const char* kSupportAvatar = "dutch";

bool NamesSupport(const Request& request, const char* key) { return request.fields.Text(key) == kSupportId; }

/// Any account may write to anyone, and accounts are free, so a reply takes the oldest few unread of each sender and a
/// bounded number in all. Support and accepted friends come first, so that no crowd of strangers can bury them. The
/// rest stays unread and follows once these are read. The game appends what arrives to each conversation, so what a
/// reply holds back must be newer than all that it gives of the same sender: the cap takes each sender's first
/// message, then each one's second, and so on.
///
/// A crowd may leave far more unread than a reply holds, so the poll reads no more than it could hand over: the
/// receiver's senders one step along the index each, and the oldest few of each sender.
Json ListUnread(Request& request) {
    const auto& limits = request.settings.chat;
    Json messages = request.db.Query(
        "WITH RECURSIVE senders(from_id) AS ("
        "  SELECT (SELECT min(from_id) FROM messages WHERE to_id = ?1)"
        "  UNION ALL SELECT (SELECT min(from_id) FROM messages WHERE to_id = ?1 AND from_id > senders.from_id)"
        "  FROM senders WHERE from_id IS NOT NULL"
        "), oldest AS MATERIALIZED ("
        "  SELECT from_id, coalesce((SELECT rowid FROM messages WHERE to_id = ?1 AND from_id = senders.from_id"
        "    ORDER BY rowid LIMIT 1 OFFSET ?5 - 1), 9223372036854775807) AS last"
        "  FROM senders WHERE from_id IS NOT NULL"
        "  AND from_id NOT IN (SELECT contact_id FROM contacts WHERE user_id = ?1 AND state = 'blocked')"
        "), unread AS ("
        "  SELECT messages.rowid AS position, id, message, messages.from_id, to_id,"
        "    messages.from_id = ?3"
        "    OR messages.from_id IN (SELECT friend_id FROM friends WHERE user_id = ?1 AND state = ?4) AS trusted,"
        "    row_number() OVER (PARTITION BY messages.from_id ORDER BY messages.rowid) AS turn"
        "  FROM oldest CROSS JOIN messages"
        "  WHERE messages.to_id = ?1 AND messages.from_id = oldest.from_id AND messages.rowid <= oldest.last"
        "), chosen AS (SELECT * FROM unread WHERE turn <= ?5 ORDER BY trusted DESC, turn, position LIMIT ?6) "
        R"(SELECT chosen.id AS _id, message, chosen.from_id AS "from", coalesce(username, ?2) AS fromName, )"
        R"(to_id AS "to" )"
        "FROM chosen LEFT JOIN users ON users.id = chosen.from_id ORDER BY position",
        request.userId, kSupportName, kSupportId, static_cast<int>(Friendship::Friends), limits.oldestPerSender,
        limits.messagesPerReply);
    for (Json& message : messages) message["read"] = false;
    return messages;
}

/// Counts what the sender has sent in the last minute, to anyone, and notes this message.
void KeepPace(Request& request) {
    const double now = request.clock.Date();
    request.db.Query("DELETE FROM message_sends WHERE sent_at < ?1", now - kSendMemorySeconds);
    Require(request.db.Find("SELECT count(*) AS n FROM message_sends WHERE from_id = ?1", request.userId)["n"] <
            request.settings.chat.sendsPerMinute);
    request.db.Query("INSERT INTO message_sends VALUES (?1, ?2)", request.userId, now);
}

Json SendMessage(Request& request) {
    const std::string to = NamesSupport(request, "to") ? kSupportId : OtherUser(request, "to");
    Require(request.db.Find("SELECT count(*) AS n FROM messages WHERE to_id = ?1 AND from_id = ?2", to,
                            request.userId)["n"] < request.settings.chat.unreadPerSender);
    KeepPace(request);
    const std::string id = NewId();
    request.db.Query("INSERT INTO messages VALUES (?1, ?2, ?3, ?4)", id, request.userId, to,
                     request.fields.RequiredText("message", kMaxMessageLength));
    return {{"_id", id}};
}

Json MarkRead(Request& request) {
    request.db.Query("DELETE FROM messages WHERE to_id = ?1 AND id IN (SELECT value FROM json_each(?2))", request.userId,
                     request.fields.List("messages"));
    return Done();
}

Json ListContacts(Request& request) {
    Json contacts = request.db.Query(
        "SELECT id AS userId, username, state, inventory AS avatar FROM contacts JOIN users ON id = contact_id "
        "WHERE user_id = ?1 ORDER BY contacts.rowid",
        request.userId);
    const Json support = {
        {"userId", kSupportId}, {"username", kSupportName}, {"state", "active"}, {"avatar", kSupportAvatar}};
    contacts.insert(contacts.begin(), support);
    return contacts;
}

/// One who is already listed keeps their state, so adding never lifts a block.
Json AddContact(Request& request) {
    if (NamesSupport(request, "contactId")) return Done();
    request.db.Query("INSERT OR IGNORE INTO contacts VALUES (?1, ?2, 'active')", request.userId,
                     OtherUser(request, "contactId"));
    return Done();
}

Json SetContactState(Request& request) {
    const std::string state = request.fields.Text("userState");
    Require(state == "active" || state == "blocked");
    if (NamesSupport(request, "contactId")) return Done();
    request.db.Query("INSERT INTO contacts VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET state = ?3", request.userId,
                     OtherUser(request, "contactId"), state);
    return Done();
}

Json RemoveContact(Request& request) {
    request.db.Query("DELETE FROM contacts WHERE user_id = ?1 AND contact_id = ?2", request.userId,
                     request.fields.RequiredText("contactId"));
    return Done();
}

constexpr Route kRoutes[] = {
    {"GET", "/message", Access::Bearer, ListUnread},
    {"POST", "/message", Access::Bearer, SendMessage},
    {"PUT", "/message", Access::Bearer, MarkRead},
    {"GET", "/contacts", Access::Bearer, ListContacts},
    {"POST", "/contacts", Access::Bearer, AddContact},
    {"PUT", "/contacts", Access::Bearer, SetContactState},
    {"DELETE", "/contacts", Access::Bearer, RemoveContact},
};

} // namespace

std::span<const Route> ChatRoutes() { return kRoutes; }

} // namespace server
