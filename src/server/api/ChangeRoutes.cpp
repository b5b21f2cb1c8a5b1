#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "protocol/AccountChange.h"
#include "server/Clock.h"
#include "server/api/Accounts.h"
#include "server/api/Quotas.h"
#include "server/api/Routes.h"
#include "server/store/ServedContent.h"

// Every change of a player's goods arrives here as what it adds and takes, under an id that the device made. Each is
// applied once, whole or not at all, so the changes of two devices, or a resend after a lost reply, add up to what the
// player did. The wire form is described in protocol/AccountChange.h.

namespace server {
namespace {

using protocol::kMostOfAnyGood;

/// The answers to an account's latest changes are kept whatever its quota, so that the resend of a request whose reply
/// was lost, or of the one before it, is answered from them rather than applied twice. Older ones go as their share of
/// the quota fills, which at the default keeps a few thousand: enough for a resend long after the first sending.
constexpr int kAlwaysRemembered = 2 * protocol::kMaxChangesPerRequest;
constexpr size_t kMaxEntries = 200;
constexpr size_t kMaxGearPerChange = 100;
constexpr size_t kMaxItemsPerAccount = 10'000;
constexpr double kWrongCodeMemorySeconds = 60;

/// A change that cannot be applied, with what the game shows or logs.
struct Refused {
    ErrorCode code;
    std::string reason;
};

[[noreturn]] void Refuse(std::string reason, ErrorCode code = ErrorCode::ERROR_USER_VALIDATION) {
    throw Refused{code, std::move(reason)};
}

int64_t Count(const Json& value, const std::string& what) {
    if (!value.is_number_integer() || value.get<int64_t>() < 1 || value.get<int64_t>() > kMostOfAnyGood)
        Refuse(fmt::format("{} is {}, not a whole number from 1 to {}", what, value.dump(), kMostOfAnyGood));
    return value.get<int64_t>();
}

std::string Name(const Json& value, const std::string& what) {
    if (!value.is_string() || value.get<std::string>().empty() ||
        value.get<std::string>().size() > Fields::kMaxIdLength)
        Refuse(fmt::format("{} is no name: {}", what, value.dump()));
    return value.get<std::string>();
}

const Json& Member(const Json& change, const char* key, Json::value_t kind) {
    static const Json kNone;
    if (!change.contains(key) || change[key].is_null()) return kNone;
    if (change[key].type() != kind) Refuse(fmt::format("\"{}\" is {}", key, change[key].dump()));
    if (change[key].size() > kMaxEntries) Refuse(fmt::format("\"{}\" has too many entries", key));
    return change[key];
}

const Json& Object(const Json& change, const char* key) { return Member(change, key, Json::value_t::object); }
const Json& Array(const Json& change, const char* key) { return Member(change, key, Json::value_t::array); }

/// Stored totals from before the server checked them may be negative or not numbers; they count as none.
int64_t Stored(const Json& totals, const std::string& id) {
    const Json value = totals.is_object() ? totals.value(id, Json()) : Json();
    return value.is_number_integer() ? std::max<int64_t>(0, value.get<int64_t>()) : 0;
}

/// Adds what `give` names to `totals` and takes what `take` names, refusing a total below zero or past the largest.
void Move(Json& totals, const Json& give, const Json& take, const char* kind,
          bool (*isKnown)(const Catalogue&, const std::string&), const Catalogue& catalogue) {
    if (!totals.is_object()) totals = Json::object();
    std::map<std::string, int64_t> after;
    for (const auto& [sign, amounts] : {std::pair{1, &give}, {-1, &take}}) {
        if (amounts->is_null()) continue;
        for (const auto& [id, amount] : amounts->items()) {
            if (id.empty() || id.size() > Fields::kMaxIdLength || !isKnown(catalogue, id))
                Refuse(fmt::format("there is no {} \"{}\"", kind, id), ErrorCode::UNKNOWN_GOODS);
            auto [entry, isNew] = after.try_emplace(id, Stored(totals, id));
            entry->second += sign * Count(amount, fmt::format("the count of {}", id));
        }
    }
    for (const auto& [id, total] : after) {
        if (total < 0) Refuse(fmt::format("that would take {} below zero", id), ErrorCode::NOT_ENOUGH_GOODS);
        if (total > kMostOfAnyGood) Refuse(fmt::format("that would take {} past {}", id, kMostOfAnyGood));
        totals[id] = total;
    }
}

bool IsItem(const Catalogue& catalogue, const std::string& id) { return catalogue.IsItem(id); }
bool IsCard(const Catalogue& catalogue, const std::string& id) { return catalogue.IsCard(id); }
bool IsAnything(const Catalogue&, const std::string&) { return true; }

void AddExperience(Json& profile, const Json& change) {
    if (change.contains("xp")) {
        const int64_t xp = Stored(profile, "xp") + Count(change["xp"], "the experience");
        if (xp > kMostOfAnyGood) Refuse("that would take the experience past its largest");
        profile["xp"] = xp;
    }
    if (!change.contains("level")) return;
    const Json& level = change["level"];
    if (!level.is_number_integer() || level < 1 || level > protocol::kHighestLevel)
        Refuse(fmt::format("there is no level {}", level.dump()));
    Json& waiting = profile["levelRewards"];
    if (!waiting.is_array()) waiting = Json::array();
    for (int64_t passed = std::max<int64_t>(Stored(profile, "level"), 1) + 1; passed <= level; ++passed)
        waiting.push_back(passed);
    profile["level"] = std::max(Stored(profile, "level"), level.get<int64_t>());
}

/// "claimLevel" is a level, or a list of them, whose reward the change pays.
void ClaimLevel(Json& profile, const Json& change) {
    if (!change.contains("claimLevel")) return;
    Json& waiting = profile["levelRewards"];
    if (!waiting.is_array()) waiting = Json::array();
    const Json& claimed = change["claimLevel"];
    if (claimed.is_array() && claimed.size() > kMaxEntries) Refuse("too many levels claimed");
    for (const Json& level : claimed.is_array() ? claimed : Json::array({claimed})) {
        const auto found = std::ranges::find(waiting, level);
        if (found == waiting.end())
            Refuse(fmt::format("the reward of level {} is not waiting for its claim", level.dump()),
                   ErrorCode::ALREADY_CLAIMED);
        waiting.erase(found);
    }
}

void MoveLeague(Json& profile, const Json& change) {
    if (change.contains("leaguePoints")) {
        const Json& points = change["leaguePoints"];
        if (!points.is_number_integer() || points < -kMostOfAnyGood || points > kMostOfAnyGood)
            Refuse(fmt::format("league points of {}", points.dump()));
        profile["league_points"] =
            std::clamp<int64_t>(Stored(profile, "league_points") + points.get<int64_t>(), 0, kMostOfAnyGood);
    }
    if (!change.contains("league")) return;
    const Json& league = change["league"];
    if (!league.is_number_integer() || league < 0 || league > protocol::kHighestLevel)
        Refuse(fmt::format("there is no league {}", league.dump()));
    profile["league_id"] = league;
}

/// "once" names a reward, or several, that may be claimed once in all: the change claims each, or is refused.
void Claim(Json& rewards, const Json& change) {
    const Json onces = change.contains("once") ? change["once"] : Json::array();
    if (onces.size() > kMaxEntries) Refuse("too many rewards to claim once");
    for (const Json& once : onces.is_array() ? onces : Json::array({onces})) {
        const std::string reward = Name(once, "the reward");
        if (Stored(rewards, reward) > 0)
            Refuse(fmt::format("{} has been claimed already", reward), ErrorCode::ALREADY_CLAIMED);
        if (!Object(change, "claims").contains(reward)) rewards[reward] = 1;
    }
    Move(rewards, Object(change, "claims"), Json(), "reward", IsAnything, Catalogue());
}

/// The hero or pet must be one that the player holds once the change is in. One that stays as it was passes, since a
/// new account races with the game's first pet before it holds one.
void Choose(Json& profile, const Json& change, const char* key, const char* field, const char* prefix) {
    if (!change.contains(key)) return;
    const std::string id = Name(change[key], key);
    if (profile[field] != id && Stored(profile["economy"]["items"], prefix + id) <= 0)
        Refuse(fmt::format("the player does not hold the {} \"{}\"", key, id), ErrorCode::NOT_OWNED);
    profile[field] = id;
}

class GearChange {
public:
    GearChange(Request& request, const Json& change) : m_request(request), m_change(change) {}

