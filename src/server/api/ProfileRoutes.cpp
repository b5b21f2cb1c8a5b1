#include <algorithm>
#include <cctype>

#include "server/api/Accounts.h"
#include "server/api/Routes.h"

namespace server {
namespace {

constexpr size_t kMinNameLength = 3;
constexpr size_t kMaxNameLength = 15;
constexpr int kMaxSearchResults = 30;
constexpr size_t kMaxSearchLength = 64 * 1024;

void Rename(Request& request) {
    const std::string name = request.fields.Text("username");
    const auto isAllowed = [](unsigned char c) { return c < 128 && (std::isalnum(c) || c == '-' || c == '_'); };
    Require(name.size() >= kMinNameLength, ErrorCode::USERNAME_TOO_SHORT);
    Require(name.size() <= kMaxNameLength && std::ranges::all_of(name, isAllowed) && std::isalpha(name[0]));
    Require(
        request.db.Change("UPDATE OR IGNORE users SET username = ?2 WHERE id = ?1 AND lower(?2) NOT IN ('support', ?3)",
                          request.userId, name, kSupportId),
        ErrorCode::USERNAME_ALREDY_REGISTERED);
}

/// Goods, and the hero and pet that the player races with, change only by POST /changes.
Json UpdateUser(Request& request) {
    if (request.fields.Has("username")) Rename(request);
    SaveAchievements(request, request.userId);
    Json profile = request.db.Find("SELECT profile FROM users WHERE id = ?1", request.userId).at("profile");
    const Json hero = profile["inventory"], pet = profile["pet_id"];
    ApplyProfileChanges(profile, request.fields);
    profile["inventory"] = hero;
    profile["pet_id"] = pet;
    request.db.Query("UPDATE users SET profile = ?2 WHERE id = ?1", request.userId, profile);
    return Done();
}

Json GetOwnData(Request& request) { return OwnRecord(request, request.userId); }

Json GetDataByName(Request& request) {
    const Json user = request.db.Find("SELECT id FROM users WHERE username = ?1", request.wildcard);
    Require(!user.is_null(), ErrorCode::USER_NOT_FOUND);
    return PublicRecord(request, user["id"]);
}

/// Past the last character of any name: a name that begins with a text sorts before the text followed by this.
constexpr std::string_view kAfterEveryCharacter = "\xF4\x8F\xBF\xBF";

/// The name that is the text, whatever its case, comes first, because the chat takes the first result; then the names
/// that begin with it, in order. Both come from the names' own index, so a search visits the rows it returns and no
/// more, however many accounts there are.
Json SearchByName(Database& db, const std::string& text) {
    if (text.empty()) return Json::array();
    Json results = db.Query("SELECT id AS _id, username, level, inventory FROM users WHERE username = ?1", text);
    const Json longer = db.Query(
        "SELECT id AS _id, username, level, inventory FROM users WHERE username > ?1 AND username < ?2 "
        "ORDER BY username LIMIT ?3",
        text, text + std::string(kAfterEveryCharacter), kMaxSearchResults - static_cast<int>(results.size()));
    results.insert(results.end(), longer.begin(), longer.end());
    return results;
}

Json SearchByFacebookIds(Database& db, const std::string& idsAsJson) {
    Require(!db.Find("SELECT 1 WHERE json_valid(?1)", idsAsJson).is_null());
    return db.Query(
        "SELECT id AS _id, username, level, inventory FROM service_links JOIN users ON id = user_id "
        "WHERE service = 'facebook' AND service_user_id IN (SELECT CAST(value AS TEXT) FROM json_each(?1)) "
        "ORDER BY username",
        idsAsJson);
}

Json Search(Request& request) {
    const std::string kind = request.fields.Text("query");
    Require(kind == "username" || kind == "fbfriends");
    Json results = kind == "username"
                       ? SearchByName(request.db, request.fields.Text("searchData"))
                       : SearchByFacebookIds(request.db, request.fields.Text("searchData", kMaxSearchLength));
    for (Json& result : results) result["fake"] = false;
    return results;
}

constexpr Route kRoutes[] = {
    {"PUT", "/user", Access::Bearer, UpdateUser},
    {"GET", "/user/data", Access::Bearer, GetOwnData},
    {"GET", "/user/data/*", Access::Bearer, GetDataByName},
    {"POST", "/search", Access::Bearer, Search},
};

} // namespace

std::span<const Route> ProfileRoutes() { return kRoutes; }

} // namespace server
