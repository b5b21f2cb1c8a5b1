#pragma once

#include <string>

#include "engine/app/Math.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// A player's presence, sent as its number.
enum class UserStatus { ANY = -1, OFFLINE, ONLINE, RACING };

/// Tells the backend when the player races, and asks it regularly for friend requests and race invitations.
/// A failed poll ends the polling, and leaves the player a dialog that reloads the game.
class UserStatusService {
public:
    static inline bool IsPolling = false;

    static void Init();
    static void StartPolling();
    static void StopPolling();
    /// These two do nothing while offline.
    static void Poll();
    static void UpdateStatus(UserStatus state);

    static std::string StatusString(UserStatus status);
    static Color StatusColor(UserStatus status);
};

} // namespace Trevalon
