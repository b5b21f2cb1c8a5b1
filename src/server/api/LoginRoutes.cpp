#include <fmt/format.h>

#include <algorithm>

#include "server/Clock.h"
#include "server/api/Accounts.h"
#include "server/api/Presence.h"
#include "server/api/Quotas.h"
#include "server/api/Routes.h"
#include "server/store/Secrets.h"
#include "server/store/ServedContent.h"

namespace server {
namespace {

constexpr int kTokensKeptPerAccount = 20;
constexpr double kSecondsPerHour = 60 * 60;
constexpr int kTooManyRequests = 429;
constexpr const char* kTooManySignUps = "Too many new accounts from your address. Please try again in an hour.";

/// Nobody here can check an id from a login service, so only the machine's own user is believed.
void RequireLocal(const Request& request) { Require(request.isLocal, ErrorCode::END_POINT_NOT_FOUND); }

/// Names get longer when the short ones keep being taken.
std::string FreeUsername(Database& db) {
    for (uint32_t lowest = 1000;; lowest = std::min(lowest * 10, 100'000'000u)) {
        std::string name = fmt::format("Racer{}", lowest + RandomBelow(lowest * 9));
        if (db.Find("SELECT 1 FROM users WHERE username = ?1", name).is_null()) return name;
    }
}

/// Only hashes are kept, so each installation gets a password of its own, and this is the one time that it is told.
Json RecordForNewClient(Request& request, const std::string& userId) {
    const std::string clientId = NewId(), secret = NewSecret(), password = NewSecret();
    request.db.Query("INSERT INTO clients VALUES (?1, ?2, ?3, ?4)", clientId, userId, HashSecret(secret),
                     HashSecret(password));
    Json record = OwnRecord(request, userId);
    record.update({{"clientId", clientId}, {"clientSecret", secret}, {"password", password}});
    return record;
}

/// Empty when there is none.
std::string FindLinkedUser(Database& db, const std::string& service, const std::string& serviceUserId) {
    const Json link = db.Find("SELECT user_id FROM service_links WHERE service = ?1 AND service_user_id = ?2", service,
                              serviceUserId);
    return link.is_null() ? "" : link["user_id"].get<std::string>();
}

std::string LinkedUser(Request& request, const std::string& service) {
    std::string userId = FindLinkedUser(request.db, service, request.fields.Text("service_userid"));
    Require(!userId.empty(), ErrorCode::USER_NOT_FOUND);
    return userId;
}

/// False when another account holds that id.
bool Link(Database& db, const std::string& userId, const std::string& service, const std::string& serviceUserId) {
    Require(service == "facebook" || service == "googleplay" || service == "gamecenter");
    const std::string holder = FindLinkedUser(db, service, serviceUserId);
    if (!holder.empty()) return holder == userId;
    return db.Change("REPLACE INTO service_links VALUES (?1, ?2, ?3)", service, serviceUserId, userId);
}

/// The game's own server has one player, who makes an account anew whenever they start afresh.
void RefuseSignUpBeyondQuota(Request& request) {
    if (request.isBuiltIn) return;
    const int made = request.db.Find("SELECT count(*) AS n FROM sign_ups WHERE address = ?1 AND made_at > ?2",
                                     request.address, request.clock.Date() - kSecondsPerHour)["n"];
    if (made >= request.quotas.accountsPerAddressPerHour) throw OverQuota{kTooManyRequests, kTooManySignUps};
}

/// Counts the accounts made from the request's address in the last hour, and notes this one.
void KeepToSignUpQuota(Request& request) {
    if (request.isBuiltIn) return;
    const double now = request.clock.Date();
    request.db.Query("DELETE FROM sign_ups WHERE made_at <= ?1", now - kSecondsPerHour);
    RefuseSignUpBeyondQuota(request);
    request.db.Query("INSERT INTO sign_ups VALUES (?1, ?2)", request.address, now);
}

Json Register(Request& request) {
    KeepToSignUpQuota(request);
    const std::string userId = NewId();
    // What it keeps counts against its own quota from the start.
    request.userId = userId;
    Json profile = NewProfile();
    ApplyProfileChanges(profile, request.fields);
    // A new account holds no goods but its first hero's and pet's names, and those must be the game's.
    for (const auto& [key, prefix] : {std::pair{"inventory", "character_"}, {"pet_id", "pet_"}})
        if (!request.content.catalogue.IsItem(prefix + profile[key].get<std::string>())) profile[key] = "";
    request.db.Query("INSERT INTO users (id, username, created_at, profile) VALUES (?1, ?2, ?3, ?4)", userId,
                     FreeUsername(request.db), request.clock.Date(), profile);
    SaveAchievements(request, userId);

    for (const auto& [key, service] : {std::pair{"googlePlayId", "googleplay"}, {"gameCenterId", "gamecenter"}})
        if (const std::string id = request.fields.Text(key); request.isLocal && !id.empty())
            Link(request.db, userId, service, id);
    return RecordForNewClient(request, userId);
}

constexpr double kSecondsPerDay = 24 * 60 * 60;
/// As many as the gear routes would ever have let an account gather.
constexpr size_t kMaxRestoredItems = 10'000;
constexpr size_t kMaxRestoredHeroes = 200;

const struct {
    const char* service;
    const char* idKey;
    const char* linkedKey;
} kRecordLinks[] = {
    {"facebook", "fbId", "fbIsLinked"},
    {"googleplay", "googlePlayId", "googlePlayIsLinked"},
    {"gamecenter", "gameCenterId", "gameCenterIsLinked"},
};

void RestoreGear(Request& request, const std::string& userId) {
    if (!request.fields.Has("gear")) return;
    const Fields gear(request.fields.Get("gear"));
    const Json& items = gear.List("inventory");
    Require(items.size() <= kMaxRestoredItems);
    for (const Json& entry : items) {
        const Fields item(entry);
        request.db.Query("INSERT INTO gear_items VALUES (?1, ?2, ?3, ?4, ?5)", item.RequiredText("hash"), userId,
                         item.RequiredText("id"), item.Text("equiped"), item.Flag("bypassTierGate"));
    }
    if (!gear.Has("availableSlots")) return;
    const Json& slots = gear.Get("availableSlots");
    const Fields counts(slots);
    Require(slots.size() <= kMaxRestoredHeroes);
    for (const auto& hero : slots.items())
        request.db.Query("INSERT INTO gear_slots VALUES (?1, ?2, ?3)", userId, hero.key(), counts.Integer(hero.key()));
}

/// Makes the account of a saved record anew, under its own id and credentials, on the game's own server after its
/// database was replaced. The record is believed whole: nobody but the machine's user can reach that server, and they
/// could give themselves anything by editing its database anyway. An account that exists is never touched.
Json Restore(Request& request) {
    Require(request.isBuiltIn, ErrorCode::END_POINT_NOT_FOUND);
    const Fields& record = request.fields;
    const std::string userId = record.RequiredText("id");
    Require(request.db.Find("SELECT 1 FROM users WHERE id = ?1", userId).is_null());
    const std::string clientId = record.RequiredText("clientId"), secret = record.RequiredText("clientSecret"),
                      password = record.RequiredText("password");

    std::string username = record.Text("username");
    if (username.empty() || !request.db.Find("SELECT 1 FROM users WHERE username = ?1", username).is_null())
        username = FreeUsername(request.db);
    Json profile = NewProfile();
    ApplyProfileChanges(profile, record);
    RestoreGoods(profile, record);
    const Json counters = record.Has("analytics") ? record.Get("analytics") : Json::object();
    const Fields analytics(counters);
    const int sessions = analytics.Has("sessions") ? analytics.Integer("sessions") : 0;
    const int days = analytics.Has("days_since_registration") ? analytics.Integer("days_since_registration") : 0;
    request.db.Query("INSERT INTO users (id, username, created_at, sessions, profile) VALUES (?1, ?2, ?3, ?4, ?5)",
                     userId, username, request.clock.Date() - days * kSecondsPerDay, std::max(sessions, 0), profile);
    request.db.Query("INSERT INTO clients VALUES (?1, ?2, ?3, ?4)", clientId, userId, HashSecret(secret),
                     HashSecret(password));
    SaveAchievements(request, userId);

    for (const auto& keys : kRecordLinks)
        if (record.Flag(keys.linkedKey) && !record.Text(keys.idKey).empty())
            Link(request.db, userId, keys.service, record.Text(keys.idKey));
    RestoreGear(request, userId);
    return Done();
}

Json CheckClient(Request& request) {
    Json client = request.db.Find("SELECT id, user_id, password_hash FROM clients WHERE id = ?1 AND secret_hash = ?2",
                                  request.fields.Text("client_id"), HashSecret(request.fields.Text("client_secret")));
    Require(!client.is_null(), ErrorCode::UNAUTHORIZED_ACCESS);
    return client;
}

/// By id, since names change.
std::string CheckPassword(Request& request) {
    const std::string userId = request.fields.Text("userId"), password = request.fields.Text("password");
    Require(!request.db.Find("SELECT 1 FROM users WHERE id = ?1", userId).is_null(), ErrorCode::USER_NOT_FOUND);
    Require(!password.empty(), ErrorCode::PASSWORD_NOT_PROVIDED);
    const Json client = CheckClient(request);
    Require(client["user_id"] == userId && client["password_hash"] == HashSecret(password), ErrorCode::WRONG_PASSWORD);
    return userId;
}

std::string CheckService(Request& request) {
    RequireLocal(request);
    const Json client = CheckClient(request);
    const std::string userId = LinkedUser(request, request.fields.Text("service"));
    // The game now takes the linked account for its own, and will need its password for it when the service is down.
    request.db.Query("UPDATE clients SET user_id = ?1 WHERE id = ?2", userId, client["id"]);
    return userId;
}

std::string IssueToken(Database& db, const std::string& userId) {
    std::string token = NewSecret();
    db.Query("INSERT INTO tokens VALUES (?1, ?2)", HashSecret(token), userId);
    db.Query(
        "DELETE FROM tokens WHERE rowid IN "
        "(SELECT rowid FROM tokens WHERE user_id = ?1 ORDER BY rowid DESC LIMIT -1 OFFSET ?2)",
        userId, kTokensKeptPerAccount);
    return token;
}

Json LogIn(Request& request) {
    const std::string grant = request.fields.Text("grant_type");
    Require(grant == "password" || grant == "socialhub");
    const std::string userId = grant == "password" ? CheckPassword(request) : CheckService(request);

    // The game itself reports being online only after a race.
    request.db.Query(
        "UPDATE users SET sessions = sessions + 1, client_version = ?2, profile = json_set(profile, '$.status', ?3) "
        "WHERE id = ?1",
        userId, request.fields.Text("last_client_version"), kOnline);
    request.presence.Touch(userId, request.clock.Seconds());
    return {{"access_token", IssueToken(request.db, userId)}, {"token_type", "Bearer"}};
}

Json LookUpServiceUser(Request& request) {
    RequireLocal(request);
    return PublicRecord(request, LinkedUser(request, request.wildcard));
}

Json AuthoriseClient(Request& request) {
    RequireLocal(request);
    return RecordForNewClient(request, LinkedUser(request, request.wildcard));
}

Json LinkService(Request& request) {
    RequireLocal(request);
    Require(Link(request.db, request.userId, request.wildcard, request.fields.RequiredText("service_userid")));
    return Done();
}

Json LinkFacebook(Request& request) {
    Require(Link(request.db, request.userId, "facebook", request.fields.RequiredText("fbId")),
            ErrorCode::FACEBOOK_ACCOUNT_ALREADY_LINKED);
    return Done();
}

constexpr Route kRoutes[] = {
    {"POST", "/user", Access::Open, Register, RefuseSignUpBeyondQuota},
    {"POST", "/user/restore", Access::Open, Restore},
    {"POST", "/oauth/token", Access::Open, LogIn},
    {"POST", "/socialhub/user/*", Access::Open, LookUpServiceUser},
    {"POST", "/socialhub/authorizeclient/*", Access::Open, AuthoriseClient},
    {"POST", "/socialhub/link/*", Access::Bearer, LinkService},
    {"PUT", "/user/*/fblink", Access::Bearer, LinkFacebook},
};

} // namespace

std::span<const Route> LoginRoutes() { return kRoutes; }

} // namespace server
