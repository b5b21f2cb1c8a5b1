#include "engine/script/LuaState.h"

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "engine/app/Log.h"
#include "engine/app/QuitSignal.h"
#include "engine/script/LuaBridge.h"
#include "engine/script/Metered.h"
#include "engine/script/Patterns.h"
#include "engine/script/WrittenOrder.h"

namespace engine {
namespace {

/// How often the count and the clock are checked.
constexpr int kInstructionsPerCheck = 1000;
constexpr std::size_t kLargeBlockBytes = 1 << 20;
/// Between the checks, a slow instruction or a slow call to the host could carry a script far past its deadline. So a
/// timer also interrupts the thread, a little after the deadline so that the clock is sure to be past it.
constexpr auto kAlarmAfterDeadline = std::chrono::milliseconds(1);
/// Ignored by default, so a stray one does no harm.
const int kAlarmSignal = SIGURG;

/// The state that runs a script on this thread, for the alarm's handler.
thread_local LuaState::Impl* running = nullptr;

void OnAlarm(int) {
    const int saved = errno;
    if (LuaState::Impl* state = running) state->Interrupt();
    errno = saved;
}

void ListenForAlarms() {
    static const bool listening = [] {
        struct sigaction action {};
        action.sa_handler = &OnAlarm;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        return sigaction(kAlarmSignal, &action, nullptr) == 0;
    }();
    (void)listening;
}

timespec TimespecOf(std::chrono::nanoseconds span) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span);
    return {static_cast<time_t>(seconds.count()), static_cast<long>((span - seconds).count())};
}

void OnCountHook(lua_State* lua, lua_Debug*);

std::chrono::steady_clock::time_point DeadlineAfter(double seconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<double> left(seconds);
    // Written so that an endless or NaN bound means no bound.
    if (!(left < Clock::time_point::max() - now)) return Clock::time_point::max();
    return now + std::chrono::duration_cast<Clock::duration>(left);
}

/// Finalisers and error handlers run beyond the reach of the instruction count. They are refused here; the library
/// functions that loop in C are charged for their work instead (see Metered.h).
constexpr std::string_view kSandbox = R"(
    local keys, log = __keys, __log
    __keys, __log, load, loadfile, dofile, collectgarbage, xpcall, warn, string.dump, table.move = nil

    -- A finaliser is marked when its metatable is set, so one added to the metatable later never runs.
    local setmetatable, rawget, error, type = setmetatable, rawget, error, type
    function _G.setmetatable(t, meta)
        if type(meta) == "table" and rawget(meta, "__gc") ~= nil then error("__gc is not allowed", 2) end
        return setmetatable(t, meta)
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
    const auto charge = [](lua_State* state, long instructions) { LuaState::Impl::Of(state).Charge(instructions); };
    patterns::Open(lua, charge);
    metered::Open(lua, charge);
    written_order::Open(lua);
    lua_bridge::Open(lua);
    lua_register(lua, "__keys", &Keys);
}

void OnCountHook(lua_State* lua, lua_Debug*) { LuaState::Impl::Of(lua).OnCount(); }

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
    // A long text is made by one instruction, so the clock is read at the next one already.
    if (resized && newSize >= kLargeBlockBytes && state.m_depth > 0) state.CountEvery(1);
    return resized;
}

void LuaState::Impl::CountEvery(int instructions) {
    m_countEvery = instructions;
    lua_sethook(m_lua, &OnCountHook, LUA_MASKCOUNT, instructions);
}

void LuaState::Impl::Interrupt() {
    // Lua allows this from a handler that interrupts the thread running the script.
    m_countEvery = 1;
    lua_sethook(m_lua, &OnCountHook, LUA_MASKCOUNT, 1);
}

void LuaState::Impl::SetAlarm() {
    // Without a deadline the count alone checks for a signal to quit, and the thread is left alone.
    if (m_deadline == Clock::time_point::max()) return;
    ListenForAlarms();
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = kAlarmSignal;
    // The C library here has no short name for the thread's field.
    event._sigev_un._tid = gettid();
    timer_t alarm{};
    if (timer_create(CLOCK_MONOTONIC, &event, &alarm) != 0) return;
    m_alarm = alarm;
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(m_deadline - Clock::now());
    const itimerspec times{.it_interval = {},
                           .it_value = TimespecOf(std::max(left, std::chrono::nanoseconds(0)) + kAlarmAfterDeadline)};
    timer_settime(alarm, 0, &times, nullptr);
}

void LuaState::Impl::ClearAlarm() {
    if (m_alarm) timer_delete(*std::exchange(m_alarm, std::nullopt));
}

void LuaState::Impl::OnCount() {
    Charge(m_countEvery);
    if (QuitSignal::Received()) Stop("the script was stopped: the game is quitting");
    if (m_countEvery != kInstructionsPerCheck) CountEvery(kInstructionsPerCheck);
}

void LuaState::Impl::Charge(long instructions) {
    if (instructions > m_instructionsLeft) {
        m_instructionsLeft = -1;
        Stop("the script ran too long");
    }
    m_instructionsLeft -= instructions;
    if (Clock::now() > m_deadline) Stop("the script ran too long in real time");
}

void LuaState::Impl::Stop(const char* reason) {
    // From here on every instruction fails, so the script cannot catch the error and carry on.
    CountEvery(1);
    luaL_error(m_lua, "%s", reason);
    std::abort(); // luaL_error does not return
}

void LuaState::Impl::Protected(const std::function<void(lua_State*)>& work, std::optional<double> seconds) {
    if (!lua_checkstack(m_lua, 3)) throw LuaError("the Lua stack is full");
    LuaState::Impl* const outer = running;
    if (m_depth++ == 0) {
        m_instructionsLeft = m_limits.instructions;
        m_deadline = DeadlineAfter(seconds.value_or(m_limits.seconds));
        CountEvery(kInstructionsPerCheck);
        SetAlarm();
    }
    running = this;
    const int top = lua_gettop(m_lua);
    lua_pushcfunction(m_lua, &AddTrace);
    lua_pushcfunction(m_lua, &RunWork);
    lua_pushlightuserdata(m_lua, const_cast<void*>(static_cast<const void*>(&work)));
    const bool failed = lua_pcall(m_lua, 1, 0, top + 1) != LUA_OK;
    const std::string message = failed && lua_type(m_lua, -1) == LUA_TSTRING ? lua_tostring(m_lua, -1) : "";
    lua_settop(m_lua, top);
    running = outer;
    if (--m_depth == 0) ClearAlarm();
    if (failed) throw LuaError(message);
}

LuaState::LuaState() : LuaState(Limits()) {}

LuaState::LuaState(Limits limits) : m_impl(std::make_shared<Impl>(limits)) {
    m_impl->Protected(&OpenLibraries);
    SetGlobal("__log", std::function<void(std::string_view)>(&Log::Info));
    Run(kSandbox, "sandbox");
}

LuaState::~LuaState() = default;

Value LuaState::Run(std::string_view source, std::string_view chunkName) { return Run(source, chunkName, {}); }

Value LuaState::Run(std::string_view source, std::string_view chunkName, std::optional<double> seconds) {
    Value result;
    m_impl->Protected(
        [&](lua_State* lua) {
            RunChunk(lua, source, chunkName);
            result = lua_bridge::Read(lua, -1);
        },
        seconds);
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

void LuaState::CollectInGenerations() { lua_gc(m_impl->Lua(), LUA_GCGEN, 0, 0); }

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
