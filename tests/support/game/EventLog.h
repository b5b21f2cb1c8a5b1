#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/events/GameEvent.h"

namespace support {

/// Keeps a copy of every payload of these names that the bus carries while it lives.
template <class T>
class EventLog : engine::Object {
public:
    explicit EventLog(const Trevalon::EventNames& names) {
        Trevalon::GameEvent::On<T>(static_cast<Object*>(this), names, [this](const T& e) { events.push_back(e); });
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const T& e : events) names.push_back(e.type);
        return names;
    }
    int Count(std::string_view name) const { return static_cast<int>(std::ranges::count(Names(), name)); }
    /// Throws when nothing was heard.
    const T& Last() const { return events.at(events.size() - 1); }

    std::vector<T> events;
};

} // namespace support
