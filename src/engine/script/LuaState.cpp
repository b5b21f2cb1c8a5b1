#include "engine/script/LuaState.h"

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <cstdlib>

#include "engine/app/Log.h"
#include "engine/script/LuaBridge.h"
#include "engine/script/Patterns.h"
#include "engine/script/WrittenOrder.h"

namespace engine {
namespace {

constexpr int kInstructionsPerCheck = 1000;

/// Finalisers and error handlers run beyond the reach of the instruction count, and so do the loops inside some library
/// functions. They are refused or bounded here.
constexpr std::string_view kSandbox = R"(
    local keys, log = __keys, __log
    __keys, __log, load, loadfile, dofile, collectgarbage, xpcall, warn, string.dump, table.move = nil

    local setmetatable, rawget, error, type = setmetatable, rawget, error, type
    function _G.setmetatable(t, meta)
        if type(meta) == "table" and (rawget(meta, "__gc") ~= nil or rawget(meta, "__len") ~= nil) then
            error("__gc and __len are not allowed", 2)
        end
        return setmetatable(t, meta)
    end

    local rep = string.rep
    function string.rep(text, count, separator)
        if text == "" and (separator or "") == "" then return "" end
        return rep(text, count, separator)
    end

    local tostring, tointeger = tostring, math.tointeger
    function _G.tostring(value) return tostring(type(value) == "number" and tointeger(value) or value) end

    function print(...)
        local words = { ... }
        for i = 1, select("#", ...) do words[i] = _G.tostring(words[i]) end
        log(table.concat(words, "\t"))
    end

    function pairs(t)
        local order, i = keys(t), 0
        return function()
            repeat i = i + 1 until order[i] == nil or rawget(t, order[i]) ~= nil
            if order[i] ~= nil then return order[i], rawget(t, order[i]) end
        end, t, nil
    end

    function next(t, key)
        local passed = key == nil
        for k, v in pairs(t) do
            if passed then return k, v end
            passed = k == key
        end
        return nil
    end

    unpack = table.unpack
)";

constexpr std::string_view kModules = R"(
    local include, loaded = include, {}
    function require(name)
        if loaded[name] == nil then loaded[name] = include(name) or true end
        return loaded[name]
    end
)";

/// Leaves the chunk's first result on the stack.
void RunChunk(lua_State* lua, std::string_view source, std::string_view name) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (source.starts_with(kByteOrderMark)) source.remove_prefix(kByteOrderMark.size());
    const std::string rewritten = written_order::Rewrite(source);
    const std::string label = "@" + std::string(name);
    if (luaL_loadbufferx(lua, rewritten.data(), rewritten.size(), label.c_str(), "t") != LUA_OK) lua_error(lua);
    lua_pushcfunction(lua, &written_order::Build);
    lua_call(lua, 1, 1);
}

int Include(lua_State* lua) {
    return lua_bridge::Translating(lua, [lua] {
        const Value name = luaL_checkstring(lua, 1);
        const Value find = lua_bridge::Read(lua, lua_upvalueindex(1));
        RunChunk(lua, find.Call({&name, 1}).Text(), name.Text());
        return 1;
    });
}

int Keys(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TTABLE);
    written_order::PushKeys(lua, 1);
    LuaState::Impl::Of(lua).Charge(static_cast<long>(lua_rawlen(lua, -1)) * 10);
    return 1;
}

/// How a stock table function's work in C grows with the table in its first argument.
enum class TableWork { Length, Insert, Remove };

long WorkOf(lua_State* lua, TableWork work) {
    if (lua_type(lua, 1) != LUA_TTABLE) return 0;
    const auto length = static_cast<lua_Integer>(lua_rawlen(lua, 1));
    if (work == TableWork::Length) return static_cast<long>(length);
    // Only a position given before the end moves the entries behind it.
    int isPosition = 0;
    const lua_Integer position = lua_gettop(lua) >= (work == TableWork::Insert ? 3 : 2) ? lua_tointegerx(lua, 2, &isPosition) : 0;
    return isPosition ? static_cast<long>(length - std::clamp(position, lua_Integer{0}, length)) : 0;
}

/// Charges that work first: a loop of inserts at the front of a long list would otherwise run unbounded between two
/// instructions.
int Charged(lua_State* lua) {
    LuaState::Impl::Of(lua).Charge(WorkOf(lua, static_cast<TableWork>(lua_tointeger(lua, lua_upvalueindex(2)))));
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    return lua_gettop(lua);
}

void ChargeFor(lua_State* lua, const char* name, TableWork work) {
    lua_getglobal(lua, LUA_TABLIBNAME);
    lua_getfield(lua, -1, name);
    lua_pushinteger(lua, static_cast<lua_Integer>(work));
    lua_pushcclosure(lua, &Charged, 2);
    lua_setfield(lua, -2, name);
    lua_pop(lua, 1);
}

int AddTrace(lua_State* lua) {
    luaL_traceback(lua, lua, lua_isstring(lua, 1) ? lua_tostring(lua, 1) : "an error that is no text", 1);
    return 1;
}

int RunWork(lua_State* lua) {
    const auto& work = *static_cast<const std::function<void(lua_State*)>*>(lua_touserdata(lua, 1));
    return lua_bridge::Translating(lua, [&] {
        work(lua);
        return 0;
    });
}

