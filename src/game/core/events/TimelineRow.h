#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Trevalon {

enum class TimelineTickType { EMIT, ON };

/// One recorded use of the event bus.
struct TimelineTick {
    /// The number of the frame.
    int frameTime = 0;
    float time = 0;
    std::string stack;
    TimelineTickType type = TimelineTickType::EMIT;
    std::string targetName;
    std::string targetType;
};

/// What the event timeline has recorded for one event name.
struct TimelineRow {
    std::string eventName;
    int numEmit = 0;
    int numSubscribe = 0;
    std::vector<TimelineTick> ticks;

    /// Forgets the ticks, but not their counts.
    void Clear() { ticks.clear(); }

    std::optional<TimelineTick> GetTickOnFrame(int num) const;
    std::vector<TimelineTick> GetTicksOnFrame(int num) const;
};

} // namespace Trevalon
