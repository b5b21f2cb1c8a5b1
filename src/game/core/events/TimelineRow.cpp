/*
 * Looks up recorded ticks by frame number, scanning the whole list without assuming an order.
 */
#include "game/core/events/TimelineRow.h"

#include <algorithm>
#include <iterator>

namespace Trevalon {

std::optional<TimelineTick> TimelineRow::GetTickOnFrame(int num) const {
    // The earliest recorded match wins; the result is a copy, which outlasts Clear.
    const auto tick = std::ranges::find(ticks, num, &TimelineTick::frameTime);
    return tick == ticks.end() ? std::nullopt : std::optional(*tick);
}

std::vector<TimelineTick> TimelineRow::GetTicksOnFrame(int num) const {
    std::vector<TimelineTick> found;
    std::ranges::copy_if(ticks, std::back_inserter(found), [num](const auto& tick) { return tick.frameTime == num; });
    return found;
}

} // namespace Trevalon
