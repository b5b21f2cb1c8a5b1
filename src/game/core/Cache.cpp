/*
 * Keeps plain values and whole context tables side by side in one process-wide map, so clearing a
 * context's name drops all of its values at once.
 */
#include "game/core/Cache.h"

namespace Trevalon {

const std::any& Cache::Get(const std::string& key) {
    static const std::any absent;
    return Exists(key) ? GetCache().at(key) : absent;
}

bool Cache::Exists(const std::string& key) {
    return !key.empty() && GetCache().contains(key);
}

void Cache::Clear(const std::string& key) {
    if (Exists(key)) GetCache().erase(key);
}

void Cache::Flush() {
    GetCache().clear();
}

Cache::Table<std::any>& Cache::GetCache() {
    static Table<std::any> cache;
    return cache;
}

} // namespace Trevalon
