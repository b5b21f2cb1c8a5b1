#pragma once

#include <chrono>
#include <csignal>
#include <ctime>
#include <memory>
#include <optional>

#include "engine/script/LuaState.h"

struct lua_State;

namespace engine {

/// The raw state behind a `LuaState`, with its limits.
class LuaState::Impl : public std::enable_shared_from_this<Impl> {
public:
    explicit Impl(Limits limits);
    ~Impl();

    static Impl& Of(lua_State* lua);
    lua_State* Lua() const { return m_lua; }
    std::size_t ByteLimit() const { return m_limits.bytes; }

    /// Every use of the state from the host goes through here. A Lua error leaves as a `LuaError`. `seconds` replaces
    /// the limit's real time for this call.
    void Protected(const std::function<void(lua_State*)>& work, std::optional<double> seconds = {});
    /// Counts work that a script has the host do against its instructions, and reads the clock.
    void Charge(long instructions);
    /// From a signal handler on the thread that runs the script, past its deadline: the next instruction stops it,
    /// however long each of them takes.
    void Interrupt();
    /// The count's hook.
    void OnCount();

private:
    using Clock = std::chrono::steady_clock;

    static void* Allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize);
    void CountEvery(int instructions);
    [[noreturn]] void Stop(const char* reason);
    /// A timer that signals this thread at the deadline, when there is one.
    void SetAlarm();
    void ClearAlarm();

    Limits m_limits;
    std::size_t m_bytes = 0;
    long m_instructionsLeft = 0;
    Clock::time_point m_deadline;
    /// Also set by `Interrupt`.
    volatile std::sig_atomic_t m_countEvery = 0;
    std::optional<timer_t> m_alarm;
    /// Nonzero while the host is in a call; the state is made while it is zero.
    int m_depth = 0;
    lua_State* m_lua;
};

/// Values on and off the Lua stack. All of it may raise Lua errors, so it runs inside `Protected` or a C function.
namespace lua_bridge {

void Open(lua_State* lua);
void Push(lua_State* lua, const Value& value);
Value Read(lua_State* lua, int index);

/// The body of a C function: a host exception becomes a Lua error.
int Translating(lua_State* lua, const std::function<int()>& body);

} // namespace lua_bridge
} // namespace engine
