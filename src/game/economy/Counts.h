#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Trevalon {

/// A number for each id, in the order in which the ids first came. Saves and requests list them in that order.
class Counts {
public:
    using Entry = std::pair<std::string, int>;

    std::optional<int> Find(std::string_view id) const;
    void Set(std::string_view id, int count);
    void Clear() { m_entries.clear(); }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    nlohmann::ordered_json ToJSON() const;
    /// Counts come as numbers or as text. A member that is no whole number is logged and left out.
    static Counts FromJSON(const nlohmann::ordered_json& object);

private:
    std::vector<Entry> m_entries;
};

} // namespace Trevalon
