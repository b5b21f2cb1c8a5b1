#include <algorithm>
#include <cctype>

#include "server/Clock.h"
#include "server/api/Quotas.h"
#include "server/api/Routes.h"
#include "server/store/ServedContent.h"

// The game adds every gift to the economy itself and saves that, so nothing here touches a balance.

namespace server {
namespace {

constexpr double kWrongCodeMemorySeconds = 60;
constexpr int kTooManyRequests = 429;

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

Json RedeemCode(Request& request) {
    if (IsGuessing(request)) {
        request.status = kTooManyRequests;
        return {{"error", "Too many tries. Please wait a minute."}};
    }

    std::string code = request.fields.Text("code");
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (!request.content.promoCodes.contains(code)) {
        request.db.Query("INSERT INTO failed_codes (user_id, tried_at, address) VALUES (?1, ?2, ?3)", request.userId,
                         request.clock.Date(), request.address);
        return {{"result", "There is no such code."}};
    }
    if (!request.db.Change("INSERT OR IGNORE INTO redeemed_codes VALUES (?1, ?2)", request.userId, code))
        return {{"result", "You have already used this code."}};

    Json gifts = Json::array();
    for (const auto& gift : request.content.promoCodes[code].items())
        gifts.push_back({{"resource", gift.key()}, {"value", gift.value().dump()}});
    return {{"result", gifts}};
}

/// The game never acknowledges a reward, so handing it out is what removes it.
Json TakePendingRewards(Request& request) {
    Json rewards = request.db.Query("SELECT currency, amount FROM pending_rewards WHERE user_id = ?1 ORDER BY rowid",
                                    request.userId);
    if (!rewards.empty()) request.db.Query("DELETE FROM pending_rewards WHERE user_id = ?1", request.userId);
    return rewards;
}

/// For the stand-in offer wall. It pays whatever is asked, so it is only for the machine's own user.
Json QueueReward(Request& request) {
    Require(request.isLocal, ErrorCode::END_POINT_NOT_FOUND);
    const int amount = request.fields.Integer("amount");
    Require(amount > 0);
    request.db.Query("INSERT INTO pending_rewards VALUES (?1, ?2, ?3)", request.userId,
                     request.fields.RequiredText("currency"), amount);
    return Done();
}

constexpr Route kRoutes[] = {
    {"POST", "/promo", Access::Bearer, RedeemCode},
    {"POST", "/pending-rewards", Access::Bearer, TakePendingRewards},
    {"POST", "/offer-wall/reward", Access::Bearer, QueueReward},
};

} // namespace

std::span<const Route> RewardRoutes() { return kRoutes; }

} // namespace server
