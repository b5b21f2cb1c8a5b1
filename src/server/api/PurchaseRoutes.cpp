#include "server/api/Accounts.h"
#include "server/api/GearRecords.h"
#include "server/api/Routes.h"

// A purchase carries what it costs and what it gives in one request, and the server keeps both or neither: the game
// may be killed, or lose its connection, between any two requests, but never inside one transaction.

namespace server {
namespace {

/// Enough for a game that lost the replies of several purchases in a row to send them all again.
constexpr int kRememberedPurchases = 200;

/// The answer that the purchase of this id was given, if it has been applied already.
Json EarlierReply(Request& request, const std::string& id) {
    const Json row = request.db.Find("SELECT reply FROM purchases WHERE user_id = ?1 AND id = ?2", request.userId, id);
    return row.is_null() ? Json() : row["reply"];
}

void Remember(Request& request, const std::string& id, const Json& reply) {
    request.db.Query("INSERT INTO purchases VALUES (?1, ?2, ?3)", request.userId, id, reply);
    request.db.Query(
        "DELETE FROM purchases WHERE user_id = ?1 AND rowid NOT IN "
        "(SELECT rowid FROM purchases WHERE user_id = ?1 ORDER BY rowid DESC LIMIT ?2)",
        request.userId, kRememberedPurchases);
}

/// The balances and card counts after the purchase, whole, as PUT /user takes them.
void SaveBalances(Request& request) {
    Json changes = {{"economy", request.fields.Get("economy")}};
    if (request.fields.Has("cards")) changes["cards"] = request.fields.Get("cards");
    Json profile = request.db.Find("SELECT profile FROM users WHERE id = ?1", request.userId).at("profile");
    ApplyGoods(profile, Fields(changes));
    request.db.Query("UPDATE users SET profile = ?2 WHERE id = ?1", request.userId, profile);
}

const Json& ListOrNone(Request& request, const char* key) {
    static const Json kNone = Json::array();
    return request.fields.Has(key) ? request.fields.List(key) : kNone;
}

/// A resend of an applied purchase, after a lost reply, gets the same answer and changes nothing.
Json Buy(Request& request) {
    const std::string id = request.fields.RequiredText("id");
    if (Json earlier = EarlierReply(request, id); !earlier.is_null()) return earlier;

    // A sale of an item that is not there any more must not pay, so it refuses the whole purchase.
    DeleteGearItems(request, ListOrNone(request, "sold"), /*mustOwnAll=*/true);
    PatchGearItems(request, ListOrNone(request, "updated"));
    for (const Json& hero : ListOrNone(request, "slots")) {
        Require(hero.is_string());
        AddGearSlot(request, hero.get<std::string>());
    }
    SaveBalances(request);
    const Json reply = {{"gear", AddGearItems(request, ListOrNone(request, "gear"))}};
    Remember(request, id, reply);
    return reply;
}

constexpr Route kRoutes[] = {
    {"POST", "/purchase", Access::Bearer, Buy},
};

} // namespace

std::span<const Route> PurchaseRoutes() { return kRoutes; }

} // namespace server
