/*
 * Keeps one Lua state behind static functions, which reach it through State, making it on first
 * use, or through Compile, which does not make it. The collected hooks add their globals at that
 * moment. Watched scripts are polled by a single timer that compares file times and runs changed
 * files in the same state.
 */
#include "game/core/lua/LuaMap.h"

#include <cmath>
#include <map>
#include <memory>

#include "engine/app/Log.h"
#include "engine/script/LuaState.h"
#include "game/core/Helpers.h"
#include "game/core/timing/Timer.h"

namespace Trevalon {
namespace {

namespace fs = std::filesystem;

constexpr double kSecondsForTools = 60;

std::unique_ptr<LuaState> lua;
/// The watched files, each with the time of its last change.
std::map<fs::path, fs::file_time_type> scriptItems;
TimerTask::Ptr scriptRefreshTimer;

// A local static exists from the first call on, so Hook objects in other source files can register
// before this file's own globals are initialised.
std::vector<void (*)()>& Hooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}

LuaState& State() {
    LuaMap::Init();
    return *lua;
}

void RefreshScripts() {
    try {
        for (auto& [path, lastSeen] : scriptItems) {
            const auto written = fs::last_write_time(path);
            // The new time is stored before the run, so a script that throws is not retried until
            // it is saved again. The throw ends this pass; files further on keep their old time
            // and are found at a later step.
            if (std::exchange(lastSeen, written) != written)
                State().Run(Helpers::OpenFileSync(path), path.filename().string());
        }
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

} // namespace

LuaMap::Hook::Hook(void (*registerGlobals)()) { Hooks().push_back(registerGlobals); }

void LuaMap::Init() {
    // Register comes back here through State. The state must be set before the first Register, or
    // this check would not stop the recursion.
    if (lua) return;
    lua = std::make_unique<LuaState>();
    Register("l", [](const Value& message) { Log::Info(message.ToText()); });
    for (const auto registerGlobals : Hooks()) registerGlobals();
}

void LuaMap::Register(std::string_view key, const Value& value) { State().SetGlobal(key, value); }

void LuaMap::Register(std::string_view key, std::function<void(const Value&)> function) {
    Register(key, ToValue(function));
}

void LuaMap::RegisterType(const Type& type, std::string_view key) {
    Register(key.empty() ? type.Name() : key, Value(type));
}

void LuaMap::RegisterStaticMembers(const Type& type) {
    for (const Member* member : type.Members()) {
        if (member->isStatic && !member->isProperty) Register(member->name, member->get(nullptr));
    }
}

Value LuaMap::Get(std::string_view key) { return State().GetGlobal(key); }

std::optional<std::string> LuaMap::GetAsText(std::string_view key) {
    const Value value = Get(key);
    return value.IsText() || value.IsNumber() ? std::optional(value.ToText()) : std::nullopt;
}

void LuaMap::Call(std::string_view name, const std::vector<Value>& args) {
    const Value function = Get(name);
    // A global that holds NaN counts as missing too.
    if (function.IsNil() || (function.IsNumber() && std::isnan(function.Number()))) return;
    function.Call(args);
}

bool LuaMap::Compile(std::string_view source) {
    if (!lua || source.empty()) return false;
    try {
        lua->Run(source);
        return true;
    } catch (const std::exception& error) {
        Log::Info(fmt::format("Source: {}", source));
        Log::Warning(fmt::format("SILENTLY HANDLED LUA Error:{}", error.what()));
        return false;
    }
}

Value LuaMap::Run(std::string_view source) { return State().Run(source, "script", kSecondsForTools); }

void LuaMap::MonitorScript(const fs::path& path) {
    if (!fs::is_regular_file(path)) return;
    CreateMonitorTimer();
    // The present time is the starting point, so the file first runs after its next change. For a
    // path already watched the earlier time is kept, and a change not yet seen is not lost.
    scriptItems.try_emplace(path, fs::last_write_time(path));
}

void LuaMap::MonitorPath(const fs::path& path) {
    for (const std::string& name : Helpers::GetFiles(path, ".lua")) MonitorScript(path / (name + ".lua"));
}

void LuaMap::CreateMonitorTimer() {
    if (scriptRefreshTimer) return;
    scriptRefreshTimer =
        Timer::Create(SCRIPT_REFRESH_INTERVAL)->Tag("LuaScriptRefresh")->OnStep(RefreshScripts)->Start();
}

} // namespace Trevalon
