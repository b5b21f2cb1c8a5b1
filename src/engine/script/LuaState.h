#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/reflect/Value.h"

namespace engine {

/// A script failed to compile or to run. The text has the message and the trace.
struct LuaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A Lua state that is safe for scripts from outside: source text only, the base, string, table, math and utf8
/// libraries without anything that reaches files or the process, and bounds on instructions, real time and memory. A
/// script that passes a bound fails with "the script ran too long", and so does every instruction after it, so that it
/// cannot catch the error and carry on. After SIGTERM or SIGINT (see QuitSignal) a running script stops likewise, with
/// "the game is quitting". A call that outlasts its real-time bound gets SIGURG on its thread: a host function that is
/// waiting in the system then may see EINTR where the wait does not restart.
///
/// Values cross as `Value`. A table is copied whole, list part first and keyed entries in the order in which they were
/// written (then any added later, sorted), which is also the order of `pairs` and `next`. A function stays callable for
/// as long as the state lives. A `Type` shows its static members to scripts and an object or record all of its members;
/// both `a.f(x)` and `a:f(x)` call a method, and assignments are written back. An exception from the host becomes a Lua
/// error, and a Lua error a `LuaError`.
class LuaState {
public:
    struct Limits {
        /// For each call from the host. Library functions count the work that they do in C too.
        long instructions = 50'000'000;
        /// For the whole state.
        std::size_t bytes = 64 << 20;
        /// Real time for each call from the host, for work that no count sees, such as comparing or joining long
        /// texts. The clock is read along with the count, and a timer interrupts the thread at the deadline, so a
        /// script overruns it by one instruction or one call to the host at most.
        double seconds = 1;
    };

    LuaState();
    explicit LuaState(Limits limits);
    ~LuaState();

    /// Runs a chunk and gives its first result. What ran before an error keeps its effects.
    Value Run(std::string_view source, std::string_view chunkName = "script");
    /// The same, with `seconds` of real time in place of the limit's.
    Value Run(std::string_view source, std::string_view chunkName, std::optional<double> seconds);

    /// Names are flat: "a.b" is one global.
    Value GetGlobal(std::string_view name);
    void SetGlobal(std::string_view name, const Value& value);

    /// Defines `require(name)`, which runs the source that `find` gives for a name once and keeps the result, and
    /// `include(name)`, which runs it every time. `find` throws for an unknown name.
    void AllowModules(std::function<std::string(const std::string& name)> find);

    /// Collects garbage in generations, for a state whose scripts mostly build tables that the host copies and then
    /// drops, as templates do: those go with the next small collection, rather than piling up to as much again as the
    /// state holds once its loading is done, where no further allocation would ever come to collect them.
    void CollectInGenerations();

    class Impl;

private:
    std::shared_ptr<Impl> m_impl;
};

} // namespace engine
