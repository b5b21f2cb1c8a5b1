#include "game/economy/Counts.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/app/Log.h"
#include "game/core/WholeNumber.h"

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
        if (const auto count = ParseWholeNumber(text)) {
            counts.Set(id, *count);
        } else {
            engine::Log::Warning(fmt::format("The count of {} is no whole number: {}", id, text));
        }
    }
    return counts;
}

} // namespace Trevalon
