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

/// Takes over the fields that a player may save, and ignores all others. Goods change only by changes, and achievements
/// are kept apart: SaveAchievements.
void ApplyProfileChanges(Json& profile, const Fields& changes);

/// Saves the request's "achievements", each by its id: one that is new is added, and one that the account has takes the
/// values given. A request names at most as many as an account may hold.
void SaveAchievements(Request& request, const std::string& userId);

/// What anyone may see of an account.
Json PublicRecord(Request& request, const std::string& userId);

/// The account's goods, whole, as the reply to its changes carries them.
Json GoodsRecord(Request& request, const std::string& userId);

/// Takes over the goods of a saved record, dropping counts that are not whole numbers from 0 to the largest.
void RestoreGoods(Json& profile, const Fields& record);

/// All that the account's owner gets at login. It holds no secret.
Json OwnRecord(Request& request, const std::string& userId);

} // namespace server
