#pragma once

#include <span>
#include <string_view>

#include "server/api/Request.h"

namespace server {

/// `Optional` takes a request without a token too, as from nobody.
enum class Access { Open, Optional, Bearer };

struct Route {
    std::string_view verb;
    /// May hold one "*", which matches any text.
    std::string_view path;
    Access access;
    /// Returns an object or an array, since the client takes nothing else.
    Json (*answer)(Request&);
    /// When there is one, it runs before the body is read, with no fields and outside the transaction, and may only
    /// read: a quota that it finds spent refuses the request before the body costs the server anything.
    void (*refuseEarly)(Request&) = nullptr;
    /// The route holds the account within its stored bytes itself, one part of the request at a time, so that the
    /// parts that fit are kept; the request as a whole is then not refused for them.
    bool keepsEachPartWithinQuota = false;
};

/// One family of routes for each source file of that name.
std::span<const Route> LoginRoutes();
std::span<const Route> ProfileRoutes();
std::span<const Route> ChangeRoutes();
std::span<const Route> RewardRoutes();
std::span<const Route> LeaderboardRoutes();
std::span<const Route> FriendRoutes();
std::span<const Route> ChatRoutes();
std::span<const Route> ContentRoutes();
std::span<const Route> ReportRoutes();

/// The reply to a request of which the client needs to know only that it worked.
inline Json Done() { return Json::object(); }

} // namespace server
