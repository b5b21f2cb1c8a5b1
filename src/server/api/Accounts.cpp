/*
 * Builds the views of an account that replies carry, and takes over what a request or a saved
 * record may change in it. An account is spread over the users row, with its profile as JSON, and
 * tables for achievements, gear, service links and answered changes. LoadRecord merges the row
 * into one object, from which PublicRecord, GoodsRecord and OwnRecord each take their part.
 * RestoreGoods and ApplyProfileChanges edit a profile in memory, which the caller must store,
 * while SaveAchievements writes to the database itself.
 */
#include "server/api/Accounts.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "protocol/AccountChange.h"
#include "server/Clock.h"

namespace server {
namespace {

constexpr double kSecondsPerDay = 24 * 60 * 60;
// Bounds the achievements named in a request, those an account holds, and the members of each map
// of goods that RestoreGoods takes.
constexpr size_t kMaxEntries = 2000;
/// More than a game sends in one request, so that it knows which of those it still waits for are in the account.
constexpr int kAnsweredChangesShown = 2 * protocol::kMaxChangesPerRequest;

constexpr const char* kIntegerKeys[] = {"status"};
/// Progress that only changes move, once the game sends them.
constexpr const char* kProgressKeys[] = {"level", "xp", "league_id", "league_points"};
// NewProfile sets neither "levelRewards" nor "revision", so GoodsRecord fills them in when they
// are absent.
constexpr const char* kGoodsKeys[] = {"economy",       "cards",     "gear",      "xp",     "level",   "levelRewards",
                                      "league_points", "league_id", "inventory", "pet_id", "revision"};
constexpr const char* kFlagKeys[] = {"verified", "hacked", "paid", "rated"};
constexpr const char* kTextKeys[] = {"inventory", "pet_id", "OneSignalID", "country"};
/// The counters that the game keeps. The server adds "sessions" and "days_since_registration".
constexpr const char* kCounterKeys[] = {"games_played",     "kills",
                                        "deaths",           "death_by_obstacle",
                                        "death_by_weapon",  "place_finished_1",
                                        "place_finished_2", "place_finished_3",
                                        "place_finished_4", "pet_summons",
                                        "pet_rides",        "cards_used",
                                        "stars_collected",  "survived_attacks"};
// A list of what is shown, not of what is hidden: a member added to the profile stays private
// until it is named here.
constexpr const char* kPublicKeys[] = {"inventory", "pet_id", "level", "league_id", "league_points", "analytics"};

const struct {
    const char* service;
    const char* idKey;
    const char* linkedKey;
} kLinkKeys[] = {
    {"facebook", "fbId", "fbIsLinked"},
    {"googleplay", "googlePlayId", "googlePlayIsLinked"},
    {"gamecenter", "gameCenterId", "gameCenterIsLinked"},
};

// A null value means that the request did not give it, and SaveAchievements then keeps the stored
// one.
struct AchievementChange {
    std::string id;
    Json progress;
    Json lastClaimedLevel;
};

/// The changes of a request, one for each id in the order first named: of an id named again, each value given later
/// replaces the earlier one.
std::vector<AchievementChange> FoldAchievements(const Json& changes) {
    Require(changes.size() <= kMaxEntries);
    std::vector<AchievementChange> folded;
    std::unordered_map<std::string, size_t> byId;
    for (const Json& change : changes) {
        const Fields fields(change);
        std::string id = fields.RequiredText("id");
        // The index is the place that a new entry is about to take. Naming "a" with progress 3,
        // then "a" with last_claimed_level 1, then "a" with progress 5 leaves one entry with 5 and
        // 1.
        const auto [found, isNew] = byId.try_emplace(id, folded.size());
        if (isNew) folded.push_back({std::move(id), nullptr, nullptr});
        AchievementChange& entry = folded[found->second];
        if (fields.Has("progress")) entry.progress = fields.Integer("progress");
        if (fields.Has("last_claimed_level")) entry.lastClaimedLevel = fields.Integer("last_claimed_level");
    }
    return folded;
}

Json AchievementsOf(Database& db, const std::string& userId) {
    Json achievements =
        db.Query("SELECT id, progress, last_claimed_level FROM achievements WHERE user_id = ?1 ORDER BY rowid", userId);
    for (Json& entry : achievements)
        for (const char* key : {"progress", "last_claimed_level"})
            if (entry[key].is_null()) entry.erase(key);
    return achievements;
}

// The profile comes first, so that the id, the name and the two analytics figures from the server
// replace any members of the same name in it.
Json LoadRecord(Request& request, const std::string& userId) {
    const Json user =
        request.db.Find("SELECT username, created_at, sessions, profile FROM users WHERE id = ?1", userId);
    // Whole days, cut off: 2.9 gives 2. The clock's lead is not kept over a restart, so an account
    // made while it was pushed ahead can have a later created_at than Date(); the reply then says
    // 0.
    const double days = (request.clock.Date() - user.at("created_at").get<double>()) / kSecondsPerDay;

    Json record = user["profile"];
    record["id"] = userId;
    record["username"] = user["username"];
    record["analytics"]["sessions"] = user["sessions"];
    record["analytics"]["days_since_registration"] = std::max(static_cast<int>(days), 0);
    return record;
}

void AddServiceLinks(Json& record, Database& db, const std::string& userId) {
    for (const auto& keys : kLinkKeys) {
        const Json link = db.Find("SELECT service_user_id FROM service_links WHERE user_id = ?1 AND service = ?2",
                                  userId, keys.service);
        record[keys.idKey] = link.is_null() ? Json("") : link["service_user_id"];
        record[keys.linkedKey] = !link.is_null();
    }
    // Follows the "facebook" link alone; an account linked only to another service is not
    // registered. Must come after the loop, which sets the member it reads.
    record["registered"] = record["fbIsLinked"];
}

Json GearOf(Database& db, const std::string& userId) {
    Json slots = Json::object();
    for (const Json& row : db.Query("SELECT hero, slots FROM gear_slots WHERE user_id = ?1", userId))
        slots[row["hero"].get<std::string>()] = row["slots"];
    return {{"availableSlots", slots},
            {"inventory",
             db.Query("SELECT id, hash, equiped, bypassTierGate FROM gear_items WHERE user_id = ?1 ORDER BY rowid",
                      userId)}};
}

} // namespace

// Throws through Require when a check fails, so a caller that gets an id back may use it without
// looking the account up again.
std::string OtherUser(Request& request, const std::string& key) {
    std::string id = request.fields.RequiredText(key);
    Require(id != request.userId);
    Require(!request.db.Find("SELECT 1 FROM users WHERE id = ?1", id).is_null(), ErrorCode::USER_NOT_FOUND);
    return id;
}

Json NewProfile() {
    Json profile = {{"economy", {{"items", Json::object()}, {"rewards", Json::object()}}}, {"cards", Json::object()}};
    for (const char* key : kIntegerKeys) profile[key] = 0;
    for (const char* key : kProgressKeys) profile[key] = 0;
    for (const char* key : kFlagKeys) profile[key] = false;
    for (const char* key : kTextKeys) profile[key] = "";
    for (const char* key : kCounterKeys) profile["analytics"][key] = 0;
    // The loop over kProgressKeys has just set this to 0, but levels start at 1.
    profile["level"] = 1;
    return profile;
}

// Drops what does not fit instead of refusing the record. A record without "economy" empties both
// of its maps, while one without "cards" leaves the cards as they are.
void RestoreGoods(Json& profile, const Fields& record) {
    const auto isCount = [](const Json& value) {
        return value.is_number_integer() && value >= 0 && value <= protocol::kMostOfAnyGood;
    };
    // Filters entry by entry, so {"a": 5, "b": -1, "c": 2.5} keeps only "a". A map with more than
    // kMaxEntries members is dropped whole, not cut short.
    const auto counts = [&](const Json& object) {
        Json kept = Json::object();
        if (!object.is_object() || object.size() > kMaxEntries) return kept;
        for (const auto& [id, count] : object.items())
            if (isCount(count) && id.size() <= Fields::kMaxIdLength) kept[id] = count;
        return kept;
    };
    for (const char* key : kProgressKeys)
        if (record.Has(key) && isCount(record.Get(key))) profile[key] = record.Get(key);
    const Json economy = record.Has("economy") ? record.Get("economy") : Json::object();
    if (economy.is_object())
        profile["economy"] = {{"items", counts(economy.value("items", Json()))},
                              {"rewards", counts(economy.value("rewards", Json()))}};
    if (record.Has("cards")) profile["cards"] = counts(record.Get("cards"));
    // The count check lets through 0 and levels above the highest, so the level needs its own
    // range.
    profile["level"] = std::clamp<int64_t>(profile["level"].get<int64_t>(), 1, protocol::kHighestLevel);
}

// Progress keys are not read here, so a "level" that the game sends has no effect. Neither has a
// "sessions" within "analytics", since kCounterKeys leaves it out.
void ApplyProfileChanges(Json& profile, const Fields& changes) {
    for (const char* key : kIntegerKeys)
        if (changes.Has(key)) profile[key] = changes.Integer(key);
    for (const char* key : kFlagKeys)
        if (changes.Has(key)) profile[key] = changes.Flag(key);
    for (const char* key : kTextKeys)
        if (changes.Has(key)) profile[key] = changes.Text(key);

    if (!changes.Has("analytics")) return;
    const Fields counters(changes.Get("analytics"));
    for (const char* key : kCounterKeys)
        if (counters.Has(key)) profile["analytics"][key] = counters.Integer(key);
}

/// By id, because the game sends a single entry after a claim.
void SaveAchievements(Request& request, const std::string& userId) {
    if (!request.fields.Has("achievements")) return;
    bool added = false;
    for (const AchievementChange& change : FoldAchievements(request.fields.List("achievements"))) {
        // The insert makes sure that there is a row and the update then fills it, so new and known
        // ids take the same path. With |= the insert runs for each change, where a
        // short-circuiting || would skip it after the first new one.
        added |=
            request.db.Change("INSERT OR IGNORE INTO achievements (user_id, id) VALUES (?1, ?2)", userId, change.id);
        request.db.Query(
            "UPDATE achievements SET progress = coalesce(?3, progress), "
            "last_claimed_level = coalesce(?4, last_claimed_level) WHERE user_id = ?1 AND id = ?2",
            userId, change.id, change.progress, change.lastClaimedLevel);
    }
    // Counted only when it grew, so that saving one that it has costs the same however many it has.
    if (added)
        Require(request.db.Find("SELECT count(*) AS n FROM achievements WHERE user_id = ?1", userId)["n"] <=
                kMaxEntries);
}

Json PublicRecord(Request& request, const std::string& userId) {
    const Json whole = LoadRecord(request, userId);
    Json record = {{"id", userId}, {"username", whole["username"]}, {"fake", false}};
    // The record is const, so reading a key that it lacks would be undefined behaviour. A key
    // added to kPublicKeys must be in each stored profile, as NewProfile sees to for these.
    for (const char* key : kPublicKeys) record[key] = whole[key];
    return record;
}

Json GoodsRecord(Request& request, const std::string& userId) {
    const Json profile = LoadRecord(request, userId);
    Json goods = Json::object();
    for (const char* key : kGoodsKeys)
        if (profile.contains(key)) goods[key] = profile[key];
    if (!goods.contains("levelRewards")) goods["levelRewards"] = Json::array();
    if (!goods.contains("revision")) goods["revision"] = 0;
    goods["answeredChanges"] = Json::array();
    // Newest first, so that the limit cuts off the oldest ids.
    for (const Json& row : request.db.Query("SELECT id FROM changes WHERE user_id = ?1 ORDER BY rowid DESC LIMIT ?2",
                                            userId, kAnsweredChangesShown))
        goods["answeredChanges"].push_back(row["id"]);
    goods["gear"] = GearOf(request.db, userId);
    return goods;
}

// Starts from the whole profile, unlike the other two views, so whatever is put into a profile
// reaches its owner.
Json OwnRecord(Request& request, const std::string& userId) {
    Json record = LoadRecord(request, userId);
    record["answeredChanges"] = GoodsRecord(request, userId)["answeredChanges"];
    record["email"] = "";
    record["achievements"] = AchievementsOf(request.db, userId);
    record["gear"] = GearOf(request.db, userId);
    AddServiceLinks(record, request.db, userId);
    return record;
}

} // namespace server