    void Apply() {
        Sell();
        Add();
        Wear();
        AddSlots();
        CheckSlots();
    }

private:
    std::string Hash(const Json& value) { return Name(value, "an item's hash"); }

    void Add() {
        const Json& items = Array(m_change, "addGear");
        if (items.size() > kMaxGearPerChange) Refuse("too many new items");
        for (const Json& item : items) {
            if (!item.is_object()) Refuse("a new item is no object");
            const std::string hash = Hash(item.value("hash", Json())), id = Name(item.value("id", Json()), "a gear id");
            if (!m_request.content.catalogue.IsGear(id))
                Refuse(fmt::format("there is no gear \"{}\"", id), ErrorCode::UNKNOWN_GOODS);
            const std::string hero = item.value("equiped", Json("")).is_string() ? item.value("equiped", "") : "";
            if (!m_request.db.Change("INSERT OR IGNORE INTO gear_items VALUES (?1, ?2, ?3, ?4, ?5)", hash,
                                     m_request.userId, id, hero, item.value("bypassTierGate", Json(false)) == true))
                Refuse(fmt::format("the item hash {} is taken", hash));
            if (!hero.empty()) m_wearers.insert(hero);
        }
        const size_t owned =
            m_request.db.Find("SELECT count(*) AS n FROM gear_items WHERE user_id = ?1", m_request.userId)["n"];
        if (owned > kMaxItemsPerAccount) Refuse("the player holds as much gear as an account may");
    }

