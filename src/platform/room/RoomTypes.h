#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Every region leads to the one relay; the code only travels in room names and reports.
enum class Region { eu, us, asia, jp, none, au, usw, sa, cae, kr, in };

std::string RegionCode(Region region);
/// `Region::none` for a text that is no region's code.
Region ParseRegion(std::string_view code);

enum class ConnectionState {
    Disconnected,
    Connecting,
    /// At the master server, where rooms are found and made.
    Connected,
    /// Waiting for the answer to a join or create.
    EnteringRoom,
    InRoom,
};

struct RoomPlayer {
    /// From 1 in order of arrival, never reused within a room. 0 is nobody.
    int actorNumber = 0;
    std::string name;

    /// "#2 'Name'", for logs.
    std::string ToString() const;
    bool operator==(const RoomPlayer& other) const { return actorNumber == other.actorNumber; }
};

/// Why a room could not be entered.
struct RoomError {
    static constexpr int kNoRoomFound = 32760;
    static constexpr int kRoomNameTaken = 32766;

    int code = 0;
    std::string message;
};

/// Comes with every remote call and stream message.
struct MessageInfo {
    /// The actor number of the true sender.
    int sender = 0;
    /// When it was sent, on the shared clock.
    double timestamp = 0;
};

} // namespace platform
