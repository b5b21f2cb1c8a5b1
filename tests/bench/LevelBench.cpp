#include <benchmark/benchmark.h>

#include "bench/QuietGame.h"
#include "engine/app/Loop.h"
#include "game/level/RaceWorld.h"
#include "support/game/TestRace.h"

using namespace Trevalon;

namespace {

/// Builds a level of the world in the argument, from templates that have been loaded before. Wanted: under 16 ms.
void LevelBuild(benchmark::State& state) {
    const QuietGame game;
    const support::TestRace race({.theme = static_cast<LevelTheme>(state.range(0)), .level = 50, .bots = 0});
    for (auto _ : state) {
        state.PauseTiming();
        RaceWorld::EndRace();
        Loop::Step();
        state.ResumeTiming();
        RaceWorld::GenerateLevel();
    }
}

} // namespace

BENCHMARK(LevelBuild)->DenseRange(0, 2)->Iterations(30)->Unit(benchmark::kMillisecond);