    void Sell() {
        for (const Json& hash : Array(m_change, "sellGear"))
            if (!m_request.db.Change("DELETE FROM gear_items WHERE user_id = ?1 AND hash = ?2", m_request.userId,
                                     Hash(hash)))
                Refuse(fmt::format("the player holds no item {}", hash.dump()), ErrorCode::NOT_OWNED);
    }

    void Wear() {
        for (const Json& item : Array(m_change, "wearGear")) {
            if (!item.is_object()) Refuse("a worn item is no object");
            const std::string hash = Hash(item.value("hash", Json()));
            const Json hero = item.contains("equiped") ? Json(Text(item["equiped"])) : Json();
            const Json unlocked = item.contains("bypassTierGate") ? Json(item["bypassTierGate"] == true) : Json();
            if (!m_request.db.Change("UPDATE gear_items SET equiped = coalesce(?3, equiped), bypassTierGate = "
                                     "coalesce(?4, bypassTierGate) "
                                     "WHERE user_id = ?1 AND hash = ?2",
                                     m_request.userId, hash, hero, unlocked))
                Refuse(fmt::format("the player holds no item {}", hash), ErrorCode::NOT_OWNED);
            if (hero.is_string() && !hero.get<std::string>().empty()) m_wearers.insert(hero);
        }
    }

    void AddSlots() {
        const Json& slots = Object(m_change, "addSlots");
        for (const auto& [hero, count] : slots.items()) {
            Name(Json(hero), "a hero");
            m_request.db.Query(
                "INSERT INTO gear_slots VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET slots = slots + ?3",
                m_request.userId, hero, Count(count, "the slots of " + hero));
        }
    }

    /// A hero never wears more gear than it has slots, so no item is worn in a slot that was not paid for.
    void CheckSlots() {
        for (const std::string& hero : m_wearers) {
            const Json worn = m_request.db.Find(
                "SELECT count(*) AS n, (SELECT coalesce(max(slots), 0) FROM gear_slots WHERE user_id = ?1 AND hero = "
                "?2) "
                "AS slots FROM gear_items WHERE user_id = ?1 AND equiped = ?2",
                m_request.userId, hero);
            if (worn["n"] > worn["slots"])
                Refuse(fmt::format("{} would wear {} items in {} slots", hero, worn["n"].dump(), worn["slots"].dump()),
                       ErrorCode::NOT_OWNED);
        }
    }

