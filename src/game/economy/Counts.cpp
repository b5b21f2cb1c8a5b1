#include "game/economy/Counts.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/app/Log.h"

namespace Trevalon {

std::optional<int> Counts::Find(std::string_view id) const {
    const auto found = std::ranges::find(m_entries, id, &Entry::first);
    return found == m_entries.end() ? std::nullopt : std::optional(found->second);
}

void Counts::Set(std::string_view id, int count) {
    const auto found = std::ranges::find(m_entries, id, &Entry::first);
    if (found == m_entries.end()) {
        m_entries.emplace_back(id, count);
    } else {
        found->second = count;
    }
}

nlohmann::ordered_json Counts::ToJSON() const {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [id, count] : m_entries) object[id] = count;
    return object;
}

Counts Counts::FromJSON(const nlohmann::ordered_json& object) {
    Counts counts;
    if (!object.is_object()) return counts;
    for (const auto& [id, value] : object.items()) {
        const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
        const char* const end = text.data() + text.size();
        int count = 0;
        if (const auto read = std::from_chars(text.data(), end, count); read.ec == std::errc() && read.ptr == end) {
            counts.Set(id, count);
        } else {
            engine::Log::Warning(fmt::format("The count of {} is no whole number: {}", id, text));
        }
    }
    return counts;
}

} // namespace Trevalon
