#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

#include "game/backend/JsonText.h"

/// Reading the records in the backend's lists of friends, contacts, messages and news.
namespace Trevalon::ReplyFields {

/// Whether it is an object with something other than null under each key.
inline bool HasAll(const JsonText::Json& data, std::initializer_list<const char*> keys) {
    return std::ranges::all_of(keys, [&](const char* key) { return data.contains(key) && !data[key].is_null(); });
}

/// The backend writes some numbers as text.
inline int Integer(const JsonText::Json& data, const char* key, int fallback) {
    const std::string text = JsonText::Member(data, key);
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

inline bool IsTrue(const JsonText::Json& data, const char* key) { return data.contains(key) && data[key] == true; }

} // namespace Trevalon::ReplyFields