    std::string Text(const Json& value) {
        if (!value.is_string() || value.get<std::string>().size() > Fields::kMaxIdLength) Refuse("a hero is no name");
        return value;
    }

    Request& m_request;
    const Json& m_change;
    std::set<std::string> m_wearers;
};

/// By account, and by address, since new accounts are free: the accounts of one address share its quota.
bool IsGuessing(Request& request) {
    request.db.Query("DELETE FROM failed_codes WHERE tried_at < ?1", request.clock.Date() - kWrongCodeMemorySeconds);
    const auto wrong = [&](const char* query, const std::string& key) {
        return request.db.Find(query, key)["n"].get<int>();
    };
    return wrong("SELECT count(*) AS n FROM failed_codes WHERE user_id = ?1", request.userId) >=
               request.quotas.wrongCodesPerAccountPerMinute ||
           wrong("SELECT count(*) AS n FROM failed_codes WHERE address = ?1", request.address) >=
               request.quotas.wrongCodesPerAddressPerMinute;
}

std::string CodeOf(const Json& change) {
    std::string code = Name(change["promo"], "the promo code");
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

/// A wrong code is counted outside the change, which its refusal undoes.
void CheckCode(Request& request, const Json& change) {
    if (!change.contains("promo")) return;
    if (IsGuessing(request)) Refuse("Too many tries. Please wait a minute.", ErrorCode::TOO_MANY_TRIES);
    if (!request.content.promoCodes.contains(CodeOf(change))) {
        request.db.Query("INSERT INTO failed_codes (user_id, tried_at, address) VALUES (?1, ?2, ?3)", request.userId,
                         request.clock.Date(), request.address);
        Refuse("There is no such code.", ErrorCode::ALREADY_CLAIMED);
    }
}

/// The gifts of the code, in the form that the promo screen shows.
void RedeemCode(Request& request, Json& profile, const Json& change, Json& outcome) {
    if (!change.contains("promo")) return;
    const std::string code = CodeOf(change);
    if (!request.db.Change("INSERT OR IGNORE INTO redeemed_codes VALUES (?1, ?2)", request.userId, code))
        Refuse("You have already used this code.", ErrorCode::ALREADY_CLAIMED);
    Json gifts = Json::array(), give = Json::object();
    for (const auto& [item, amount] : request.content.promoCodes[code].items()) {
        gifts.push_back({{"resource", item}, {"value", amount.dump()}});
        if (amount.is_number_integer() && amount > 0) give[item] = amount;
    }
    Move(profile["economy"]["items"], give, Json(), "item", IsAnything, Catalogue());
    outcome["gifts"] = gifts;
}

/// The offer wall's payouts, in the form that the ads show. Handing them out is what removes them.
void TakePendingRewards(Request& request, Json& profile, const Json& change, Json& outcome) {
    if (change.value("pendingRewards", false) != true) return;
    const Json rewards = request.db.Query(
        "SELECT currency, amount FROM pending_rewards WHERE user_id = ?1 ORDER BY rowid", request.userId);
    request.db.Query("DELETE FROM pending_rewards WHERE user_id = ?1", request.userId);
    Json give = Json::object();
    for (const Json& reward : rewards) {
        // Other payouts, such as scrolls, are the game's to draw.
        const std::string currency = reward["currency"];
        if (!request.content.catalogue.IsItem(currency)) continue;
        give[currency] = Stored(give, currency) + reward["amount"].get<int64_t>();
    }
    Move(profile["economy"]["items"], give, Json(), "item", IsAnything, Catalogue());
    outcome["gifts"] = rewards;
}

Json Outcome(Request& request, const Json& change) {
    const Catalogue& catalogue = request.content.catalogue;
    Json outcome = {{"id", change["id"]}, {"applied", true}};
    Json profile = request.db.Find("SELECT profile FROM users WHERE id = ?1", request.userId).at("profile");
    Json& economy = profile["economy"];
    if (!economy.is_object()) economy = Json::object();

    CheckCode(request, change);
    const KeptBytes before = KeptBytes::Of(request.db, request.userId);
    request.db.Query("SAVEPOINT one_change");
    try {
        Move(economy["items"], Object(change, "give"), Object(change, "take"), "item", IsItem, catalogue);
        Move(profile["cards"], Object(change, "giveCards"), Object(change, "takeCards"), "card", IsCard, catalogue);
        Claim(economy["rewards"], change);
        AddExperience(profile, change);
        ClaimLevel(profile, change);
        MoveLeague(profile, change);
        GearChange(request, change).Apply();
        RedeemCode(request, profile, change, outcome);
        TakePendingRewards(request, profile, change, outcome);
        Choose(profile, change, "hero", "inventory", "character_");
        Choose(profile, change, "pet", "pet_id", "pet_");
        profile["revision"] = Stored(profile, "revision") + 1;
        request.db.Query("UPDATE users SET profile = ?2 WHERE id = ?1", request.userId, profile);
        if (request.quotas.IsBeyondStoredBytes(before, KeptBytes::Of(request.db, request.userId)))
            Refuse(kAccountFull, ErrorCode::ACCOUNT_FULL);
        request.db.Query("RELEASE one_change");
    } catch (const Refused& refused) {
        request.db.Query("ROLLBACK TO one_change");
        request.db.Query("RELEASE one_change");
        return {{"id", change["id"]}, {"error", refused.code}, {"reason", refused.reason}};
    } catch (const Refusal& refusal) {
        request.db.Query("ROLLBACK TO one_change");
        request.db.Query("RELEASE one_change");
        return {{"id", change["id"]}, {"error", refusal.code}, {"reason", "the change is malformed"}};
    }
    return outcome;
}

/// The answers take at most their share of what the account may keep, and never take it past the whole: the oldest
/// are forgotten first, down to the latest few.
void Remember(Request& request, const std::string& id, const Json& outcome) {
    request.db.Query("INSERT INTO changes VALUES (?1, ?2, ?3)", request.userId, id, outcome);
    const auto isTooMuch = [&] {
        const KeptBytes kept = KeptBytes::Of(request.db, request.userId);
        return kept.answers > request.quotas.AnswerBytes() ||
               kept.stored + kept.answers > static_cast<int64_t>(request.quotas.storedBytesPerAccount);
    };
    while (isTooMuch() &&
           request.db.Change("DELETE FROM changes WHERE rowid = (SELECT rowid FROM changes WHERE user_id = ?1 ORDER BY "
                             "rowid LIMIT 1) AND (SELECT count(*) FROM (SELECT 1 FROM changes WHERE user_id = ?1 "
                             "LIMIT ?2 + 1)) > ?2",
                             request.userId, kAlwaysRemembered)) {
    }
}

/// An asking for payouts that found none changed nothing, so a resend may well find some.
bool IsWorthRemembering(const Json& change, const Json& outcome) {
    const bool onlyAsks = change.size() == 2 && change.contains("pendingRewards");
    return !onlyAsks || !outcome.value("gifts", Json::array()).empty();
}

Json ApplyChanges(Request& request) {
    const Json& changes = request.fields.List("changes");
    Require(changes.size() <= protocol::kMaxChangesPerRequest);
    Json results = Json::array();
    for (const Json& change : changes) {
        Require(change.is_object());
        const std::string id = Fields(change).RequiredText("id", protocol::kMaxChangeIdLength);
        const Json earlier =
            request.db.Find("SELECT outcome FROM changes WHERE user_id = ?1 AND id = ?2", request.userId, id);
        if (!earlier.is_null()) {
            results.push_back(earlier["outcome"]);
            continue;
        }
        Json outcome;
        try {
            outcome = Outcome(request, change);
        } catch (const Refused& refused) {
            outcome = {{"id", id}, {"error", refused.code}, {"reason", refused.reason}};
        }
        if (IsWorthRemembering(change, outcome)) Remember(request, id, outcome);
        results.push_back(std::move(outcome));
    }
    return {{"results", results}, {"account", GoodsRecord(request, request.userId)}};
}

constexpr Route kRoutes[] = {
    {"POST", "/changes", Access::Bearer, ApplyChanges, nullptr, /*keepsEachPartWithinQuota=*/true},
};

} // namespace

std::span<const Route> ChangeRoutes() { return kRoutes; }

} // namespace server
