#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/events/TimelineRow.h"

namespace Trevalon {

/// A record of the event bus by frame, for tools to draw. It lives in memory only, and the game makes none: feed it
/// from an IGameEventLog.
class EventsTimeline {
public:
    /// In the order in which the events were first seen.
    std::vector<std::shared_ptr<TimelineRow>> eventsList;
    int maxFrameTime = 0;
    /// Of the last tick, which need not be the latest.
    int currentFrame = 0;
    /// Of two rows with one name, the later counts.
    std::map<std::string, std::shared_ptr<TimelineRow>> eventsMap;

    void AddEvent(const std::string& eventName) {
        eventsList.push_back(std::make_shared<TimelineRow>());
        eventsList.back()->eventName = eventName;
        RebuildEventMap();
    }

    void AddTick(const std::string& eventName, int frameTime, const std::string& stackTrace, TimelineTickType type,
                 const std::string& targetName, const std::string& targetType) {
        if (!eventsMap.contains(eventName)) AddEvent(eventName);
        TimelineRow& row = *eventsMap.at(eventName);
        if (type == TimelineTickType::ON) ++row.numSubscribe;
        if (type == TimelineTickType::EMIT) ++row.numEmit;
        row.ticks.push_back({frameTime, 0, stackTrace, type, targetName, targetType});
        maxFrameTime = std::max(maxFrameTime, frameTime);
        currentFrame = frameTime;
    }

    void Clear() { *this = {}; }

    void RebuildEventMap() {
        eventsMap.clear();
        for (const auto& row : eventsList) eventsMap[row->eventName] = row;
    }
};

} // namespace Trevalon
