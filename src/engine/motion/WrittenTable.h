#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Value.h"

// What the readers of clips and of controllers share.

namespace engine {

/// Throws for a key that is not known, which is most likely a slip of the pen.
inline void CheckKeys(const Value& table, std::initializer_list<std::string_view> known) {
    for (const Table::Entry& entry : table.GetTable().entries)
        if (std::ranges::find(known, entry.key.ToText()) == known.end())
            throw ValueError("unknown field \"" + entry.key.ToText() + "\"");
}

inline float Field(const Value& table, std::string_view key, float otherwise) {
    return table[key].IsNil() ? otherwise : table[key].As<float>();
}

/// Puts `place` before the message of any error in `read`.
template <class Read>
void Within(const std::string& place, Read read) {
    try {
        read();
    } catch (const ValueError& error) {
        throw ValueError(place + ": " + error.what());
    }
}

/// The place of `name` in the list, to which it is added when it is new.
inline int IndexAdding(std::vector<std::string>& names, const std::string& name) {
    const size_t index = std::ranges::find(names, name) - names.begin();
    if (index == names.size()) names.push_back(name);
    return static_cast<int>(index);
}

} // namespace engine
