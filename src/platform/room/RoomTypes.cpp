/*
 * Converts regions to their text codes and back through one table, and formats players for logs.
 */
#include "platform/room/RoomTypes.h"

#include <fmt/format.h>

#include <algorithm>

#include "protocol/RoomMessages.h"

namespace platform {
namespace {

// Indexed by the value of Region, so both must keep the same order: "jp" stands at 3, as
// Region::jp does.
constexpr std::string_view kRegionCodes[] = {"eu", "us", "asia", "jp", "none", "au", "usw", "sa", "cae", "kr", "in"};

// RoomError holds its own copies of these numbers; if one side changes alone, the build stops
// here.
static_assert(RoomError::kNoRoomFound == protocol::room::kNoRoomFound &&
              RoomError::kRoomNameTaken == protocol::room::kRoomNameTaken);

} // namespace

std::string RegionCode(Region region) { return std::string(kRegionCodes[static_cast<size_t>(region)]); }

Region ParseRegion(std::string_view code) {
    const auto found = std::ranges::find(kRegionCodes, code);
    return found == std::end(kRegionCodes) ? Region::none : static_cast<Region>(found - kRegionCodes);
}

std::string RoomPlayer::ToString() const { return fmt::format("#{} '{}'", actorNumber, name); }

} // namespace platform
