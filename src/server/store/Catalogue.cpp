/*
 * Gathers the ids that Lua scripts define by running them with every unset global standing in for
 * a constructor that records its table's ids. Run sets up a fresh Lua state for each script and
 * returns the ids by constructor name, and Catalogue::Read picks out the names it wants. A script
 * that is empty or fails yields nothing, and its kind is then not marked as known.
 */
#include "server/store/Catalogue.h"

#include <fmt/format.h>
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

namespace server {
namespace {

namespace fs = std::filesystem;

/// The scripts are the host's own, but one that loops must not hold up the start for ever.
constexpr int kInstructionsPerCheck = 10'000;
// The 10,001st check raises the error, so a script gets about 100 million instructions.
constexpr int kMostChecks = 10'000;

/// Constructor name to the ids it was called with.
using Calls = std::map<std::string, std::set<std::string>>;

int CountInstructions(lua_State* lua) {
    int* checks = static_cast<int*>(lua_touserdata(lua, lua_upvalueindex(1)));
    if (++*checks > kMostChecks) return luaL_error(lua, "the script ran too long");
    return 0;
}

// A hook cannot carry upvalues, so the closure that holds the counter is fetched from the
// registry. Its error passes through here to the protected call around the script.
void OnHook(lua_State* lua, lua_Debug*) {
    lua_getfield(lua, LUA_REGISTRYINDEX, "catalogue_counter");
    lua_call(lua, 0, 0);
}

/// Takes down the id of a constructor's table, and answers with itself, so that `f "a" { ... }` runs too.
int Record(lua_State* lua) {
    auto* calls = static_cast<Calls*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const std::string name = lua_tostring(lua, lua_upvalueindex(2));
    if (lua_istable(lua, 1))
        for (const char* key : {"ItemID", "id", "CardID", "ID"}) {
            lua_getfield(lua, 1, key);
            // The type is tested first because lua_tostring would also accept a number; only ids
            // written as strings count. A name enters the map only along with an id.
            if (lua_type(lua, -1) == LUA_TSTRING) (*calls)[name].insert(lua_tostring(lua, -1));
            lua_pop(lua, 1);
        }
    // The new closure keeps the same map and name: in `SkillCard "a" { ID = "x" }` the first call
    // records nothing and the second records x under SkillCard.
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_pushvalue(lua, lua_upvalueindex(2));
    lua_pushcclosure(lua, Record, 2);
    return 1;
}

/// Any global that the script reads and nobody set is a constructor.
int MissingGlobal(lua_State* lua) {
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_pushvalue(lua, 2);
    lua_pushcclosure(lua, Record, 2);
    return 1;
}

std::string ReadFile(const fs::path& file) {
    std::ostringstream text;
    // A file that is empty or cannot be opened adds nothing, and Run takes the empty text as
    // nothing to run.
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

/// Runs the script in a state of its own, and gives what its constructors were called with, or nothing when it
/// cannot run.
std::optional<Calls> Run(const std::string& name, const std::string& source) {
    if (source.empty()) return {};
    const std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), lua_close);
    lua_State* lua = state.get();
    using Opener = int (*)(lua_State*);
    for (const auto& [name, open] : {std::pair<const char*, Opener>{LUA_GNAME, luaopen_base},
                                     {LUA_MATHLIBNAME, luaopen_math},
                                     {LUA_STRLIBNAME, luaopen_string},
                                     {LUA_TABLIBNAME, luaopen_table}}) {
        luaL_requiref(lua, name, open, 1);
        lua_pop(lua, 1);
    }
    // Once the metatable below is in place these names read as recorders too, so `require "x"`
    // loads nothing and the script carries on.
    for (const char* unsafe : {"dofile", "loadfile", "load", "require", "collectgarbage"}) {
        lua_pushnil(lua);
        lua_setglobal(lua, unsafe);
    }

    Calls calls;
    int checks = 0;
    lua_pushlightuserdata(lua, &checks);
    lua_pushcclosure(lua, CountInstructions, 1);
    lua_setfield(lua, LUA_REGISTRYINDEX, "catalogue_counter");
    lua_sethook(lua, OnHook, LUA_MASKCOUNT, kInstructionsPerCheck);

    lua_pushglobaltable(lua);
    lua_newtable(lua);
    lua_pushlightuserdata(lua, &calls);
    lua_pushcclosure(lua, MissingGlobal, 1);
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    lua_pop(lua, 1);

    const std::string chunk = "=" + name;
    // Mode "t" refuses precompiled chunks. Loading and running both leave their message on top of
    // the stack, so one report serves either failure.
    if (luaL_loadbufferx(lua, source.data(), source.size(), chunk.c_str(), "t") != LUA_OK ||
        lua_pcall(lua, 0, 0, 0) != LUA_OK) {
        fmt::print(stderr, "The names in {} are not checked: {}\n", name, lua_tostring(lua, -1));
        // Ids recorded before the failure are dropped, so a partial list is never taken for the
        // whole.
        return {};
    }
    return calls;
}

} // namespace

Catalogue Catalogue::Read(const std::string& economy, const std::string& gear, const fs::path& cardsFile) {
    Catalogue catalogue;
    if (const auto economyCalls = Run("economy.lua", economy)) {
        catalogue.knowsItems = true;
        for (const char* kind : {"Currency", "CurrencyPack", "LifetimeItem", "ConsumableItem"})
            if (const auto ids = economyCalls->find(kind); ids != economyCalls->end())
                catalogue.items.insert(ids->second.begin(), ids->second.end());
    }
    // Unlike the items, gear must have at least one recorded id to be marked as known.
    if (const auto gearCalls = Run("gear.lua", gear); gearCalls && gearCalls->contains("Gear")) {
        catalogue.knowsGear = true;
        catalogue.gear = gearCalls->at("Gear");
    }
    const std::string cards = fs::exists(cardsFile) ? ReadFile(cardsFile) : "";
    if (const auto cardCalls = Run(cardsFile.filename().string(), cards);
        cardCalls && cardCalls->contains("SkillCard")) {
        catalogue.knowsCards = true;
        catalogue.cards = cardCalls->at("SkillCard");
    }
    return catalogue;
}

} // namespace server
