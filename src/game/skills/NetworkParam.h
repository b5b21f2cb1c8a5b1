#pragma once

#include <cstdint>

namespace Trevalon {

/// The keys of a behaviour's network parameters. They travel, so a number never changes its meaning.
enum class NetworkParam : std::int16_t {
    KILLED_BY_USER = 1,
    KILLS = 2,
    EVENT_TYPE = 3,
    POSITION = 4,
    TELEPORT_POSITION = 5,
    DAMAGE_REASON = 10,
    DAMAGE_RESPAWN_POINT = 11,
    DAMAGE_RESPAWN_TIME = 12,
    DAMAGE_IS_INSTANT = 13,
    /// A float in a gift, an int in a theft.
    STEAL_NUM_STARS = 20,
    STEAL_PERCENT = 21,
    BEHAVIOUR_ID = 22,
    TARGET_TYPE = 23,
    NETWORK_ID = 24,
    PET_STOLEN = 25,
    PET_SCARED = 26,
    STEAL_GIVE_TO_THIEF = 27,
};

} // namespace Trevalon
