#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Value.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// The one Lua state that all of the game's data scripts share, so a global of one is seen by all later ones. It is a
/// sandbox (see LuaState), since scripts also come from the backend. Everything but Compile calls Init by itself.
class LuaMap {
public:
    static inline float SCRIPT_REFRESH_INTERVAL = 0.5f;

    /// Adds globals when the state is made, from the source file that knows them: `const LuaMap::Hook hook(&Add);`
    struct Hook {
        explicit Hook(void (*registerGlobals)());
    };

    /// Makes the state, once, with the log function "l" and the globals of every Hook.
    static void Init();

    static void Register(std::string_view key, const Value& value);
    /// A function that scripts call with one value, usually a table.
    static void Register(std::string_view key, std::function<void(const Value&)> function);
    /// Lets scripts reach the static members in the class's reflection table, by default under the class's name.
    template <class T>
    static void RegisterType(std::string_view key = {}) {
        RegisterType(TypeOf<T>(), key);
    }
    static void RegisterType(const Type& type, std::string_view key = {});
    /// Copies each static field in the class's reflection table to a global of its name.
    static void RegisterStaticMembers(const Type& type);

    /// Nil for an undefined global. A table comes as a copy.
    static Value Get(std::string_view key);
    /// Of a string or a number only.
    static std::optional<std::string> GetAsText(std::string_view key);
    /// Does nothing when there is no such global. An error in the function is thrown to the caller.
    static void Call(std::string_view name, const std::vector<Value>& args = {});

    /// Runs a script; nothing before Init. An error is logged, and what ran before it keeps its effects.
    /// Says whether it ran to its end.
    static bool Compile(std::string_view source);
    /// The same, but it gives the script's result and throws its error. For tests and the tools that drive the game:
    /// what such a script asks of the game may wait on a busy machine, so it has a minute of real time rather than
    /// the second that the game's own scripts have.
    static Value Run(std::string_view source);

    /// Runs a script file, or each in a folder, again whenever it is saved.
    static void MonitorScript(const std::filesystem::path& path);
    static void MonitorPath(const std::filesystem::path& path);

private:
    static void CreateMonitorTimer();
};

} // namespace Trevalon
