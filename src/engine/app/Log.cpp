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
    if (level >= printLevel) fmt::print(stderr, "{}{}\n", kPrefixes[static_cast<int>(level)], text);
    for (const Listener& listener : Listeners()) listener(level, text);
}

void Log::SetPrintLevel(Level level) { printLevel = level; }

void Log::AddListener(Listener listener) { Listeners().push_back(std::move(listener)); }

} // namespace engine
