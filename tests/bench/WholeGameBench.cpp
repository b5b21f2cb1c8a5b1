#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/app/Resources.h"

namespace {

/// Plays whole_game.lua in a process of its own, since it needs the game from its very start.
/// Wanted headless: under 2 ms of work at the 99th percentile, at most 60 draw calls and an overdraw of 2.5.
/// Wanted in a window: the first frame within 0.5 s, and 60 frames a second.
void WholeGame(benchmark::State& state, const char* world, bool inWindow) {
    if (inWindow && !std::getenv("DISPLAY")) return state.SkipWithError("There is no display");
    const std::filesystem::path build = engine::Resources::ContentFolder().parent_path();
    const std::filesystem::path script = canonical(build / "data").parent_path() / "tests/bench/whole_game.lua";
    const std::string command = fmt::format("'{}/trevalon-drive' '{}' --seed 1 --arg world={} {} 2>&1", build.string(),
                                            script.string(), world, inWindow ? "" : "--headless --fast");
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), &pclose);
        for (char line[256]; output && std::fgets(line, sizeof line, output.get());) {
            char name[64];
            double value = 0;
            if (std::sscanf(line, "figure %63s %lf", name, &value) == 2) state.counters[name] = value;
            if (std::string_view(line).starts_with("first frame")) {
                state.counters["first_frame_s"] =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            }
        }
        if (!output || pclose(output.release()) != 0) state.SkipWithError("The script failed");
    }
}

} // namespace

BENCHMARK_CAPTURE(WholeGame, jungle, "jungle", false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WholeGame, egypt, "egypt", false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WholeGame, snow, "snow", false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WholeGame, jungle_in_window, "jungle", true)->Iterations(1)->Unit(benchmark::kSecond);
