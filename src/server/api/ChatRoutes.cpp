#include "server/api/Accounts.h"
#include "server/api/Routes.h"
#include "server/store/Secrets.h"

namespace server {
namespace {

constexpr size_t kMaxMessageLength = 1502;
/// From one sender to one receiver.
constexpr int kMaxUnread = 500;
constexpr const char* kSupportName = "Support";
constexpr const char* kSupportAvatar = "dutch";

bool NamesSupport(const Request& request, const char* key) { return request.fields.Text(key) == kSupportId; }

Json ListUnread(Request& request) {
    Json messages = request.db.Query(
        R"(SELECT messages.id AS _id, message, from_id AS "from", coalesce(username, ?2) AS fromName, to_id AS "to" )"
        "FROM messages LEFT JOIN users ON users.id = from_id WHERE to_id = ?1 "
        "AND from_id NOT IN (SELECT contact_id FROM contacts WHERE user_id = ?1 AND state = 'blocked') "
        "ORDER BY messages.rowid",
        request.userId, kSupportName);
    for (Json& message : messages) message["read"] = false;
    return messages;
}

Json SendMessage(Request& request) {
    const std::string to = NamesSupport(request, "to") ? kSupportId : OtherUser(request, "to");
    Require(request.db.Find("SELECT count(*) AS n FROM messages WHERE to_id = ?1 AND from_id = ?2", to,
                            request.userId)["n"] < kMaxUnread);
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
