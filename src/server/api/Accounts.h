#pragma once

#include "server/api/Request.h"

namespace server {

/// The chat contact through which players reach the host. It has no account.
inline const std::string kSupportId = "support_agent";

/// The values of a profile's "status" that the server sets itself.
enum UserStatus { kOffline = 0, kOnline = 1 };

/// The account id in that field of the request. Refuses the caller's own and one that does not exist.
std::string OtherUser(Request& request, const std::string& key);

/// What a new account starts with.
Json NewProfile();

/// Takes over the fields that a player may save, and ignores all others.
void ApplyProfileChanges(Json& profile, const Fields& changes);

/// What anyone may see of an account.
Json PublicRecord(Request& request, const std::string& userId);

/// All that the account's owner gets at login. It holds no secret.
Json OwnRecord(Request& request, const std::string& userId);

} // namespace server
