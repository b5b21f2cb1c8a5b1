#include "server/api/Routes.h"

// A promo code and the offer wall's payouts reach the account as changes of its goods (ChangeRoutes.cpp), so that a
// lost reply costs nothing.

namespace server {
namespace {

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
    {"POST", "/offer-wall/reward", Access::Bearer, QueueReward},
};

} // namespace

std::span<const Route> RewardRoutes() { return kRoutes; }

} // namespace server
