#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

/// The log, written to standard error. Main thread only.
class Log {
public:
    /// A fault is a defect of the game itself, such as an uncaught exception or missing content. The game goes on,
    /// but a test that meets one fails.
    enum class Level { Info, Warning, Error, Fault };
    using Listener = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view text) { Write(Level::Info, text); }
    static void Warning(std::string_view text) { Write(Level::Warning, text); }
    static void Error(std::string_view text) { Write(Level::Error, text); }
    static void Fault(std::string_view text) { Write(Level::Fault, text); }
    static void Write(Level level, std::string_view text);

    /// Lines below this level reach the listeners only.
    static void SetPrintLevel(Level level);
    static void AddListener(Listener listener);
};

/// Runs a callback on behalf of the loop: an exception is logged as a fault and goes no further.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Fault(error.what());
    }
}

} // namespace engine
