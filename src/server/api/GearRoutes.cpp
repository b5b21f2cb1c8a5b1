/*
 * Serves the routes that add, change and delete a player's gear items and add gear slots, and
 * holds the functions behind them. Each handler takes its argument from the request's fields and
 * passes it to one of these functions, whose SQL is bound to the caller's user id. A failed
 * Require refuses the request, and the transaction takes back what was written before it, so a
 * check may follow a write.
 */
#include "server/api/GearRecords.h"
#include "server/api/Routes.h"
#include "server/store/Secrets.h"

namespace server {
namespace {

constexpr size_t kMaxItemsPerAccount = 10'000;
constexpr int kMaxHeroesPerAccount = 200;

Json AddItems(Request& request) { return {{"gear", AddGearItems(request, request.fields.List("gear"))}}; }

/// A hash that is not the caller's is passed over, like one that an earlier attempt of the same request has sold.
Json PatchItems(Request& request) {
    PatchGearItems(request, request.fields.List("gear"));
    return Done();
}

Json SellItems(Request& request) {
    DeleteGearItems(request, request.fields.List("gear"), /*mustOwnAll=*/false);
    return Done();
}

Json AddSlot(Request& request) {
    AddGearSlot(request, request.fields.RequiredText("character"));
    return Done();
}

constexpr Route kRoutes[] = {
    {"POST", "/gear/item", Access::Bearer, AddItems},
    {"PUT", "/gear/item", Access::Bearer, PatchItems},
    {"DELETE", "/gear/item", Access::Bearer, SellItems},
    {"PUT", "/gear/slot", Access::Bearer, AddSlot},
};

} // namespace

Json AddGearItems(Request& request, const Json& items) {
    Require(items.is_array());
    const size_t owned =
        request.db.Find("SELECT count(*) AS n FROM gear_items WHERE user_id = ?1", request.userId)["n"];
    // The batch is judged whole: with 9,990 items owned, 10 more pass, while 11 are refused before
    // one is stored.
    Require(owned + items.size() <= kMaxItemsPerAccount);

    Json added = Json::array();
    for (const Json& entry : items) {
        const Fields item(entry);
        // The hash is made here rather than read from the entry, so two items of the same id can
        // still be told apart.
        const Json stored = {{"id", item.RequiredText("id")},
                             {"hash", NewId()},
                             {"equiped", item.Text("equiped")},
                             {"bypassTierGate", item.Flag("bypassTierGate")}};
        request.db.Query("INSERT INTO gear_items VALUES (?1, ?2, ?3, ?4, ?5)", stored["hash"], request.userId,
                         stored["id"], stored["equiped"], stored["bypassTierGate"]);
        added.push_back(stored);
    }
    return added;
}

void PatchGearItems(Request& request, const Json& items) {
    Require(items.is_array());
    for (const Json& entry : items) {
        const Fields item(entry);
        // A member that the entry leaves out is passed as null, for which coalesce keeps the
        // stored value.
        request.db.Query(
            "UPDATE gear_items SET equiped = coalesce(?3, equiped), bypassTierGate = coalesce(?4, bypassTierGate) "
            "WHERE user_id = ?1 AND hash = ?2",
            request.userId, item.RequiredText("hash"), entry.contains("equiped") ? Json(item.Text("equiped")) : Json(),
            item.Has("bypassTierGate") ? Json(item.Flag("bypassTierGate")) : Json());
    }
}

void DeleteGearItems(Request& request, const Json& items, bool mustOwnAll) {
    Require(items.is_array());
    for (const Json& entry : items) {
        const bool deleted = request.db.Change("DELETE FROM gear_items WHERE user_id = ?1 AND hash = ?2",
                                               request.userId, Fields(entry).RequiredText("hash"));
        // A hash listed twice finds no row the second time, so with `mustOwnAll` it refuses the
        // request too.
        Require(deleted || !mustOwnAll, ErrorCode::ERROR_USER_VALIDATION);
    }
}

void AddGearSlot(Request& request, const std::string& hero) {
    Require(!hero.empty());
    request.db.Query("INSERT INTO gear_slots VALUES (?1, ?2, 1) ON CONFLICT DO UPDATE SET slots = slots + 1",
                     request.userId, hero);
    // Counted after the insert, so one more slot for a known hero still passes at 200 heroes,
    // while a 201st hero is refused and its row undone.
    Require(request.db.Find("SELECT count(*) AS n FROM gear_slots WHERE user_id = ?1", request.userId)["n"] <=
            kMaxHeroesPerAccount);
}

std::span<const Route> GearRoutes() { return kRoutes; }

} // namespace server
