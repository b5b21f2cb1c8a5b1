#include "engine/app/Log.h"

#include <cstdio>
#include <vector>

#include "engine/app/Immortal.h"

namespace engine {
namespace {

Log::Level printLevel = Log::Level::Info;

std::vector<Log::Listener>& Listeners() {
    static Immortal<std::vector<Log::Listener>> listeners;
    return *listeners;
}

} // namespace

void Log::Write(Level level, std::string_view text) {
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "fault: "};
    if (level >= printLevel) {
        // A console that went away, such as the far end of a closed pipe, loses the line and nothing else.
        const std::string line = fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], text);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    for (const Listener& listener : Listeners()) listener(level, text);
}

void Log::SetPrintLevel(Level level) { printLevel = level; }

void Log::AddListener(Listener listener) { Listeners().push_back(std::move(listener)); }

} // namespace engine
