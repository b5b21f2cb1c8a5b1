#pragma once

#include <nlohmann/json.hpp>

namespace Trevalon {

/// A member of a JSON object; null when there is none, or when it is no object.
inline const nlohmann::ordered_json& JsonMember(const nlohmann::ordered_json& object, const char* key) {
    static const nlohmann::ordered_json none;
    const auto member = object.find(key);
    return member == object.end() ? none : *member;
}

} // namespace Trevalon
