#pragma once

#include <string>
#include <vector>

namespace Trevalon {

/// What every data script finds in the shared Lua state: the game's services, and a constant for each hero.
class LuaHostGlobals {
public:
    /// LuaMap::Init calls this.
    static void Register();
    /// For "dutch", sets CHARACTER_DUTCH = "dutch".
    static void RegisterHeroes(const std::vector<std::string>& heroIDs);
};

} // namespace Trevalon
