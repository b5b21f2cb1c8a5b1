#pragma once

namespace Trevalon {

enum class RaceType {
    NONE = -1,
    /// The player and three bots, without a connection.
    OFFLINE_PRACTICE,
    /// A public room.
    RACE,
    /// A hidden room whose name the players share.
    FRIEND_RACE,
    /// An online room for one, against bots.
    SINGLE_USER
};

} // namespace Trevalon
