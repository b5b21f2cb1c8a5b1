#pragma once

#include <string>
#include <vector>

namespace Trevalon {

/// The names that bots race under: a noun and a short id, such as frog9y.
class BotName {
public:
    /// Never one of the two names before it.
    static std::string Generate();
    /// Whether a name looks generated. It misses some, such as those whose noun holds another noun.
    static bool Exists(std::string username);
    /// A random entry; the last one hardly ever.
    static const std::string& Pull(const std::vector<std::string>& collection);
};

} // namespace Trevalon
