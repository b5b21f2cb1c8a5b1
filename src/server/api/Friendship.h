#pragma once

namespace server {

/// Where a player stands with another, from the player's own side. The game reads these numbers.
enum class Friendship { None = -1, Received = 0, Sent = 1, Friends = 2 };

} // namespace server