void OpenLibraries(lua_State* lua) {
    constexpr luaL_Reg kLibraries[] = {{LUA_GNAME, &luaopen_base},
                                       {LUA_STRLIBNAME, &luaopen_string},
                                       {LUA_TABLIBNAME, &luaopen_table},
                                       {LUA_MATHLIBNAME, &luaopen_math},
                                       {LUA_UTF8LIBNAME, &luaopen_utf8}};
    for (const luaL_Reg& library : kLibraries) {
        luaL_requiref(lua, library.name, library.func, true);
        lua_pop(lua, 1);
    }
    patterns::Open(lua, [](lua_State* state, long steps) { LuaState::Impl::Of(state).Charge(steps); });
    ChargeFor(lua, "insert", TableWork::Insert);
    ChargeFor(lua, "remove", TableWork::Remove);
    ChargeFor(lua, "sort", TableWork::Length);
    ChargeFor(lua, "concat", TableWork::Length);
    written_order::Open(lua);
    lua_bridge::Open(lua);
    lua_register(lua, "__keys", &Keys);
}

} // namespace

LuaState::Impl::Impl(Limits limits) : m_limits(limits), m_lua(lua_newstate(&Allocate, this)) {
    if (!m_lua) throw LuaError("no memory for a Lua state");
}

LuaState::Impl::~Impl() { lua_close(m_lua); }

LuaState::Impl& LuaState::Impl::Of(lua_State* lua) {
    void* self = nullptr;
    lua_getallocf(lua, &self);
    return *static_cast<Impl*>(self);
}

void* LuaState::Impl::Allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize) {
    Impl& state = *static_cast<Impl*>(self);
    const std::size_t others = state.m_bytes - (block ? oldSize : 0);
    if (newSize == 0) {
        std::free(block);
        state.m_bytes = others;
        return nullptr;
    }
    if (newSize > state.m_limits.bytes - others) return nullptr;
    void* resized = std::realloc(block, newSize);
    if (resized) state.m_bytes = others + newSize;
    return resized;
}

void LuaState::Impl::CountEvery(int instructions) {
    lua_sethook(
        m_lua, [](lua_State* lua, lua_Debug*) { Of(lua).Charge(kInstructionsPerCheck); }, LUA_MASKCOUNT, instructions);
}

void LuaState::Impl::Charge(long instructions) {
    m_instructionsLeft -= instructions;
    if (m_instructionsLeft >= 0) return;
    // From here on every instruction fails, so the script cannot catch the error and carry on.
    CountEvery(1);
    luaL_error(m_lua, "the script ran too long");
}

void LuaState::Impl::Protected(const std::function<void(lua_State*)>& work) {
    if (!lua_checkstack(m_lua, 3)) throw LuaError("the Lua stack is full");
    if (m_depth++ == 0) {
        m_instructionsLeft = m_limits.instructions;
        CountEvery(kInstructionsPerCheck);
    }
    const int top = lua_gettop(m_lua);
    lua_pushcfunction(m_lua, &AddTrace);
    lua_pushcfunction(m_lua, &RunWork);
    lua_pushlightuserdata(m_lua, const_cast<void*>(static_cast<const void*>(&work)));
    const bool failed = lua_pcall(m_lua, 1, 0, top + 1) != LUA_OK;
    const std::string message = failed && lua_type(m_lua, -1) == LUA_TSTRING ? lua_tostring(m_lua, -1) : "";
    lua_settop(m_lua, top);
    --m_depth;
    if (failed) throw LuaError(message);
}

LuaState::LuaState() : LuaState(Limits()) {}

LuaState::LuaState(Limits limits) : m_impl(std::make_shared<Impl>(limits)) {
    m_impl->Protected(&OpenLibraries);
    SetGlobal("__log", std::function<void(std::string_view)>(&Log::Info));
    Run(kSandbox, "sandbox");
}

LuaState::~LuaState() = default;

Value LuaState::Run(std::string_view source, std::string_view chunkName) {
    Value result;
    m_impl->Protected([&](lua_State* lua) {
        RunChunk(lua, source, chunkName);
        result = lua_bridge::Read(lua, -1);
    });
    return result;
}

Value LuaState::GetGlobal(std::string_view name) {
    Value result;
    m_impl->Protected([&](lua_State* lua) {
        lua_pushglobaltable(lua);
        lua_pushlstring(lua, name.data(), name.size());
        lua_rawget(lua, -2);
        result = lua_bridge::Read(lua, -1);
    });
    return result;
}

void LuaState::SetGlobal(std::string_view name, const Value& value) {
    m_impl->Protected([&](lua_State* lua) {
        lua_pushglobaltable(lua);
        lua_pushlstring(lua, name.data(), name.size());
        lua_bridge::Push(lua, value);
        lua_rawset(lua, -3);
    });
}

void LuaState::AllowModules(std::function<std::string(const std::string& name)> find) {
    m_impl->Protected([&](lua_State* lua) {
        // Wrapped as a host function, so that the state owns it.
        lua_bridge::Push(lua, Function([find](std::span<const Value> name) { return find(name.front().Text()); }));
        lua_pushcclosure(lua, &Include, 1);
        lua_setglobal(lua, "include");
    });
    Run(kModules, "modules");
}

} // namespace engine
