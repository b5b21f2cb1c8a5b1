#include "game/shell/LuaHostGlobals.h"

#include "game/core/Helpers.h"
#include "game/core/lua/LuaMap.h"
#include "game/economy/GameAssets.h"

namespace Trevalon {
namespace {

/// Scripts reach whatever these classes list in their reflection tables, so a file path there must be `.ReadOnly()`.
constexpr struct {
    const char* className;
    const char* global = "";
} kHostTypes[] = {
    {"RemoteSettings", "RS"},   {"Heatmap"},        {"RestAPI"},    {"User"},
    {"UserGameEventAnalytics"}, {"Globals"},        {"DeviceInfo"}, {"ViewManager"},
    {"PlatformManifest"},       {"VersionManager"},
};

const LuaMap::Hook hook(&LuaHostGlobals::Register);

} // namespace

void LuaHostGlobals::Register() {
    for (const auto& [className, global] : kHostTypes) {
        if (const Type* type = Type::Find(className)) LuaMap::RegisterType(*type, global);
    }
    RegisterHeroes(GameAssets::GetCharacterInventories());
}

void LuaHostGlobals::RegisterHeroes(const std::vector<std::string>& heroIDs) {
    for (const std::string& id : heroIDs) LuaMap::Register("CHARACTER_" + Helpers::ToUpper(id), id);
}

} // namespace Trevalon
