#pragma once

#include "server/api/Request.h"

namespace server {

// The player's gear as the routes change it: the gear routes one change at a time, a purchase several together.
// Each runs inside the request's transaction, so a refusal after it undoes it too.

/// Stores the new items under fresh hashes and gives them back as the game should keep them.
Json AddGearItems(Request& request, const Json& items);
/// Changes where the caller's items are worn and whether their tier gate is lifted. Other hashes are passed over.
void PatchGearItems(Request& request, const Json& items);
/// Deletes the caller's items of these hashes. With `mustOwnAll`, a hash that is not the caller's refuses the request.
void DeleteGearItems(Request& request, const Json& items, bool mustOwnAll);
void AddGearSlot(Request& request, const std::string& hero);

} // namespace server
